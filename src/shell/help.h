#pragma once
// The help window: F1 opens it over the screen in use, ESC closes it and the
// covered part of the screen is drawn again from the program's state.

#include <string>

#include "shell/screen_context.h"

namespace shell {

// The screens whose covered part RepaintUnderHelp draws again.
enum class RepaintKind {
  GraphsClubChoice,  // the graph's club questions, up to the one asked
  MatchList,         // the matches of the matchday typed so far
  NewTeamNames,      // the names of the new championship typed so far
  PenaltiesList,     // the clubs with their penalties
  StandingsTable,    // the rules and figures of the standings
  MainMenu,          // the menu lines
  Statistics,        // the statistics' bands and boxes
};

void OpenHelp();
// Shows the topic in use (screenContext.Topic) and puts back what the window covered.
void HelpDispatcher();
void ShowHelpTopic(const std::string& topic);
// The key of a topic in the help texts ("menu", "classifica" ...); "" for none.
const char* HelpTopicKey(HelpTopic topic);
// Draws again the part of the screen of that kind the window covered; count is
// one past the last entry on the screen.
void RepaintUnderHelp(int count, RepaintKind kind);

}  // namespace shell
