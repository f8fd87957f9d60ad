#include "conversions/conversions.h"

namespace conversions {

std::string IntToStr(int32_t value) { return std::to_string(value).substr(0, 4); }

int DigitCount(int32_t value) { return static_cast<int>(IntToStr(value).size()); }

int StrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return 0;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    // fidelity: a reading outside 16 bits is not a number (0); stopping here also keeps
    // the running value small whatever the length of the text.
    if (value > 32768) return 0;
  }
  if (negative) value = -value;
  if (value > 32767) return 0;
  return static_cast<int>(value);
}

std::string LeftStr(std::string_view text, int n) {
  if (n <= 0) return {};
  return std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string RightStr(std::string_view text, int n) {
  if (n <= 0) return {};
  if (static_cast<std::size_t>(n) >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - static_cast<std::size_t>(n)));
}

double IntPower(int base, int exponent) {
  double result = 1.0;
  if (exponent >= 0) {
    for (int i = 0; i < exponent; ++i) result *= base;
  } else {
    for (int i = exponent; i < 0; ++i) result /= base;
  }
  return result;
}

// fidelity: computed in double precision rather than a six-byte real: names that agree in
// their first eight or nine letters get different keys instead of tying.
double AlphaKey(std::string_view name) {
  double key = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    int c = static_cast<unsigned char>(name[i]) - 64;
    if (name[i] == '.') c = 27;
    key += IntPower(27, 4 - static_cast<int>(i + 1)) * (c / 100.0);
  }
  return key;
}

char UpperKey(char key) { return (key >= 'a' && key <= 'z') ? static_cast<char>(key - 'a' + 'A') : key; }

}  // namespace conversions
