#include "store/season.h"

#include "conversions/conversions.h"

namespace store {

std::string SeasonCodeOfYear(int year) {
  return conversions::RightStr(conversions::IntToStr(year), 2) + conversions::RightStr(conversions::IntToStr(year + 1), 2);
}

std::string SeasonLabelOf(const std::string& seasonCode) {
  return conversions::LeftStr(seasonCode, 2) + "/" + conversions::RightStr(seasonCode, 2);
}

std::string SerieLetterOf(int serieIndex) { return std::string(1, static_cast<char>(64 + serieIndex)); }

namespace {
std::string FileName(const char* kind, const std::string& seasonCode, const std::string& serieLetter) {
  return kind + seasonCode + "." + serieLetter;
}
}  // namespace

std::string StandingsFileName(const std::string& seasonCode, const std::string& serieLetter) {
  return FileName("CLAS", seasonCode, serieLetter);
}
std::string FixturesFileName(const std::string& seasonCode, const std::string& serieLetter) {
  return FileName("GARE", seasonCode, serieLetter);
}
std::string StandingsFileName(const Season& season) { return StandingsFileName(season.SeasonCode, season.SerieLetter); }
std::string FixturesFileName(const Season& season) { return FixturesFileName(season.SeasonCode, season.SerieLetter); }

Season SeasonOf(int serieIndex, const std::string& seasonCode, int clubCount) {
  Season season;
  season.SerieIndex = serieIndex;
  season.SerieLetter = SerieLetterOf(serieIndex);
  season.SeasonCode = seasonCode;
  season.SeasonLabel = SeasonLabelOf(seasonCode);
  season.TeamCount = clubCount;
  season.MatchesPerDay = clubCount / 2;
  return season;
}

}  // namespace store
