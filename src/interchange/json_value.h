#pragma once
// JSON as the season and matches exports write it and the import reads it back:
// a small value tree that keeps the order of an object's members, a reader that
// says on which line the text stops being JSON, and a writer.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace interchange {

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  JsonValue() = default;
  static JsonValue Boolean(bool value);
  static JsonValue Number(double value);
  static JsonValue Text(std::string value);
  static JsonValue Array();
  static JsonValue Object();

  Kind kind() const { return kind_; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }
  double number() const { return number_; }
  const std::string& text() const { return text_; }
  // True with the whole number when the value is one within -32768..32767.
  bool asSmallInteger(int& out) const;
  int line() const { return line_; }

  const std::vector<JsonValue>& items() const { return items_; }
  const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }
  // The member of that name, or null when there is none.
  const JsonValue* member(std::string_view name) const;

  JsonValue& push(JsonValue value);
  JsonValue& set(std::string name, JsonValue value);

  // Two blanks of indent per level; arrays of numbers and small objects stay on one line.
  std::string Written() const;

 private:
  friend class JsonReader;
  void WriteTo(std::string& out, int indent) const;
  bool IsFlat() const;

  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string text_;
  std::vector<JsonValue> items_;
  std::vector<std::pair<std::string, JsonValue>> members_;
  int line_ = 0;
};

struct JsonParse {
  JsonValue value;
  bool ok = false;
  int errorLine = 0;
  std::string error;
};
// Reads a whole JSON text; nesting deeper than 64 levels is refused.
JsonParse ParseJson(std::string_view text);

}  // namespace interchange
