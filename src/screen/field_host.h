#pragma once
// The field editor's host as the screens give it: keys through the screens' key
// reader, the clubs of the season in use, and ESC leaving the screen in use for
// the menu once its record has kept what it keeps. A screen whose fields type
// matches or new names overrides those parts with its own state.

#include <string>
#include <vector>

#include "screen/screen_context.h"
#include "store/season.h"
#include "toolkit/field_editor.h"

namespace screen {

class SeasonFieldHost : public toolkit::FieldHost {
 public:
  SeasonFieldHost(const store::Season& season, ScreenContext& context) : season_(season), context_(context) {}
  virtual ~SeasonFieldHost() = default;

  char ReadKey(toolkit::FieldMode mode) override;
  [[noreturn]] void Abandon() override;
  bool IsClub(const std::string& name) const override;
  bool BeginsSomeClub(const std::string& text) const override;
  std::vector<std::string> Clubs() const override;
  bool SeasonNameable(int firstYear) const override;

  // No match and no new name is typed here.
  std::string& HomeClub() override { return unused_; }
  std::string& AwayClub() override { return unused_; }
  int TimesInMatches(const std::string&) const override { return 0; }
  std::vector<std::string> PlacedClubs() const override { return {}; }
  std::string& NewName() override { return unused_; }
  int TimesInNewNames(const std::string&) const override { return 0; }

 protected:
  const store::Season& season_;
  ScreenContext& context_;

 private:
  std::string unused_;
};

// A field of the screen in use, with the host of the season's clubs.
std::string Field(const store::Season& season, ScreenContext& context, int column, int row, toolkit::FieldMode mode);

}  // namespace screen
