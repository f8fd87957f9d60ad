#include "platform/drawn_texts.h"

#include <algorithm>

namespace platform {

namespace {

bool Meet(const DrawnText& a, int left, int top, int right, int bottom) {
  return a.left <= right && left <= a.right && a.top <= bottom && top <= a.bottom;
}

// A text is written over another when its ink covers at least half of the other's box.
bool WrittenOver(const DrawnText& old, const DrawnText& text) {
  const long long width = std::min(old.right, text.right) - std::max(old.left, text.left) + 1;
  const long long height = std::min(old.bottom, text.bottom) - std::max(old.top, text.top) + 1;
  if (width <= 0 || height <= 0) return false;
  const long long area = 1LL * (old.right - old.left + 1) * (old.bottom - old.top + 1);
  return 2 * width * height >= area;
}

}  // namespace

void DrawnTexts::add(DrawnText text) {
  if (text.text.empty() || text.right < text.left || text.bottom < text.top) return;
  std::erase_if(items_, [&](const DrawnText& t) { return WrittenOver(t, text); });
  items_.push_back(std::move(text));
  ++revision_;
}

void DrawnTexts::coverArea(int left, int top, int right, int bottom) {
  if (std::none_of(items_.begin(), items_.end(),
                   [&](const DrawnText& t) { return Meet(t, left, top, right, bottom); })) {
    return;
  }
  std::vector<DrawnText> kept;
  for (DrawnText& t : items_) {
    if (!Meet(t, left, top, right, bottom)) {
      kept.push_back(std::move(t));
      continue;
    }
    // What stays are the runs of letters wholly beside the area.
    const int count = static_cast<int>(t.text.size());
    for (int i = 0; i < count;) {
      auto covered = [&](int k) { return t.letterX[k] <= right && left < t.letterX[k + 1]; };
      if (covered(i)) {
        ++i;
        continue;
      }
      int end = i;
      while (end < count && !covered(end)) ++end;
      DrawnText piece;
      piece.text = t.text.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(end - i));
      piece.colour = t.colour;
      piece.lineHeight = t.lineHeight;
      piece.letterX.assign(t.letterX.begin() + i, t.letterX.begin() + end + 1);
      piece.left = std::max(t.left, piece.letterX.front());
      piece.right = std::min(t.right, piece.letterX.back() - 1);
      piece.top = t.top;
      piece.bottom = t.bottom;
      // Blanks alone are no text to show.
      if (piece.left <= piece.right && piece.text.find_first_not_of(' ') != std::string::npos) {
        kept.push_back(std::move(piece));
      }
      i = end;
    }
  }
  items_ = std::move(kept);
  ++revision_;
}

void DrawnTexts::clear() {
  if (items_.empty()) return;
  items_.clear();
  ++revision_;
}

}  // namespace platform
