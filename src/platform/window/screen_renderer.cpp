#include "platform/window/screen_renderer.h"

namespace platform {

namespace {

constexpr uint8_t kForeground = 15;
constexpr uint8_t kBackground = 0;
// The underline cursor of a VGA text screen: scan lines 13 and 14 of the cell.
constexpr int kCursorFirstLine = 13;
constexpr int kCursorLastLine = 14;

void DrawCell(const PsfFont& font, uint8_t byte, int left, int top, bool cursor, std::vector<uint32_t>& pixels) {
  const uint32_t on = PaletteArgb(kForeground);
  const uint32_t off = PaletteArgb(kBackground);
  for (int row = 0; row < kTextCellHeight; ++row) {
    const uint8_t* bits = font.glyphRow(byte, row);
    bool underline = cursor && row >= kCursorFirstLine && row <= kCursorLastLine;
    uint32_t* out = &pixels[static_cast<std::size_t>(top + row) * kPixelWidth + left];
    for (int col = 0; col < kTextCellWidth; ++col) {
      bool lit = underline || (bits && (bits[col / 8] & (0x80 >> (col % 8))));
      out[col] = lit ? on : off;
    }
  }
}

void RenderText(const TextScreen& text, const PsfFont& font, std::vector<uint32_t>& pixels) {
  for (int y = 1; y <= kRows; ++y) {
    for (int x = 1; x <= kColumns; ++x) {
      bool cursor = text.cursorVisible() && text.cursorX() == x && text.cursorY() == y;
      DrawCell(font, text.cell(x, y), (x - 1) * kTextCellWidth, kTextTop + (y - 1) * kTextCellHeight, cursor, pixels);
    }
  }
}

// fidelity: the hint line in the black margin under the text, halfway down it.
void RenderHint(const HintLine& hint, const PsfFont& font, std::vector<uint32_t>& pixels) {
  const std::string& text = hint.text();
  for (std::size_t x = 0; x < text.size() && x < static_cast<std::size_t>(kColumns); ++x) {
    DrawCell(font, static_cast<uint8_t>(text[x]), static_cast<int>(x) * kTextCellWidth, kHintTop, false, pixels);
  }
}

void RenderGraphics(const Framebuffer& framebuffer, std::vector<uint32_t>& pixels) {
  const auto& source = framebuffer.pixels();
  for (std::size_t i = 0; i < source.size(); ++i) pixels[i] = PaletteArgb(source[i]);
}

}  // namespace

uint32_t PaletteArgb(uint8_t colour) {
  const Rgb& c = kPalette[colour & 15];
  return 0xFF000000u | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

void RenderScreen(const ScreenModel& screen, const PsfFont& font, std::vector<uint32_t>& pixels) {
  pixels.assign(static_cast<std::size_t>(kPixelWidth) * kPixelHeight, PaletteArgb(kBackground));
  if (screen.mode() == DisplayMode::Graphics) RenderGraphics(screen.pixels, pixels);
  else {
    RenderText(screen.text, font, pixels);
    RenderHint(screen.hint, font, pixels);
  }
}

}  // namespace platform
