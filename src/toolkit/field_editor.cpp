#include "toolkit/field_editor.h"

#include "conversions/conversions.h"
#include "platform/keyboard.h"
#include "toolkit/screen_writer.h"
#include "toolkit/timing.h"

namespace toolkit {

namespace {

FieldHost* host = nullptr;

FieldHost& Host() { return *host; }

// The working state of one call.
struct Field {
  Field(int column, int row, FieldMode mode) : column(column), row(row), mode(mode) {}
  int column;
  int row;
  FieldMode mode;
  std::string buffer;   // the part being typed (after the separator, once it is typed, in match and season modes)
  int count = 0;        // cells typed so far, separator and first part included
  bool separator = false;
  std::string firstPart;   // season mode; match mode keeps it in the host's HomeClub()
  std::string secondPart;  // season mode
};

bool IsLetterClass(char key) { return (key >= 'A' && key <= 'Z') || key == '\'' || key == '.' || key == '`'; }
bool IsDigit(char key) { return key >= '0' && key <= '9'; }

int FieldWidth(FieldMode mode) {
  switch (mode) {
    case FieldMode::Match: return 24;
    case FieldMode::Season:
    case FieldMode::Name: return 12;
    default: return 4;
  }
}

void StartAttempt(Field& f) {
  f.buffer.clear();
  f.count = 0;
  f.separator = false;
  if (f.mode == FieldMode::Match) {
    Host().HomeClub().clear();
    Host().AwayClub().clear();
  }
  if (f.mode == FieldMode::Season) {
    f.firstPart.clear();
    f.secondPart.clear();
  }
  BlankRun(f.column, f.row, FieldWidth(f.mode) - 1);
}

void Accept(Field& f, char key) {
  f.buffer += key;
  WriteAt(f.column + f.count, f.row, std::string(1, key));
  ++f.count;
}

// The separator of match and season modes: the part typed so far is put aside.
void PassSeparator(Field& f, std::string& firstPart) {
  f.separator = true;
  firstPart = f.buffer;
  f.buffer.clear();
  ++f.count;
  WriteAt(f.column + f.count - 1, f.row, "-");
}

void OnLetter(Field& f, char key) {
  switch (f.mode) {
    case FieldMode::Match:
      if (Host().BeginsSomeClub(f.buffer + key)) Accept(f, key);
      break;
    case FieldMode::Score:
      if ((key == 'N' && f.count == 0) || (key == 'D' && f.buffer == "N-")) Accept(f, key);
      break;
    case FieldMode::Name:
      if (f.count <= 10) Accept(f, key);
      break;
    default: break;
  }
}

void OnDigit(Field& f, char key) {
  switch (f.mode) {
    case FieldMode::Score:
      if ((f.count == 0 || f.count == 2) && f.buffer != "N-") Accept(f, key);
      break;
    case FieldMode::Number:
      if (f.count <= 1) Accept(f, key);
      break;
    case FieldMode::Season:
      if (f.count <= 8 && f.count != 4) Accept(f, key);
      break;
    default: break;
  }
}

void OnSeparator(Field& f) {
  switch (f.mode) {
    case FieldMode::Match:
      if (!f.separator && Host().IsClub(f.buffer)) PassSeparator(f, Host().HomeClub());
      break;
    case FieldMode::Score:
      if (f.count == 1 && !f.separator) {
        Accept(f, '-');
        f.separator = true;
      }
      break;
    case FieldMode::Season:
      if (f.count == 4 && !f.separator) PassSeparator(f, f.firstPart);
      break;
    default: break;
  }
}

void OnBackspace(Field& f) {
  if (f.count == 0) return;
  if (!f.buffer.empty()) f.buffer.pop_back();
  --f.count;
  BlankRun(f.column + f.count, f.row, 1);
  if (f.mode == FieldMode::Match || f.mode == FieldMode::Season) {
    std::string& firstPart = f.mode == FieldMode::Match ? Host().HomeClub() : f.firstPart;
    // The separator itself was removed: typing goes on at the end of the first part.
    if (f.count <= static_cast<int>(firstPart.size())) {
      f.buffer = firstPart;
      firstPart.clear();
      f.separator = false;
    }
  }
  if (f.mode == FieldMode::Score && f.count <= 1) f.separator = false;
}

bool Acceptable(Field& f) {
  FieldHost& h = Host();
  switch (f.mode) {
    case FieldMode::Match:
      if (!h.HomeClub().empty() && h.IsClub(f.buffer)) h.AwayClub() = f.buffer;
      // A club already placed in another match, or playing itself, stands twice.
      return !h.HomeClub().empty() && !h.AwayClub().empty() && h.TimesInMatches(h.HomeClub()) < 2 &&
             h.TimesInMatches(h.AwayClub()) < 2;
    case FieldMode::Score: return f.count == 3;
    case FieldMode::Season:
      if (!f.firstPart.empty() && f.buffer != f.firstPart) f.secondPart = f.buffer;
      return !f.firstPart.empty() && !f.secondPart.empty() && f.count == 9 &&
             conversions::StrToInt(f.secondPart) == conversions::StrToInt(f.firstPart) + 1 &&
             // fidelity: a season whose code would be read back as another century is refused.
             h.SeasonNameable(conversions::StrToInt(f.firstPart));
    case FieldMode::Name:
      h.NewName() = f.buffer;
      return h.TimesInNewNames(f.buffer) < 2;
    default: return true;
  }
}

std::string EnteredText(const Field& f) {
  if (f.mode == FieldMode::Match) return Host().HomeClub() + "-" + Host().AwayClub();
  if (f.mode == FieldMode::Season) return f.firstPart + "-" + f.secondPart;
  return f.buffer;
}

// The next key for the field, in capitals.
char ReadFieldKey() { return conversions::UpperKey(Host().ReadKey()); }

}  // namespace

void InstallFieldHost(FieldHost& installed) { host = &installed; }

std::string FieldEditor(int column, int row, FieldMode mode) {
  Field f(column, row, mode);
  for (;;) {
    StartAttempt(f);
    for (;;) {
      WriteAt(f.column + f.count, f.row, std::string(1, kFullBlock));
      const char key = ReadFieldKey();
      if (key == platform::keys::kEscape) Host().Abandon();
      if (key == platform::keys::kEnter) break;
      if (key == platform::keys::kBackspace) OnBackspace(f);
      else if (IsLetterClass(key)) OnLetter(f, key);
      else if (IsDigit(key)) OnDigit(f, key);
      else if (key == '-') OnSeparator(f);
    }
    BlankRun(f.column + f.count, f.row, 1);
    if (Acceptable(f)) break;
    if (mode == FieldMode::Season) Tone(kLowTone);
  }
  const std::string text = EnteredText(f);
  if (mode != FieldMode::Number) Tone(kHighTone);
  return text;
}

}  // namespace toolkit
