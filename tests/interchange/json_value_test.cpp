#include "interchange/json_value.h"

#include <gtest/gtest.h>

#include "interchange/season_json.h"

namespace {

using interchange::ParseJson;

TEST(JsonValue, ReadsWhatItWritesInOrder) {
  interchange::JsonValue root = interchange::JsonValue::Object();
  root.set("b", interchange::JsonValue::Text("quote \" and \\ and \x01"));
  root.set("a", interchange::JsonValue::Number(12));
  interchange::JsonValue& list = root.set("list", interchange::JsonValue::Array());
  list.push(interchange::JsonValue::Number(1.5));
  const interchange::JsonParse back = ParseJson(root.Written());
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.value.members()[0].first, "b");
  EXPECT_EQ(back.value.member("b")->text(), "quote \" and \\ and \x01");
  int a = 0;
  EXPECT_TRUE(back.value.member("a")->asSmallInteger(a));
  EXPECT_EQ(a, 12);
  EXPECT_EQ(back.value.member("list")->items()[0].number(), 1.5);
}

TEST(JsonValue, BadTextSaysOnWhichLine) {
  struct Case {
    const char* text;
    int line;
    const char* error;
  };
  const Case cases[] = {{"{\n\"a\": 1,\n\"b\" 2}", 3, "':' expected after a member name"},
                        {"{\"a\": [1, 2}", 1, "',' or ']' expected in an array"},
                        {"{\"a\": \"never ends", 1, "a string that never ends"},
                        {"{} {}", 1, "text after the end of the JSON value"},
                        {"", 1, "the text ends where a value should stand"},
                        {"{\"a\": nope}", 1, "not a JSON value"}};
  for (const Case& c : cases) {
    const interchange::JsonParse parse = ParseJson(c.text);
    EXPECT_FALSE(parse.ok) << c.text;
    EXPECT_EQ(parse.errorLine, c.line) << c.text;
    EXPECT_EQ(parse.error, c.error) << c.text;
  }
  std::string deep(100, '[');
  EXPECT_EQ(ParseJson(deep + std::string(100, ']')).error, "nested too deep");
}

TEST(SeasonJson, ReadsMatchesPenaltiesAndTheStandingsOrder) {
  const interchange::SourceSeason season = interchange::ReadSeasonJson(R"({
  "serie": "B", "season": "2024/25",
  "standings": [{"club": "PISA"}, {"club": "BARI"}],
  "penalties": [{"club": "BARI", "points": 2}],
  "matches": [{"matchday": 1, "home": "PISA", "away": "BARI", "result": "1-0"},
              {"matchday": 2, "home": "BARI", "away": "PISA", "result": "PNG"}]
})");
  ASSERT_TRUE(season.problems.empty()) << season.problems[0].text;
  EXPECT_EQ(season.serieLetter, "B");
  EXPECT_EQ(season.firstYear, 2024);
  ASSERT_EQ(season.matches.size(), 2u);
  EXPECT_EQ(season.matches[1].line, 6);
  ASSERT_EQ(season.penalties.size(), 1u);
  EXPECT_EQ(season.penalties[0].points, 2);
  EXPECT_EQ(season.standingsOrder, (std::vector<std::string>{"PISA", "BARI"}));
  const interchange::SourceSeason bad = interchange::ReadSeasonJson(
      "{\"serie\": \"A\", \"matches\": [{\"matchday\": 1.5, \"home\": \"A\", \"away\": \"B\", \"result\": \"1-0\"},\n"
      "{\"matchday\": 2, \"home\": \"A\", \"away\": \"B\", \"result\": \"1:0\"}]}");
  ASSERT_EQ(bad.problems.size(), 2u);
  EXPECT_EQ(bad.problems[0].text, "a match without a whole-number \"matchday\"");
  EXPECT_EQ(bad.problems[1].line, 2);
  EXPECT_EQ(interchange::ReadSeasonJson("{\"serie\": \"C\"}").problems[0].text, "\"serie\" is \"A\" or \"B\", not 'C'");
}

}  // namespace
