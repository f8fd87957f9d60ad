#include "support/league_matches.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

const std::string kRoundMark = "\xE2\x96\xAA";  // ▪

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Deliberately plain patterns, one a layout: a reader unlike the program's.
const std::regex kMatchdayHeading(R"((?:matchday|giornata) (\d+)|(\d+)(?:\.|\^)? ?(?:round|giornata|matchday))",
                                  std::regex::icase);
const std::regex kRoundHeading(R"(round (\d+))", std::regex::icase);
const std::regex kDateLine(R"((?:mon|tue|wed|thu|fri|sat|sun)\b.*|\[.*\])", std::regex::icase);
const std::regex kTimeInFront(R"((?:\d{1,2}[:.]\d\d\s+)(.*))");
const std::regex kVersusLayout(R"((.+?)\s+v\s+(.+?)(?:\s+(\d+)-(\d+)(?:\s+\(.*\))?)?)");
const std::regex kScoreBetweenLayout(R"((.+?)\s+(\d+)-(\d+)(?:\s+a\.e\.t\.|\s+\([^)]*\))*\s+(.+))");

bool VoidsScore(const std::string& tag) {
  return tag == "abandoned" || tag == "annulled" || tag == "cancelled" || tag == "canceled" || tag == "void";
}

}  // namespace

std::vector<LeagueMatch> ReadLeagueMatches(const std::string& text) {
  std::vector<LeagueMatch> matches;
  std::istringstream in(text);
  std::string heading;
  int matchday = 0;
  bool inOtherSection = false, otherSectionSeen = false;
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    const auto fail = [&](const std::string& why) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + why + ": '" + raw + "'");
    };
    std::string line = Trimmed(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    if (line[0] == '=') {
      const std::string title = Trimmed(line.substr(line.find_first_not_of('=')));
      if (heading.empty()) heading = title;
      else if (title != heading) break;
      continue;
    }
    const bool marked = line.starts_with(kRoundMark);
    if (marked) line = Trimmed(line.substr(kRoundMark.size()));
    std::smatch found;
    if (std::regex_match(line, found, kMatchdayHeading) ||
        (!otherSectionSeen && std::regex_match(line, found, kRoundHeading))) {
      matchday = std::stoi(found[1].matched ? found[1].str() : found[2].str());
      inOtherSection = false;
      continue;
    }
    if (marked) {
      inOtherSection = otherSectionSeen = true;
      continue;
    }
    if (std::regex_match(line, kDateLine)) continue;
    if (inOtherSection) continue;
    if (matchday == 0) fail("a match before the first matchday");

    LeagueMatch match;
    match.line = number;
    match.matchday = matchday;
    for (std::size_t open; (open = line.find('[')) != std::string::npos;) {
      const std::size_t close = line.find(']', open);
      if (close == std::string::npos) fail("a tag without its ']'");
      match.tags.push_back(Lower(Trimmed(line.substr(open + 1, close - open - 1))));
      line = Trimmed(line.erase(open, close - open + 1));
    }
    if (const std::size_t venue = line.find(" @ "); venue != std::string::npos) line = Trimmed(line.substr(0, venue));
    if (std::regex_match(line, found, kTimeInFront)) line = found[1].str();
    if (std::regex_match(line, found, kVersusLayout)) {
      match.home = found[1].str();
      match.away = found[2].str();
      if (found[3].matched) match.homeGoals = std::stoi(found[3].str()), match.awayGoals = std::stoi(found[4].str());
    } else if (std::regex_match(line, found, kScoreBetweenLayout)) {
      match.home = found[1].str();
      match.away = found[4].str();
      match.homeGoals = std::stoi(found[2].str());
      match.awayGoals = std::stoi(found[3].str());
    } else {
      fail("neither a match, a heading nor a date");
    }
    if (std::any_of(match.tags.begin(), match.tags.end(), VoidsScore)) match.homeGoals = match.awayGoals = -1;
    if (!match.HasScore() && std::find(match.tags.begin(), match.tags.end(), "awarded") != match.tags.end()) {
      fail("an awarded match without its score");
    }
    const auto earlier = std::find_if(matches.begin(), matches.end(), [&](const LeagueMatch& m) {
      return m.matchday == match.matchday && m.home == match.home && m.away == match.away;
    });
    if (earlier != matches.end()) *earlier = std::move(match);
    else matches.push_back(std::move(match));
  }
  return matches;
}

std::vector<LeagueMatch> ReadLeagueMatchesFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream bytes;
  bytes << in.rdbuf();
  try {
    return ReadLeagueMatches(bytes.str());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ", " + e.what());
  }
}

std::map<std::string, SeasonTableLine> TableOf(const std::vector<LeagueMatch>& matches, int pointsForWin,
                                               const std::function<std::string(const std::string&)>& nameOf) {
  const auto name = [&](const std::string& club) { return nameOf ? nameOf(club) : club; };
  std::map<std::string, SeasonTableLine> table;
  for (const LeagueMatch& m : matches) {
    SeasonTableLine& home = table[name(m.home)];
    SeasonTableLine& away = table[name(m.away)];
    if (!m.HasScore()) continue;
    const int h = m.homeGoals, a = m.awayGoals;
    ++home.played, ++away.played;
    home.goalsFor += h, home.goalsAgainst += a;
    away.goalsFor += a, away.goalsAgainst += h;
    if (h > a) ++home.homeWon, ++away.awayLost, home.points += pointsForWin;
    if (h == a) ++home.homeDrawn, ++away.awayDrawn, ++home.points, ++away.points;
    if (h < a) ++home.homeLost, ++away.awayWon, away.points += pointsForWin;
  }
  return table;
}

}  // namespace testing_support
