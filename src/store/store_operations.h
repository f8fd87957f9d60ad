#pragma once
// The store operations on the files of the championship in use.

#include <string>

#include "store/records.h"

namespace store {

// A one- or two-character argument is a division letter (season SeasonCode);
// a four-character one a season code (division SerieLetter); anything else is false.
bool StandingsFileExists(const std::string& argument);
// Whether season seasonCode of division SerieLetter has its standings file (true) or
// nothing at all at the names of its two files (false). Where the standings file is not
// there but its fixtures file is (or something that is no data file stands at the
// standings file's name: a folder, a FIFO, a link to nothing), a run-time error names
// the standings file; nothing is touched.
bool SeasonFound(const std::string& seasonCode, const std::string& place);
// Ends with a run-time error naming the fixtures file of season seasonCode of division
// SerieLetter when it is not there beside its standings file; nothing is touched.
void RequireFixturesFile(const std::string& seasonCode, const std::string& place);
// Reads the standings file of SeasonCode and SerieLetter into Teams and recomputes
// SeasonLabel, TeamNames, TeamCount, MatchesPerDay and MaxPlayed. The screens'
// order (store/saved_order.h) puts Teams in the official order where the setting asks
// for it; the commands read the file's order (LoadStandingsInFileOrder).
void LoadStandings();
void LoadStandingsInFileOrder();
// Rewrites the standings file with Teams ordered by Points (stable); Teams keeps its order.
// A fixtures file still open is closed with it, the two written as one change.
void SaveStandings();
// True when matchday d has been entered (its first MatchText does not begin with "DATI ").
bool IsDayEntered(int day);
// Creates both files of a new championship from the names in Teams[1..TeamCount]; with
// keepBackups the pair they replace is kept as NAME.bak in the same change.
void CreateChampionshipFiles(bool keepBackups = false);

// The fixtures file handle shared by the screens: open while a screen works on the
// calendar, written back (atomically) when closed.
void OpenFixturesFile(const std::string& place);
void CloseFixturesFile();
bool FixturesFileOpen();
// Record numbers count from 0: match m of matchday d is (d - 1) * MatchesPerDay + (m - 1).
FixtureRecord ReadFixture(int recordNumber);
void WriteFixture(int recordNumber, const FixtureRecord& record);
inline int FixtureRecordNumber(int day, int match, int matchesPerDay) { return (day - 1) * matchesPerDay + (match - 1); }

}  // namespace store
