#pragma once
// The texts of the graphics screen as text: the graphics routines note each text
// they write into the framebuffer, with where its letters stand, its colour and
// its size, so that a display that cannot show the pixels sharply (a terminal of
// block symbols) can write the texts as characters instead.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct DrawnText {
  std::string text;  // CP437 bytes, as written
  uint8_t colour = 15;
  int lineHeight = 0;  // the font's line at its size, in pixels
  // The box of the text's ink, in pixels, inclusive, within the screen.
  int left = 0, top = 0, right = -1, bottom = -1;
  // Where each letter begins across the screen, and one more entry where the last one ends.
  std::vector<int> letterX;
};

class DrawnTexts {
 public:
  // A text written over an earlier one (its ink covering half the other's box or more) takes its place.
  void add(DrawnText text);
  // A solid area drawn over texts: their letters under it are gone.
  void coverArea(int left, int top, int right, int bottom);
  void clear();

  const std::vector<DrawnText>& items() const { return items_; }
  uint64_t revision() const { return revision_; }

 private:
  std::vector<DrawnText> items_;
  uint64_t revision_ = 0;
};

}  // namespace platform
