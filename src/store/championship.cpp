#include "store/championship.h"

#include "conversions/conversions.h"

namespace store {

Championship championship;

void ResetChampionship() { championship = Championship{}; }

std::string SeasonCodeOfYear(int year) {
  return conversions::RightStr(conversions::IntToStr(year), 2) + conversions::RightStr(conversions::IntToStr(year + 1), 2);
}

std::string SerieLetterOf(int serieIndex) { return std::string(1, static_cast<char>(64 + serieIndex)); }

std::string StandingsFileName() { return "CLAS" + championship.SeasonCode + "." + championship.SerieLetter; }
std::string FixturesFileName() { return "GARE" + championship.SeasonCode + "." + championship.SerieLetter; }

}  // namespace store
