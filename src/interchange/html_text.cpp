#include "interchange/html_text.h"

#include "interchange/standings_export.h"

namespace interchange {

std::string Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ClubHtml(const std::string& cp437) { return Escaped(ClubText(cp437)); }

std::string Slug(const std::string& cp437) {
  std::string out;
  for (char c : cp437) {
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      out += c;
    } else if (!out.empty() && out.back() != '-') {
      out += '-';
    }
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  // A name of accented letters only still gets a file of its own.
  if (out.empty()) {
    for (unsigned char c : cp437) out += "x" + std::to_string(c);
  }
  return out;
}

}  // namespace interchange
