#include "interchange/json_value.h"

#include <charconv>
#include <cmath>

namespace interchange {

JsonValue JsonValue::Boolean(bool value) {
  JsonValue v;
  v.kind_ = Kind::Bool;
  v.bool_ = value;
  return v;
}

JsonValue JsonValue::Number(double value) {
  JsonValue v;
  v.kind_ = Kind::Number;
  v.number_ = value;
  return v;
}

JsonValue JsonValue::Text(std::string value) {
  JsonValue v;
  v.kind_ = Kind::String;
  v.text_ = std::move(value);
  return v;
}

JsonValue JsonValue::Array() {
  JsonValue v;
  v.kind_ = Kind::Array;
  return v;
}

JsonValue JsonValue::Object() {
  JsonValue v;
  v.kind_ = Kind::Object;
  return v;
}

bool JsonValue::asSmallInteger(int& out) const {
  if (kind_ != Kind::Number || std::floor(number_) != number_ || number_ < -32768 || number_ > 32767) return false;
  out = static_cast<int>(number_);
  return true;
}

const JsonValue* JsonValue::member(std::string_view name) const {
  for (const auto& [key, value] : members_) {
    if (key == name) return &value;
  }
  return nullptr;
}

JsonValue& JsonValue::push(JsonValue value) {
  items_.push_back(std::move(value));
  return items_.back();
}

JsonValue& JsonValue::set(std::string name, JsonValue value) {
  members_.emplace_back(std::move(name), std::move(value));
  return members_.back().second;
}

namespace {

void WriteString(std::string& out, const std::string& text) {
  out += '"';
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (u < 0x20) {
      static const char* kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

void WriteNumber(std::string& out, double value) {
  if (std::floor(value) == value && std::fabs(value) < 1e15) {
    out += std::to_string(static_cast<long long>(value));
    return;
  }
  char digits[32];
  const auto done = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
  out.append(digits, done.ptr);
}

}  // namespace

bool JsonValue::IsFlat() const {
  if (kind_ == Kind::Array) {
    for (const JsonValue& item : items_) {
      if (item.kind_ == Kind::Array || item.kind_ == Kind::Object) return false;
    }
    return true;
  }
  if (kind_ == Kind::Object) {
    if (members_.size() > 8) return false;
    for (const auto& member : members_) {
      if (member.second.kind_ == Kind::Array || member.second.kind_ == Kind::Object) return false;
    }
    return true;
  }
  return true;
}

void JsonValue::WriteTo(std::string& out, int indent) const {
  switch (kind_) {
    case Kind::Null: out += "null"; return;
    case Kind::Bool: out += bool_ ? "true" : "false"; return;
    case Kind::Number: WriteNumber(out, number_); return;
    case Kind::String: WriteString(out, text_); return;
    case Kind::Array:
    case Kind::Object: break;
  }
  const bool object = kind_ == Kind::Object;
  const std::size_t count = object ? members_.size() : items_.size();
  out += object ? '{' : '[';
  if (count == 0) {
    out += object ? '}' : ']';
    return;
  }
  const bool flat = IsFlat();
  const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
  for (std::size_t i = 0; i < count; ++i) {
    out += flat ? (i == 0 ? "" : " ") : "\n" + inner;
    if (object) {
      WriteString(out, members_[i].first);
      out += ": ";
      members_[i].second.WriteTo(out, indent + 2);
    } else {
      items_[i].WriteTo(out, indent + 2);
    }
    if (i + 1 < count) out += ',';
  }
  if (!flat) out += "\n" + std::string(static_cast<std::size_t>(indent), ' ');
  out += object ? '}' : ']';
}

std::string JsonValue::Written() const {
  std::string out;
  WriteTo(out, 0);
  out += '\n';
  return out;
}

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  JsonParse Read() {
    JsonParse parse;
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    if (!Value(parse.value, 0)) return Failed();
    SkipBlanks();
    if (pos_ != text_.size()) {
      error_ = "text after the end of the JSON value";
      return Failed();
    }
    parse.ok = true;
    return parse;
  }

 private:
  JsonParse Failed() {
    JsonParse parse;
    parse.errorLine = line_;
    parse.error = error_.empty() ? "not JSON" : error_;
    return parse;
  }

  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') ++line_;
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++pos_;
    }
  }

  bool Expect(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool Value(JsonValue& out, int depth) {
    if (depth > 64) {
      error_ = "nested too deep";
      return false;
    }
    SkipBlanks();
    out.line_ = line_;
    if (pos_ >= text_.size()) {
      error_ = "the text ends where a value should stand";
      return false;
    }
    const char c = text_[pos_];
    if (c == '{') return ObjectValue(out, depth);
    if (c == '[') return ArrayValue(out, depth);
    if (c == '"') {
      out.kind_ = JsonValue::Kind::String;
      return StringValue(out.text_);
    }
    if (Expect("true")) {
      out.kind_ = JsonValue::Kind::Bool;
      out.bool_ = true;
      return true;
    }
    if (Expect("false")) {
      out.kind_ = JsonValue::Kind::Bool;
      return true;
    }
    if (Expect("null")) return true;
    return NumberValue(out);
  }

  bool NumberValue(JsonValue& out) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && (std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos)) {
      ++pos_;
    }
    double value = 0;
    const auto done = std::from_chars(text_.data() + start, text_.data() + pos_, value);
    if (start == pos_ || done.ec != std::errc() || done.ptr != text_.data() + pos_) {
      error_ = "not a JSON value";
      return false;
    }
    out.kind_ = JsonValue::Kind::Number;
    out.number_ = value;
    return true;
  }

  bool StringValue(std::string& out) {
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      if (c == '\n' || static_cast<unsigned char>(c) < 0x20) {
        error_ = "a control character inside a string";
        return false;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) break;
      const char e = text_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          if (pos_ + 4 > text_.size()) break;
          unsigned code = 0;
          const auto done = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
          if (done.ptr != text_.data() + pos_ + 4) {
            error_ = "a bad \\u escape";
            return false;
          }
          pos_ += 4;
          if (code < 0x80) {
            out += static_cast<char>(code);
          } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
          } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
          }
          break;
        }
        default: error_ = "a bad escape in a string"; return false;
      }
    }
    error_ = "a string that never ends";
    return false;
  }

  bool ArrayValue(JsonValue& out, int depth) {
    out.kind_ = JsonValue::Kind::Array;
    ++pos_;
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      return true;
    }
    for (;;) {
      JsonValue item;
      if (!Value(item, depth + 1)) return false;
      out.items_.push_back(std::move(item));
      SkipBlanks();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return true;
      }
      error_ = "',' or ']' expected in an array";
      return false;
    }
  }

  bool ObjectValue(JsonValue& out, int depth) {
    out.kind_ = JsonValue::Kind::Object;
    ++pos_;
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      return true;
    }
    for (;;) {
      SkipBlanks();
      std::string name;
      if (pos_ >= text_.size() || text_[pos_] != '"' || !StringValue(name)) {
        if (error_.empty()) error_ = "a member name in double quotes expected";
        return false;
      }
      SkipBlanks();
      if (pos_ >= text_.size() || text_[pos_] != ':') {
        error_ = "':' expected after a member name";
        return false;
      }
      ++pos_;
      JsonValue value;
      if (!Value(value, depth + 1)) return false;
      out.members_.emplace_back(std::move(name), std::move(value));
      SkipBlanks();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        return true;
      }
      error_ = "',' or '}' expected in an object";
      return false;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::string error_;
};

JsonParse ParseJson(std::string_view text) { return JsonReader(text).Read(); }

}  // namespace interchange
