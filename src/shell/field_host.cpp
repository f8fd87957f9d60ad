#include "shell/field_host.h"

#include <array>
#include <string>
#include <vector>

#include "conversions/conversions.h"
#include "platform/keyboard.h"
#include "shell/extended_key.h"
#include "shell/main_menu.h"
#include "shell/screen_context.h"
#include "store/championship.h"
#include "store/season_code.h"
#include "store/store_operations.h"
#include "toolkit/field_editor.h"

namespace shell {

namespace {

using store::championship;

template <std::size_t N>
int Occurrences(const std::array<std::string, N>& texts, const std::string& text) {
  int n = 0;
  for (int k = 1; k <= championship.TeamCount; ++k) {
    if (texts[k] == text) ++n;
  }
  return n;
}

class ChampionshipFieldHost final : public toolkit::FieldHost {
 public:
  char ReadKey(toolkit::FieldMode mode) override {
    const Question question = mode == toolkit::FieldMode::Number ? Question::Number : Question::OfTopic;
    while (shell::ReadKey(question) == platform::keys::kExtended) ReadExtendedKey();
    return static_cast<char>(screenContext.Key);
  }

  // ESC: the screen in use is abandoned. What it had open is closed, penalties
  // already typed are kept, and the season in use is put back.
  [[noreturn]] void Abandon() override {
    store::Championship& c = championship;
    screenContext.NextDayChain = false;
    c.SeasonCode = conversions::LeftStr(c.SeasonLabel, 2) + conversions::RightStr(c.SeasonLabel, 2);
    if (screenContext.MatchChoicePrompt) {
      store::CloseFixturesFile();
      screenContext.MatchChoicePrompt = false;
    }
    if (TopicIs(HelpTopic::MatchField)) store::CloseFixturesFile();
    if (TopicIs(HelpTopic::ScoreField)) store::CloseFixturesFile();
    if (TopicIs(HelpTopic::Penalties) && screenContext.PenaltiesChanged) {
      store::SaveStandings();
      store::LoadStandings();
      EndTopic(HelpTopic::Penalties);
    }
    ShowMainMenu();
  }

  bool IsClub(const std::string& name) const override {
    for (int k = 1; k <= championship.TeamCount; ++k) {
      if (championship.TeamNames[k] == name) return true;
    }
    return false;
  }

  bool BeginsSomeClub(const std::string& text) const override {
    for (int k = 1; k <= championship.TeamCount; ++k) {
      if (championship.TeamNames[k].starts_with(text)) return true;
    }
    return false;
  }

  std::string& HomeClub() override { return championship.DayTeams[championship.CurrentMatch]; }
  std::string& AwayClub() override {
    return championship.DayTeams[championship.CurrentMatch + championship.MatchesPerDay];
  }
  int TimesInMatches(const std::string& club) const override { return Occurrences(championship.DayTeams, club); }

  std::vector<std::string> Clubs() const override {
    return {championship.TeamNames.begin() + 1, championship.TeamNames.begin() + 1 + championship.TeamCount};
  }

  std::vector<std::string> PlacedClubs() const override {
    const store::Championship& c = championship;
    std::vector<std::string> placed;
    for (int k = 1; k <= 2 * c.MatchesPerDay; ++k) {
      if (k != c.CurrentMatch + c.MatchesPerDay) placed.push_back(c.DayTeams[k]);
    }
    return placed;
  }

  std::string& NewName() override { return championship.NewTeamNames[championship.CurrentTeam]; }
  int TimesInNewNames(const std::string& name) const override { return Occurrences(championship.NewTeamNames, name); }

  bool SeasonNameable(int firstYear) const override {
    return store::SeasonYearNameable(firstYear, store::TodaysSeasonYear());
  }
};

ChampionshipFieldHost fieldHost;

}  // namespace

void InstallFieldHost() { toolkit::InstallFieldHost(fieldHost); }

}  // namespace shell
