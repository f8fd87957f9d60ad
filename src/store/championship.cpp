#include "store/championship.h"

#include "conversions/conversions.h"
#include "platform/record_file.h"

namespace store {

Championship championship;

void ResetChampionship() { championship = Championship{}; }

std::string SeasonCodeOfYear(int year) {
  return conversions::RightStr(conversions::IntToStr(year), 2) + conversions::RightStr(conversions::IntToStr(year + 1), 2);
}

std::string SerieLetterOf(int serieIndex) { return std::string(1, static_cast<char>(64 + serieIndex)); }

std::string StandingsFileName() { return "CLAS" + championship.SeasonCode + "." + championship.SerieLetter; }
std::string FixturesFileName() { return "GARE" + championship.SeasonCode + "." + championship.SerieLetter; }

bool IsSeasonFileName(const std::string& name) {
  if (name.size() != 10 || (!name.starts_with("CLAS") && !name.starts_with("GARE")) || name[8] != '.') return false;
  for (std::size_t k = 4; k < 8; ++k) {
    if (name[k] < '0' || name[k] > '9') return false;
  }
  return name[9] >= 'A' && name[9] <= 'Z';
}

namespace {

// The platform's changes of the data folder may touch the season files (and only the
// files it is told of): told once, as the program starts.
[[maybe_unused]] const bool kSeasonFilesTold = platform::RegisterDataFileNames(&IsSeasonFileName);

}  // namespace

}  // namespace store
