// What Tab makes of a typed beginning in a club field.

#include "toolkit/club_completion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using toolkit::CompleteClub;

// Clubs of a Serie B where several names share long beginnings.
const std::vector<std::string> kClubs = {"REGGIANA", "REGGINA", "RAVENNA", "SALERNITANA", "SAMPDORIA",
                                         "TORINO",   "TREVISO", "VENEZIA", "VERONA",      "C.SANGRO"};

TEST(ClubCompletion, CompletesToTheOneClubOrTheSharedBeginning) {
  struct Case {
    const char* typed;
    std::vector<std::string> used;
    const char* text;
    std::vector<std::string> fitting;
  };
  const Case cases[] = {
      // One club fits: its whole name.
      {"TO", {}, "TORINO", {"TORINO"}},
      {"RA", {}, "RAVENNA", {"RAVENNA"}},
      {"C", {}, "C.SANGRO", {"C.SANGRO"}},
      // Several fit: as far as they agree, and no further.
      {"R", {}, "R", {"REGGIANA", "REGGINA", "RAVENNA"}},
      {"RE", {}, "REGGI", {"REGGIANA", "REGGINA"}},
      {"REGGI", {}, "REGGI", {"REGGIANA", "REGGINA"}},
      {"S", {}, "SA", {"SALERNITANA", "SAMPDORIA"}},
      {"V", {}, "VE", {"VENEZIA", "VERONA"}},
      // A club already in the matchday does not count: the other one is the completion.
      {"RE", {"REGGINA"}, "REGGIANA", {"REGGIANA"}},
      {"VE", {"VERONA", "TORINO"}, "VENEZIA", {"VENEZIA"}},
      {"T", {"TORINO"}, "TREVISO", {"TREVISO"}},
      // A whole name stays as it is.
      {"TORINO", {}, "TORINO", {"TORINO"}},
      // Nothing to complete: the typed text is left alone.
      {"X", {}, "X", {}},
      {"TORINOX", {}, "TORINOX", {}},
      {"TO", {"TORINO"}, "TO", {}},
      // Nothing typed: every free club fits, and they share no beginning.
      {"", {}, "", kClubs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed ") + c.typed);
    const toolkit::ClubCompletion completion = CompleteClub(c.typed, kClubs, c.used);
    EXPECT_EQ(completion.text, c.text);
    EXPECT_EQ(completion.fitting, c.fitting);
  }
}

TEST(ClubCompletion, IgnoresEmptyNamesAndClubsListedTwice) {
  // The arrays of the championship keep empty places beyond the club count.
  const std::vector<std::string> clubs = {"", "INTER", "INTER", "", "LAZIO"};
  EXPECT_EQ(CompleteClub("I", clubs, {""}).text, "INTER");
  EXPECT_EQ(CompleteClub("I", clubs, {""}).fitting, std::vector<std::string>{"INTER"});
  EXPECT_EQ(CompleteClub("", clubs, {"INTER"}).text, "LAZIO");
}

}  // namespace
