#include "platform/headless/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform {

bool WriteFramebufferPng(const Framebuffer& framebuffer, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // The caller reports a failed write in its own words: libpng's errors print nothing.
  png_structp png = png_create_write_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp p, png_const_charp) { png_longjmp(p, 1); },
      [](png_structp, png_const_charp) {});
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  // Rows are packed before setjmp so that no object with a destructor lives across the jump.
  std::vector<png_byte> packed(static_cast<std::size_t>(kPixelHeight) * (kPixelWidth / 2));
  for (int y = 0; y < kPixelHeight; ++y) {
    for (int x = 0; x < kPixelWidth; x += 2) {
      packed[static_cast<std::size_t>(y) * (kPixelWidth / 2) + x / 2] =
          static_cast<png_byte>((framebuffer.pixel(x, y) << 4) | framebuffer.pixel(x + 1, y));
    }
  }
  std::vector<png_bytep> rows(kPixelHeight);
  for (int y = 0; y < kPixelHeight; ++y) rows[y] = packed.data() + static_cast<std::size_t>(y) * (kPixelWidth / 2);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = png_color{kPalette[i].r, kPalette[i].g, kPalette[i].b};

  volatile bool ok = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, kPixelWidth, kPixelHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && ok;
}

}  // namespace platform
