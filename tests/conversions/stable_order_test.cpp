// The one sort: ascending keys, equal keys in the order the items came.

#include "conversions/stable_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversions/conversions.h"

namespace {

using conversions::InKeyOrder;

TEST(InKeyOrder, EqualKeysKeepTheirOrder) {
  struct Club {
    std::string name;
    int points;
  };
  const std::vector<Club> clubs = {{"BARI", 3}, {"ROMA", 7}, {"INTER", 3}, {"MILAN", 7}, {"LAZIO", 0}, {"PARMA", 3}};
  std::string order;
  for (const Club& club : InKeyOrder(clubs, [](const Club& c) { return -c.points; })) order += club.name + " ";
  EXPECT_EQ(order, "ROMA MILAN BARI INTER PARMA LAZIO ");
}

TEST(InKeyOrder, NamesByAlphaKeyAndNothingFromNothing) {
  const auto key = [](const std::string& name) { return conversions::AlphaKey(name); };
  EXPECT_EQ(InKeyOrder(std::vector<std::string>{"ROMA", "BARI", "AREZZO", "BARLETTA"}, key),
            (std::vector<std::string>{"AREZZO", "BARI", "BARLETTA", "ROMA"}));
  EXPECT_TRUE(InKeyOrder(std::vector<std::string>{}, key).empty());
}

}  // namespace
