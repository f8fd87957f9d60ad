#pragma once
// One change of a season's files: the matchday records a screen wrote into its
// fixtures, the standings, or both, written out together. Every file of the
// change goes to its temporary and is flushed before any replaces its old one,
// so that a crash or a full disk never leaves new results beside the old table.

#include <string>

#include "store/fixtures.h"
#include "store/season.h"

namespace store {

class Change {
 public:
  // place names the operation in error reports ("SaveStandings").
  explicit Change(std::string place) : place_(std::move(place)) {}

  // The records written into the fixtures go with the change; the fixtures are
  // closed by it and not to be used after.
  Change& WithFixtures(Fixtures& fixtures);
  // The season's table goes with the change, ordered by points, most first (clubs
  // of equal points keep their order); the season keeps its own order.
  Change& WithStandings(const Season& season);
  // Writes everything as one change.
  void Commit();

 private:
  std::string place_;
  Fixtures* fixtures_ = nullptr;
  const Season* standings_ = nullptr;
};

}  // namespace store
