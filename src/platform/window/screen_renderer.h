#pragma once
// The screen model as the window shows it: 640 x 480 pixels of 0xAARRGGBB.
// Text mode is the 80 x 25 grid in the 8 x 16 console font (640 x 400),
// centred vertically with 40 black rows above and below, bright white on black,
// and the hint line in the margin below; graphics mode is the framebuffer in the
// 16-colour palette, which leaves no room for the hint line.

#include <cstdint>
#include <vector>

#include "platform/fonts/psf_font.h"
#include "platform/screen_model.h"

namespace platform {

inline constexpr int kTextCellWidth = 8;
inline constexpr int kTextCellHeight = 16;
inline constexpr int kTextTop = (kPixelHeight - kRows * kTextCellHeight) / 2;
inline constexpr int kHintTop = kTextTop + kRows * kTextCellHeight + (kTextTop - kTextCellHeight) / 2;

uint32_t PaletteArgb(uint8_t colour);

// pixels gets kPixelWidth * kPixelHeight values. font must be 8 x 16.
void RenderScreen(const ScreenModel& screen, const PsfFont& font, std::vector<uint32_t>& pixels);

}  // namespace platform
