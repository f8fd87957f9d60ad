#include "interchange/html_page.h"

#include <algorithm>
#include <array>
#include <vector>

#include "interchange/season_statistics.h"
#include "interchange/standings_export.h"
#include "store/season_rules.h"

namespace interchange {

namespace {

using store::StandingRecord;

std::string Escaped(const std::string& text) {
  std::string out;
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

std::string Club(const std::string& cp437) { return Escaped(ClubText(cp437)); }

// The season as the screens show it: "24/25".
std::string Label(const SeasonFiles& season) {
  return season.seasonCode.substr(0, 2) + "/" + season.seasonCode.substr(2, 2);
}

// The climb of a win on the points graph, as on the graphs screen.
int WinRise(const SeasonFiles& season) { return store::PointsForAWin(season.serieIndex, season.firstYear); }

const std::array<const char*, 8> kLineColours = {"#0000aa", "#aa0000", "#00aa00", "#aa00aa",
                                                 "#00aaaa", "#aa5500", "#5555ff", "#555555"};

constexpr const char* kStyle = R"(
:root { color-scheme: light; }
body { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; margin: 0 auto; max-width: 60rem;
       padding: 0.5rem; color: #000; background: #fff; }
h1 { font-size: 1.3rem; background: #0000aa; color: #fff; padding: 0.4rem 0.6rem; }
h2 { font-size: 1.05rem; border-bottom: 2px solid #0000aa; margin-top: 1.6rem; }
h3 { font-size: 0.95rem; margin: 0.8rem 0 0.3rem; }
.scroll { overflow-x: auto; }
table { border-collapse: collapse; font-size: 0.9rem; }
th, td { padding: 0.15rem 0.45rem; border-bottom: 1px solid #ccc; white-space: nowrap; }
th { background: #e8e8f4; text-align: left; }
td.num, th.num { text-align: right; }
td.pnt { font-weight: bold; }
.statistiche td:first-child { white-space: normal; }
.giornate { display: grid; grid-template-columns: repeat(auto-fill, minmax(19rem, 1fr)); gap: 0 1.2rem; }
svg { width: 100%; height: auto; max-width: 48rem; display: block; }
svg text { font-family: inherit; font-size: 11px; }
@media print {
  body { max-width: none; font-size: 9pt; }
  h1 { background: none; color: #000; border-bottom: 2px solid #000; }
  section { break-inside: avoid-page; }
  .giornata { break-inside: avoid; }
}
)";

void Standings(const SeasonFiles& season, std::string& out) {
  out += "<section id=\"classifica\">\n<h2>CLASSIFICA DEL CAMPIONATO</h2>\n<div class=\"scroll\">\n";
  out += "<table class=\"classifica\">\n<thead><tr><th class=\"num\">Pos</th><th>SQUADRE</th>";
  for (const char* title : {"PNT", "PG", "VT", "NT", "PT", "VI", "NI", "PI", "VF", "NF", "PF", "GF", "GS"}) {
    out += std::string("<th class=\"num\">") + title + "</th>";
  }
  out += "</tr></thead>\n<tbody>\n";
  int position = 0;
  for (const StandingRecord& r : season.standings) {
    out += "<tr><td class=\"num\">" + std::to_string(++position) + "</td><td class=\"club\">" + Club(r.Name) +
           "</td><td class=\"num pnt\">" + std::to_string(r.Points) + "</td>";
    for (int value : {r.Played, r.Won, r.Drawn, r.Lost, r.HomeWon, r.HomeDrawn, r.HomeLost, r.AwayWon, r.AwayDrawn,
                      r.AwayLost, r.GoalsFor, r.GoalsAgainst}) {
      out += "<td class=\"num\">" + std::to_string(value) + "</td>";
    }
    out += "</tr>\n";
  }
  out += "</tbody>\n</table>\n</div>\n";
  bool penalised = false;
  for (const StandingRecord& r : season.standings) {
    if (r.Penalty == 0) continue;
    out += std::string(penalised ? ", " : "<p>PENALIZZAZIONI: ") + Club(r.Name) + " " + std::to_string(r.Penalty);
    penalised = true;
  }
  if (penalised) out += "</p>\n";
  out += "</section>\n";
}

// Each club's points after every matchday, from 0 before the first.
std::vector<int> PointsLine(const SeasonFiles& season, const std::string& club, int lastDay) {
  std::vector<int> points{0};
  const int win = WinRise(season);
  for (int day = 1; day <= lastDay; ++day) {
    int rise = 0;
    for (int m = 1; m <= season.matchesPerDay; ++m) {
      const store::FixtureRecord& f = season.Fixture(day, m);
      if (!IsScore(f.Result)) continue;
      std::string home, away;
      SplitMatchText(f.MatchText, home, away);
      const int h = f.Result[0] - '0';
      const int a = f.Result[2] - '0';
      if (home == club) rise = h > a ? win : h == a ? 1 : 0;
      if (away == club) rise = a > h ? win : h == a ? 1 : 0;
    }
    points.push_back(points.back() + rise);
  }
  return points;
}

void Graph(const SeasonFiles& season, std::string& out) {
  int lastDay = 0;
  for (const StandingRecord& r : season.standings) lastDay = std::max<int>(lastDay, r.Played);
  lastDay = std::max(1, std::min(lastDay, season.matchdays));
  const std::size_t shown = std::min<std::size_t>(8, season.standings.size());
  std::vector<std::vector<int>> lines;
  int top = 1;
  for (std::size_t k = 0; k < shown; ++k) {
    lines.push_back(PointsLine(season, season.standings[k].Name, lastDay));
    top = std::max(top, lines.back().back());
  }
  // Room for the legend on the right; the axis is marked every ten points.
  const double left = 40, right = 500, upper = 12, lower = 330;
  const auto x = [&](int day) { return left + (right - left) * day / lastDay; };
  const auto y = [&](int points) { return lower - (lower - upper) * points / top; };
  const auto number = [](double v) { return std::to_string(static_cast<int>(v * 10 + 0.5) / 10) + "." +
                                            std::to_string(static_cast<int>(v * 10 + 0.5) % 10); };
  out += "<section id=\"grafico\">\n<h2>GRAFICI DELLE SQUADRE DI SERIE " + season.serieLetter + " STAGIONE " +
         Label(season) + "</h2>\n<p>TOTALE PUNTI</p>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 360\" role=\"img\" aria-label=\"TOTALE PUNTI\">\n";
  out += "<rect x=\"0\" y=\"0\" width=\"640\" height=\"360\" fill=\"#fff\"/>\n";
  for (int p = 0; p <= top; p += 10) {
    out += "<line x1=\"" + number(left) + "\" y1=\"" + number(y(p)) + "\" x2=\"" + number(right) + "\" y2=\"" +
           number(y(p)) + "\" stroke=\"#ddd\"/><text x=\"" + number(left - 6) + "\" y=\"" + number(y(p) + 4) +
           "\" text-anchor=\"end\">" + std::to_string(p) + "</text>\n";
  }
  for (int day = 0; day <= lastDay; day += (lastDay > 20 ? 5 : 1)) {
    out += "<text x=\"" + number(x(day)) + "\" y=\"" + number(lower + 16) + "\" text-anchor=\"middle\">" +
           std::to_string(day) + "</text>\n";
  }
  out += "<line x1=\"" + number(left) + "\" y1=\"" + number(lower) + "\" x2=\"" + number(right) + "\" y2=\"" +
         number(lower) + "\" stroke=\"#000\"/><line x1=\"" + number(left) + "\" y1=\"" + number(upper) + "\" x2=\"" +
         number(left) + "\" y2=\"" + number(lower) + "\" stroke=\"#000\"/>\n";
  for (std::size_t k = 0; k < lines.size(); ++k) {
    std::string points;
    for (std::size_t day = 0; day < lines[k].size(); ++day) {
      points += (day ? " " : "") + number(x(static_cast<int>(day))) + "," + number(y(lines[k][day]));
    }
    const std::string name = Club(season.standings[k].Name);
    out += "<polyline class=\"linea\" data-squadra=\"" + name + "\" fill=\"none\" stroke=\"" + kLineColours[k] +
           "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
    const double legendY = upper + 6 + 18.0 * static_cast<double>(k);
    out += "<line x1=\"512\" y1=\"" + number(legendY) + "\" x2=\"532\" y2=\"" + number(legendY) + "\" stroke=\"" +
           kLineColours[k] + "\" stroke-width=\"3\"/><text x=\"538\" y=\"" + number(legendY + 4) + "\">" + name +
           " " + std::to_string(lines[k].back()) + "</text>\n";
  }
  out += "</svg>\n</section>\n";
}

void Statistics(const SeasonFiles& season, std::string& out) {
  const SeasonStatistics s = StatisticsOf(season);
  const std::vector<std::pair<const char*, std::string>> rows = {
      {"GOAL SEGNATI IN CASA", std::to_string(s.homeGoals)},
      {"GOAL SEGNATI FUORI CASA", std::to_string(s.awayGoals)},
      {"PERCENT. DI GOAL IN CASA", TwoDecimals(s.HomeGoalShare())},
      {"PERCENT. DI GOAL FUORI CASA", TwoDecimals(s.AwayGoalShare())},
      {"TOTALE GOAL SEGNATI", std::to_string(s.TotalGoals())},
      {"MEDIA GOAL A GIORNATA", TwoDecimals(s.GoalsPerMatchday())},
      {"VITTORIE IN CASA", std::to_string(s.homeWins)},
      {"PERCENT. DI VITTORIE IN CASA", TwoDecimals(s.HomeWinShare())},
      {"VITTORIE FUORI CASA", std::to_string(s.awayWins)},
      {"PERCENT. DI VITTORIE FUORI", TwoDecimals(s.AwayWinShare())},
      {"TOTALE DEI PAREGGI", std::to_string(s.draws)},
      {"PERCENTUALE DEI PAREGGI", TwoDecimals(s.DrawShare())}};
  out += "<section id=\"statistiche\">\n<h2>DATI STATISTICI CAMPIONATO SERIE " + season.serieLetter +
         " - STAGIONE " + Label(season) + "</h2>\n<table class=\"statistiche\">\n<tbody>\n";
  for (const auto& [label, value] : rows) {
    out += std::string("<tr><td>") + label + "</td><td class=\"num\">" + value + "</td></tr>\n";
  }
  out += "</tbody>\n</table>\n</section>\n";
}

void Calendar(const SeasonFiles& season, std::string& out) {
  out += "<section id=\"calendario\">\n<h2>CALENDARIO DELLE PARTITE DELLA SERIE " + season.serieLetter +
         " STAGIONE " + Label(season) + "</h2>\n<div class=\"giornate\">\n";
  for (int day = 1; day <= season.matchdays; ++day) {
    out += "<div class=\"giornata\">\n<h3>GIORNATA DI CAMPIONATO N." + std::to_string(day) + "</h3>\n";
    if (!season.DayEntered(day)) {
      out += "<p>DATI NON ANCORA DISPONIBILI</p>\n</div>\n";
      continue;
    }
    out += "<table>\n<tbody>\n";
    for (int m = 1; m <= season.matchesPerDay; ++m) {
      const store::FixtureRecord& f = season.Fixture(day, m);
      std::string home, away;
      SplitMatchText(f.MatchText, home, away);
      // As the calendar shows it: a match not played yet has no result beside it.
      const std::string result = f.Result == "PNG" ? "" : Club(f.Result);
      out += "<tr><td>" + Club(home) + "</td><td>" + Club(away) + "</td><td class=\"num\">" + result + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n</div>\n";
  }
  out += "</div>\n</section>\n";
}

}  // namespace

std::string SeasonHtmlPage(const SeasonFiles& season) {
  const std::string title = "CAMPIONATO DI SERIE " + season.serieLetter + " STAGIONE " + SeasonYears(season.firstYear);
  std::string out = "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
                    title + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n";
  Standings(season, out);
  Graph(season, out);
  Statistics(season, out);
  Calendar(season, out);
  out += "<footer><p>TABELLON</p></footer>\n</body>\n</html>\n";
  return out;
}

}  // namespace interchange
