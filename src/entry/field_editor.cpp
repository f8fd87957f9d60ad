#include "entry/field_editor.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/keyboard.h"
#include "shell/extended_key.h"
#include "shell/main_menu.h"
#include "shell/screen_context.h"
#include "store/championship.h"
#include "store/season_code.h"
#include "store/store_operations.h"
#include "conversions/conversions.h"
#include "toolkit/club_completion.h"
#include "toolkit/hint_line.h"
#include "toolkit/screen_writer.h"
#include "toolkit/timing.h"

namespace entry {

namespace {

using shell::screenContext;
using store::championship;

// The working state of one call.
struct Field {
  Field(int column, int row, int mode) : column(column), row(row), mode(mode) {}
  int column;
  int row;
  int mode;
  std::string buffer;   // the part being typed (after the separator, once it is typed, in modes 1 and 5)
  int count = 0;        // cells typed so far, separator and first part included
  bool separator = false;
  std::string firstPart;   // season mode; match mode keeps it in DayTeams
  std::string secondPart;  // season mode
};

bool IsLetterClass(char key) { return (key >= 'A' && key <= 'Z') || key == '\'' || key == '.' || key == '`'; }
bool IsDigit(char key) { return key >= '0' && key <= '9'; }

std::string& HomeTeam() { return championship.DayTeams[championship.CurrentMatch]; }
std::string& AwayTeam() { return championship.DayTeams[championship.CurrentMatch + championship.MatchesPerDay]; }

bool IsTeamName(const std::string& text) {
  for (int k = 1; k <= championship.TeamCount; ++k) {
    if (championship.TeamNames[k] == text) return true;
  }
  return false;
}

bool BeginsSomeTeamName(const std::string& text) {
  for (int k = 1; k <= championship.TeamCount; ++k) {
    if (championship.TeamNames[k].starts_with(text)) return true;
  }
  return false;
}

template <std::size_t N>
int Occurrences(const std::array<std::string, N>& texts, const std::string& text) {
  int n = 0;
  for (int k = 1; k <= championship.TeamCount; ++k) {
    if (texts[k] == text) ++n;
  }
  return n;
}

int FieldWidth(int mode) {
  switch (mode) {
    case kMatchMode: return 24;
    case kSeasonMode:
    case kNameMode: return 12;
    default: return 4;
  }
}

void StartAttempt(Field& f) {
  f.buffer.clear();
  f.count = 0;
  f.separator = false;
  if (f.mode == kMatchMode) {
    HomeTeam().clear();
    AwayTeam().clear();
  }
  if (f.mode == kSeasonMode) {
    f.firstPart.clear();
    f.secondPart.clear();
  }
  toolkit::BlankRun(f.column, f.row, FieldWidth(f.mode) - 1);
}

void Accept(Field& f, char key) {
  f.buffer += key;
  toolkit::WriteAt(f.column + f.count, f.row, std::string(1, key));
  ++f.count;
}

// The separator of match and season modes: the part typed so far is put aside.
void PassSeparator(Field& f, std::string& firstPart) {
  f.separator = true;
  firstPart = f.buffer;
  f.buffer.clear();
  ++f.count;
  toolkit::WriteAt(f.column + f.count - 1, f.row, "-");
}

void OnLetter(Field& f, char key) {
  switch (f.mode) {
    case kMatchMode:
      if (BeginsSomeTeamName(f.buffer + key)) Accept(f, key);
      else toolkit::ExplainRefusal("nessuna squadra comincia con " + f.buffer + key);
      break;
    case kScoreMode:
      if ((key == 'N' && f.count == 0) || (key == 'D' && f.buffer == "N-")) Accept(f, key);
      break;
    case kNameMode:
      if (f.count <= 10) Accept(f, key);
      break;
    default: break;
  }
}

void OnDigit(Field& f, char key) {
  switch (f.mode) {
    case kScoreMode:
      if ((f.count == 0 || f.count == 2) && f.buffer != "N-") Accept(f, key);
      break;
    case kNumberMode:
      if (f.count <= 1) Accept(f, key);
      break;
    case kSeasonMode:
      if (f.count <= 8 && f.count != 4) Accept(f, key);
      break;
    default: break;
  }
}

void OnSeparator(Field& f) {
  switch (f.mode) {
    case kMatchMode:
      if (!f.separator && IsTeamName(f.buffer)) PassSeparator(f, HomeTeam());
      break;
    case kScoreMode:
      if (f.count == 1 && !f.separator) {
        Accept(f, '-');
        f.separator = true;
      }
      break;
    case kSeasonMode:
      if (f.count == 4 && !f.separator) PassSeparator(f, f.firstPart);
      break;
    default: break;
  }
}

std::vector<std::string> Clubs() {
  const store::Championship& c = championship;
  return {c.TeamNames.begin() + 1, c.TeamNames.begin() + 1 + c.TeamCount};
}

// The clubs placed in the other matches of the day, and the home club of this one once it is typed.
std::vector<std::string> UsedClubs() {
  const store::Championship& c = championship;
  std::vector<std::string> used;
  for (int k = 1; k <= 2 * c.MatchesPerDay; ++k) {
    if (k != c.CurrentMatch + c.MatchesPerDay) used.push_back(c.DayTeams[k]);
  }
  return used;
}

// The names of the fitting clubs in alphabetical order, as many as the hint line holds.
std::string FittingList(std::vector<std::string> fitting) {
  std::sort(fitting.begin(), fitting.end());
  std::string list;
  for (const std::string& club : fitting) {
    const std::string more = (list.empty() ? "" : "  ") + club;
    if (list.size() + more.size() > 76) return list + "  ...";
    list += more;
  }
  return list;
}

// Tab in the match field: the typed beginning is completed as far as the free
// clubs agree, each letter as if typed, and no further than a character the
// field would refuse from the keyboard; nothing fits, nothing changes.
void OnTab(Field& f) {
  if (f.mode != kMatchMode) return;
  const toolkit::ClubCompletion completion = toolkit::CompleteClub(f.buffer, Clubs(), UsedClubs());
  for (std::size_t i = f.buffer.size(); i < completion.text.size() && IsLetterClass(completion.text[i]);)
    Accept(f, completion.text[i++]);
  if (completion.fitting.size() > 1) toolkit::ExplainRefusal(FittingList(completion.fitting));
  if (completion.fitting.empty() && !f.buffer.empty())
    toolkit::ExplainRefusal("nessuna squadra libera comincia con " + f.buffer);
}

void OnBackspace(Field& f) {
  if (f.count == 0) return;
  if (!f.buffer.empty()) f.buffer.pop_back();
  --f.count;
  toolkit::BlankRun(f.column + f.count, f.row, 1);
  if (f.mode == kMatchMode || f.mode == kSeasonMode) {
    std::string& firstPart = f.mode == kMatchMode ? HomeTeam() : f.firstPart;
    // The separator itself was removed: typing goes on at the end of the first part.
    if (f.count <= static_cast<int>(firstPart.size())) {
      f.buffer = firstPart;
      firstPart.clear();
      f.separator = false;
    }
  }
  if (f.mode == kScoreMode && f.count <= 1) f.separator = false;
}

bool Acceptable(Field& f) {
  store::Championship& c = championship;
  switch (f.mode) {
    case kMatchMode:
      if (!HomeTeam().empty() && IsTeamName(f.buffer)) AwayTeam() = f.buffer;
      // A club already placed in another match, or playing itself, stands twice.
      return !HomeTeam().empty() && !AwayTeam().empty() && Occurrences(c.DayTeams, HomeTeam()) < 2 &&
             Occurrences(c.DayTeams, AwayTeam()) < 2;
    case kScoreMode: return f.count == 3;
    case kSeasonMode:
      if (!f.firstPart.empty() && f.buffer != f.firstPart) f.secondPart = f.buffer;
      return !f.firstPart.empty() && !f.secondPart.empty() && f.count == 9 &&
             conversions::StrToInt(f.secondPart) == conversions::StrToInt(f.firstPart) + 1 &&
             // fidelity: a season whose code would be read back as another century is refused.
             store::SeasonYearNameable(conversions::StrToInt(f.firstPart), store::TodaysSeasonYear());
    case kNameMode:
      c.NewTeamNames[c.CurrentTeam] = f.buffer;
      return Occurrences(c.NewTeamNames, f.buffer) < 2;
    default: return true;
  }
}

// Why the entry was refused, for the hint line.
std::string RefusalReason(const Field& f) {
  store::Championship& c = championship;
  switch (f.mode) {
    case kMatchMode: {
      if (HomeTeam().empty() && f.buffer.empty()) return "scrivi la partita come CASA-OSPITE";
      if (HomeTeam().empty()) {
        if (IsTeamName(f.buffer)) return "manca la squadra ospite: scrivi - e il suo nome";
        return f.buffer + " non e` una squadra: TAB completa il nome";
      }
      if (AwayTeam().empty()) {
        if (f.buffer.empty()) return "manca la squadra ospite dopo il -";
        return f.buffer + " non e` una squadra: TAB completa il nome";
      }
      if (HomeTeam() == AwayTeam()) return HomeTeam() + " non puo` giocare contro se stessa";
      const std::string& twice = Occurrences(c.DayTeams, HomeTeam()) >= 2 ? HomeTeam() : AwayTeam();
      return twice + " e` gia` in questa giornata";
    }
    case kScoreMode: return "scrivi il risultato come 2-1, o N-D se non giocata";
    case kSeasonMode: {
      const std::string& first = f.separator ? f.firstPart : f.buffer;
      if (first.size() == 4) return "scrivi la stagione come " + first + "-" + conversions::IntToStr(conversions::StrToInt(first) + 1);
      return "scrivi la stagione come 2026-2027";
    }
    case kNameMode:
      if (f.buffer.empty()) return "scrivi il nome della squadra";
      return f.buffer + " e` gia` tra le squadre";
    default: return "";
  }
}

std::string EnteredText(const Field& f) {
  if (f.mode == kMatchMode) return HomeTeam() + "-" + AwayTeam();
  if (f.mode == kSeasonMode) return f.firstPart + "-" + f.secondPart;
  return f.buffer;
}

// ESC: the screen in use is abandoned. What it had open is closed, penalties
// already typed are kept, and the season in use is put back.
[[noreturn]] void AbandonScreen() {
  store::Championship& c = championship;
  screenContext.NextDayChain = false;
  c.SeasonCode = conversions::LeftStr(c.SeasonLabel, 2) + conversions::RightStr(c.SeasonLabel, 2);
  if (screenContext.MatchChoicePrompt) {
    store::CloseFixturesFile();
    screenContext.MatchChoicePrompt = false;
  }
  if (screenContext.MatchField) store::CloseFixturesFile();
  if (screenContext.ScoreField) store::CloseFixturesFile();
  if (screenContext.PenaltiesActive && screenContext.PenaltiesChanged) {
    store::SaveStandings();
    store::LoadStandings();
    screenContext.PenaltiesActive = false;
  }
  shell::ShowMainMenu();
}

// The next key for the field; extended keys go to the extended-key reader (F1: help).
char ReadFieldKey(int mode) {
  const shell::Question question = mode == kNumberMode ? shell::Question::Number : shell::Question::OfTopic;
  while (shell::ReadKey(question) == platform::keys::kExtended) shell::ReadExtendedKey();
  return conversions::UpperKey(static_cast<char>(screenContext.Key));
}

}  // namespace

std::string FieldEditor(int column, int row, int mode) {
  Field f(column, row, mode);
  for (;;) {
    StartAttempt(f);
    for (;;) {
      toolkit::WriteAt(f.column + f.count, f.row, std::string(1, toolkit::kFullBlock));
      const char key = ReadFieldKey(f.mode);
      if (key == platform::keys::kEscape) AbandonScreen();
      if (key == platform::keys::kEnter) break;
      if (key == platform::keys::kBackspace) OnBackspace(f);
      else if (IsLetterClass(key)) OnLetter(f, key);
      else if (IsDigit(key)) OnDigit(f, key);
      else if (key == '-') OnSeparator(f);
      else if (key == platform::keys::kTab) OnTab(f);
    }
    toolkit::BlankRun(f.column + f.count, f.row, 1);
    if (Acceptable(f)) break;
    toolkit::ExplainRefusal(RefusalReason(f));
    if (mode == kSeasonMode) toolkit::Tone(toolkit::kLowTone);
  }
  const std::string text = EnteredText(f);
  if (mode != kNumberMode) toolkit::Tone(toolkit::kHighTone);
  return text;
}

}  // namespace entry
