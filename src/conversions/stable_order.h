#pragma once
// The one sort of the program: items in ascending order of a key, items of equal
// key in the order they came (the standings by points, names and matches by
// their alphabetical key).

#include <algorithm>
#include <utility>
#include <vector>

namespace conversions {

template <class Item, class KeyOf>
std::vector<Item> InKeyOrder(std::vector<Item> items, KeyOf keyOf) {
  using Key = decltype(keyOf(items.front()));
  std::vector<std::pair<Key, Item>> keyed;
  keyed.reserve(items.size());
  for (Item& item : items) keyed.emplace_back(keyOf(item), std::move(item));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) items[i] = std::move(keyed[i].second);
  return items;
}

}  // namespace conversions
