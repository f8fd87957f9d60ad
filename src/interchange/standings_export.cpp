#include "interchange/standings_export.h"

#include <array>
#include <cstdint>

#include "interchange/csv_fields.h"
#include "platform/screen_model.h"

namespace interchange {

namespace {

using store::StandingRecord;

struct Column {
  const char* csv;     // the CSV header
  const char* screen;  // the title on the standings screen (Markdown and text)
  const char* json;
  int (*value)(const StandingRecord&);
};

const std::array<Column, 15> kFigures = {{
    {"Pts", "PNT", "points", [](const StandingRecord& r) { return int{r.Points}; }},
    {"P", "PG", "played", [](const StandingRecord& r) { return int{r.Played}; }},
    {"W", "VT", "won", [](const StandingRecord& r) { return int{r.Won}; }},
    {"D", "NT", "drawn", [](const StandingRecord& r) { return int{r.Drawn}; }},
    {"L", "PT", "lost", [](const StandingRecord& r) { return int{r.Lost}; }},
    {"GF", "GF", "goalsFor", [](const StandingRecord& r) { return int{r.GoalsFor}; }},
    {"GA", "GS", "goalsAgainst", [](const StandingRecord& r) { return int{r.GoalsAgainst}; }},
    {"GD", "DR", "goalDifference", [](const StandingRecord& r) { return r.GoalsFor - r.GoalsAgainst; }},
    {"HW", "VI", "homeWon", [](const StandingRecord& r) { return int{r.HomeWon}; }},
    {"HD", "NI", "homeDrawn", [](const StandingRecord& r) { return int{r.HomeDrawn}; }},
    {"HL", "PI", "homeLost", [](const StandingRecord& r) { return int{r.HomeLost}; }},
    {"AW", "VF", "awayWon", [](const StandingRecord& r) { return int{r.AwayWon}; }},
    {"AD", "NF", "awayDrawn", [](const StandingRecord& r) { return int{r.AwayDrawn}; }},
    {"AL", "PF", "awayLost", [](const StandingRecord& r) { return int{r.AwayLost}; }},
    {"Pen", "PEN", "penalty", [](const StandingRecord& r) { return int{r.Penalty}; }},
}};

std::string Padded(const std::string& text, std::size_t width, bool right) {
  // Width in characters: a UTF-8 continuation byte takes no room.
  std::size_t shown = 0;
  for (char c : text) shown += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
  if (shown >= width) return text;
  const std::string fill(width - shown, ' ');
  return right ? fill + text : text + fill;
}

}  // namespace

std::string ClubText(const std::string& cp437) {
  std::string out;
  for (char c : cp437) out += platform::Cp437ToUtf8(static_cast<uint8_t>(c));
  return out;
}

std::string StandingsCsv(const SeasonFiles& season) {
  std::string out = "Pos,Club";
  for (const Column& column : kFigures) out += std::string(",") + column.csv;
  out += "\n";
  int position = 0;
  for (const StandingRecord& r : season.standings) {
    out += std::to_string(++position) + "," + CsvField(ClubText(r.Name));
    for (const Column& column : kFigures) out += "," + std::to_string(column.value(r));
    out += "\n";
  }
  return out;
}

std::string StandingsMarkdown(const SeasonFiles& season) {
  std::string out = "| Pos | SQUADRE |";
  std::string rule = "|---:|:---|";
  for (const Column& column : kFigures) {
    out += std::string(" ") + column.screen + " |";
    rule += "---:|";
  }
  out += "\n" + rule + "\n";
  int position = 0;
  for (const StandingRecord& r : season.standings) {
    std::string name = ClubText(r.Name);
    std::string escaped;
    for (char c : name) {
      // fidelity: what Markdown would read as a table's border, emphasis, a link, an image or HTML.
      if (std::string_view("|\\*_`<>[]()&!").find(c) != std::string_view::npos) escaped += '\\';
      escaped += c;
    }
    out += "| " + std::to_string(++position) + " | " + escaped + " |";
    for (const Column& column : kFigures) out += " " + std::to_string(column.value(r)) + " |";
    out += "\n";
  }
  return out;
}

std::string StandingsText(const SeasonFiles& season) {
  std::string out = Padded("Pos", 3, true) + "  " + Padded("SQUADRE", 11, false);
  for (const Column& column : kFigures) out += Padded(column.screen, 5, true);
  out += "\n";
  int position = 0;
  for (const StandingRecord& r : season.standings) {
    out += Padded(std::to_string(++position), 3, true) + "  " + Padded(ClubText(r.Name), 11, false);
    for (const Column& column : kFigures) out += Padded(std::to_string(column.value(r)), 5, true);
    out += "\n";
  }
  return out;
}

JsonValue StandingsJson(const SeasonFiles& season) {
  JsonValue table = JsonValue::Array();
  int position = 0;
  for (const StandingRecord& r : season.standings) {
    JsonValue& row = table.push(JsonValue::Object());
    row.set("pos", JsonValue::Number(++position));
    row.set("club", JsonValue::Text(ClubText(r.Name)));
    for (const Column& column : kFigures) row.set(column.json, JsonValue::Number(column.value(r)));
  }
  return table;
}

std::string StandingsJsonText(const SeasonFiles& season) {
  JsonValue root = JsonValue::Object();
  root.set("serie", JsonValue::Text(season.serieLetter));
  root.set("season", JsonValue::Text(SeasonYears(season.firstYear)));
  root.set("standings", StandingsJson(season));
  return root.Written();
}

}  // namespace interchange
