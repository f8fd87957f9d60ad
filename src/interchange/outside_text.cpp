#include "interchange/outside_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace interchange {

namespace {

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    // Most of a file is ASCII: eight bytes at a time while none has its top bit set.
    uint64_t eight = 0;
    if (i + 8 <= s.size() && (std::memcpy(&eight, s.data() + i, 8), (eight & 0x8080808080808080u) == 0)) {
      i += 8;
      continue;
    }
    const auto c = static_cast<uint8_t>(s[i]);
    int follow = 0;
    if (c < 0x80) follow = 0;
    else if ((c & 0xE0) == 0xC0 && c >= 0xC2) follow = 1;
    else if ((c & 0xF0) == 0xE0) follow = 2;
    else if ((c & 0xF8) == 0xF0 && c <= 0xF4) follow = 3;
    else return false;
    if (i + follow >= s.size() && follow > 0) return false;
    for (int k = 1; k <= follow; ++k) {
      if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += follow + 1;
  }
  return true;
}

// The plain capital of a Latin-1 letter with an accent, or 0.
char PlainLetter(uint32_t code) {
  if (code >= 0xC0 && code <= 0xC5) return 'A';
  if (code >= 0xE0 && code <= 0xE5) return 'A';
  if (code == 0xC7 || code == 0xE7) return 'C';
  if ((code >= 0xC8 && code <= 0xCB) || (code >= 0xE8 && code <= 0xEB)) return 'E';
  if ((code >= 0xCC && code <= 0xCF) || (code >= 0xEC && code <= 0xEF)) return 'I';
  if (code == 0xD1 || code == 0xF1) return 'N';
  if ((code >= 0xD2 && code <= 0xD6) || (code >= 0xF2 && code <= 0xF6) || code == 0xD8 || code == 0xF8) return 'O';
  if ((code >= 0xD9 && code <= 0xDC) || (code >= 0xF9 && code <= 0xFC)) return 'U';
  if (code == 0xDD || code == 0xFD || code == 0xFF) return 'Y';
  return 0;
}

}  // namespace

std::string AsUtf8(std::string_view bytes) {
  std::string converted;
  const std::string_view utf8 = Utf8View(bytes, converted);
  return converted.empty() ? std::string(utf8) : converted;
}

std::string_view Utf8View(std::string_view bytes, std::string& converted) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (IsValidUtf8(bytes)) return bytes;
  std::string& out = converted;
  out.clear();
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto c = static_cast<uint8_t>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = LineViews(text);
  return {views.begin(), views.end()};
}

std::vector<std::string_view> LineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  // A line of a data file holds some forty bytes: room for most files at once.
  lines.reserve(text.size() / 40 + 1);
  constexpr std::size_t npos = std::string_view::npos;
  // The next line feed and the next carriage return, each found by memchr and
  // looked for again only once passed: a byte-by-byte loop costs more than the rest.
  std::size_t lf = text.find('\n'), cr = text.find('\r');
  std::size_t at = 0;
  while (at < text.size()) {
    if (lf != npos && lf < at) lf = text.find('\n', at);
    if (cr != npos && cr < at) cr = text.find('\r', at);
    const std::size_t end = std::min({lf, cr, text.size()});
    lines.push_back(text.substr(at, end - at));
    at = end;
    if (at < text.size() && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    if (at < text.size()) ++at;
  }
  return lines;
}

std::string Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string FoldToAscii(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<uint8_t>(s[i]);
    uint32_t code = c;
    std::size_t length = 1;
    if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
      code = ((c & 0x1Fu) << 6) | (static_cast<uint8_t>(s[i + 1]) & 0x3Fu);
      length = 2;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      code = 0x10000;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      code = 0x10000;
    }
    i += length;
    if (code < 0x80) {
      const char a = static_cast<char>(code);
      if (a >= 'a' && a <= 'z') out += static_cast<char>(a - 'a' + 'A');
      else if ((a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9')) out += a;
      else out += ' ';
    } else if (char plain = PlainLetter(code)) {
      out += plain;
    } else {
      out += ' ';
    }
  }
  return out;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  words.reserve(12);
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    const char* start = p;
    while (p < end && *p != ' ' && *p != '\t') ++p;
    if (p > start) words.emplace_back(start, static_cast<std::size_t>(p - start));
  }
  return words;
}

namespace {

// The length of a character that changes the direction or the lines of the text
// around it (U+061C, U+200E, U+200F, U+2028 to U+202E, U+2066 to U+2069) at the start of
// utf8, or 0. A message that shows one would read on a terminal as something else.
std::size_t LayoutControlLength(std::string_view utf8) {
  const auto at = [&](std::size_t k) { return k < utf8.size() ? static_cast<uint8_t>(utf8[k]) : 0; };
  if (at(0) == 0xD8 && at(1) == 0x9C) return 2;
  if (at(0) != 0xE2) return 0;
  if (at(1) == 0x80 && (at(2) == 0x8E || at(2) == 0x8F || (at(2) >= 0xA8 && at(2) <= 0xAE))) return 3;
  if (at(1) == 0x81 && at(2) >= 0xA6 && at(2) <= 0xA9) return 3;
  return 0;
}

}  // namespace

std::string Shown(std::string_view text) {
  const std::string utf8 = AsUtf8(text);
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (out.size() >= 60) {
      out += "...";
      break;
    }
    const auto u = static_cast<uint8_t>(utf8[i]);
    // C1 controls (U+0080 to U+009F) act on some terminals as escapes do.
    if (u == 0xC2 && i + 1 < utf8.size() && static_cast<uint8_t>(utf8[i + 1]) < 0xA0) {
      out += '?';
      ++i;
    } else if (const std::size_t length = LayoutControlLength(std::string_view(utf8).substr(i)); length > 0) {
      out += '?';
      i += length - 1;
    } else if (u >= 0x80 || (u >= 0x20 && u < 0x7F)) {
      out += utf8[i];
    } else {
      out += '?';
    }
  }
  return out;
}

bool LooksLikeUtf16(std::string_view bytes) {
  if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") return true;
  // Without a byte order mark: text of ASCII characters has a zero byte beside each one.
  const std::size_t sample = std::min<std::size_t>(bytes.size(), 512) & ~std::size_t{1};
  if (sample < 4) return false;
  std::size_t zerosEven = 0, zerosOdd = 0;
  for (std::size_t i = 0; i < sample; ++i) (i % 2 == 0 ? zerosEven : zerosOdd) += bytes[i] == '\0';
  return zerosEven * 2 > sample * 9 / 10 || zerosOdd * 2 > sample * 9 / 10;
}

}  // namespace interchange
