#pragma once
// What a text written on the graphics screen looks like, and whether the screen
// shows it: for the tests of the graphs' legend and labels.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/graphics.h"
#include "platform/raster/raster_test.h"
#include "platform/screen_model.h"

namespace graph_text {

using platform::Framebuffer;
using platform::GraphicsFont;
using raster_test::At;
using raster_test::InkOf;

inline constexpr int kGridGreen = 2;
inline constexpr int kTextWhite = 15;

// The pixels a text lights when written alone, as the graph writes it: at half scale, in white.
inline std::unique_ptr<platform::ScreenModel> TextAlone(GraphicsFont font, int x, int y, const std::string& text) {
  auto screen = std::make_unique<platform::ScreenModel>();
  platform::Graphics g(*screen);
  g.registerFont(font);
  g.open();
  g.setTextStyle(font, 1);
  g.setUserCharSize(1, 2, 1, 2);
  g.setColor(kTextWhite);
  g.outTextXY(x, y, text);
  return screen;
}

// The graph shows the text at (x, y) in colour: every pixel the text lights has the
// colour (or the green of a grid dot drawn over the axis labels), and no other pixel
// around it (unless the colour is the grid's green).
inline ::testing::AssertionResult ShowsText(const Framebuffer& pixels, int colour, GraphicsFont font, int x, int y,
                                            const std::string& text) {
  const std::unique_ptr<platform::ScreenModel> alone = TextAlone(font, x, y, text);
  const raster_test::Ink ink = InkOf(alone->pixels, kTextWhite);
  if (ink.count == 0) return ::testing::AssertionFailure() << "\"" << text << "\" lights nothing";
  int missing = 0, extra = 0;
  for (int py = ink.minY - 1; py <= ink.maxY + 1; ++py) {
    for (int px = ink.minX - 1; px <= ink.maxX + 1; ++px) {
      const bool lit = alone->pixels.pixel(px, py) == kTextWhite;
      const bool shown = pixels.pixel(px, py) == colour;
      if (lit && !shown && pixels.pixel(px, py) != kGridGreen) ++missing;
      if (!lit && shown && colour != kGridGreen) ++extra;
    }
  }
  if (missing == 0 && extra == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text << "\" at " << At(x, y) << " in colour " << colour << ": "
                                       << missing << " of its " << ink.count << " pixels missing, " << extra
                                       << " other pixels in its colour";
}

}  // namespace graph_text
