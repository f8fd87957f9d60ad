#pragma once
// Tab in a club field: what the typed beginning of a club name completes to.

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

struct ClubCompletion {
  // The typed beginning, lengthened as far as every fitting club agrees; the
  // whole name when one club fits; the typed text itself when none does.
  std::string text;
  // The clubs that begin with the typed text and are not used yet, in the championship's order.
  std::vector<std::string> fitting;
};

// clubs: the clubs of the championship; used: those already placed in the
// matchday, which a completion never offers. Empty names in either are ignored.
ClubCompletion CompleteClub(std::string_view typed, const std::vector<std::string>& clubs,
                            const std::vector<std::string>& used);

}  // namespace toolkit
