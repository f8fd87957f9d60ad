#pragma once
// The one-line input field of every entry and report screen. It takes, key by
// key, only what can still become a valid entry, checks the whole entry at
// Enter and wipes a refused one for typing again.

#include <string>
#include <vector>

namespace toolkit {

enum class FieldMode {
  // A pairing "HOME-AWAY" of two clubs, kept in the host's HomeClub() and AwayClub().
  Match,
  // A result: digit, "-", digit; or "N-D".
  Score,
  // A result as Score, or nothing (Enter on an empty field): a match not played yet.
  ScoreOrNothing,
  // At most two digits, possibly none; returned without a tone.
  Number,
  // A season "YYYY-YYYY", the second year the first plus one.
  Season,
  // A club name of at most 11 characters, kept in the host's NewName(), unique there.
  Name,
};

// What a field needs from the program around it: its keys, what ESC does, and
// the championship's clubs that matches and new names are checked against and
// kept in. The screen that opens a field gives its host.
class FieldHost {
 public:
  // The next key for a field of that mode; extended keys (F1: help) are dealt
  // with before it comes back.
  virtual char ReadKey(FieldMode mode) = 0;
  // ESC: the screen in use is left, with what it had open tidied up.
  [[noreturn]] virtual void Abandon() = 0;
  virtual bool IsClub(const std::string& name) const = 0;
  virtual bool BeginsSomeClub(const std::string& text) const = 0;
  // The two clubs of the match being typed.
  virtual std::string& HomeClub() = 0;
  virtual std::string& AwayClub() = 0;
  // How many times a club stands in the matches of the day.
  virtual int TimesInMatches(const std::string& club) const = 0;
  // The clubs of the championship, and those Tab does not offer for the club being
  // typed: the clubs of the other matches of the day and the home club of this one.
  virtual std::vector<std::string> Clubs() const = 0;
  virtual std::vector<std::string> PlacedClubs() const = 0;
  // The club name being typed, and how many times a name stands among the new names.
  virtual std::string& NewName() = 0;
  virtual int TimesInNewNames(const std::string& name) const = 0;
  // Whether a season starting in that year can be named by its season code today.
  virtual bool SeasonNameable(int firstYear) const = 0;

 protected:
  ~FieldHost() = default;
};

// The field starts at (column, row). Returns only with an accepted entry; ESC
// goes to the host's Abandon(), so it never comes back to the caller.
std::string FieldEditor(FieldHost& host, int column, int row, FieldMode mode);

}  // namespace toolkit
