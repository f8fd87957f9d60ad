// The snapshots' pictures as PNG files written with zlib alone: a 16-colour picture
// needs four chunks and one deflate stream, and the program starts without libpng.
#include "platform/headless/png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kBitDepth = 4;
constexpr int kPaletteColourType = 3;
constexpr std::size_t kRowBytes = kPixelWidth / 2;  // two 4-bit pixels a byte

void PutBigEndian(std::vector<unsigned char>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// A chunk: the length of its data, its type, the data, and the CRC of type and data.
void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool WriteFramebufferPng(const Framebuffer& framebuffer, const std::string& path) {
  std::vector<unsigned char> header;
  PutBigEndian(header, kPixelWidth);
  PutBigEndian(header, kPixelHeight);
  header.insert(header.end(), {kBitDepth, kPaletteColourType, 0, 0, 0});  // deflate, no filters, not interlaced

  std::vector<unsigned char> palette;
  for (const Rgb& c : kPalette) palette.insert(palette.end(), {c.r, c.g, c.b});

  // Each row: filter type 0 (none), then the pixels packed two a byte, the left one high.
  std::vector<unsigned char> rows;
  rows.reserve(static_cast<std::size_t>(kPixelHeight) * (kRowBytes + 1));
  for (int y = 0; y < kPixelHeight; ++y) {
    rows.push_back(0);
    for (int x = 0; x < kPixelWidth; x += 2) {
      rows.push_back(static_cast<unsigned char>(framebuffer.pixel(x, y) << 4 | framebuffer.pixel(x + 1, y)));
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_DEFAULT_COMPRESSION) !=
      Z_OK) {
    return false;
  }
  packed.resize(packedSize);

  std::vector<unsigned char> file(std::begin(kSignature), std::end(kSignature));
  PutChunk(file, "IHDR", header);
  PutChunk(file, "PLTE", palette);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});

  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace platform
