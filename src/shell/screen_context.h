#pragma once
// What every screen says about itself: the help topic of the screen or question
// in use, a key handed to the menu, and three more pieces of state of the entry
// screens.

#include <cstdint>

namespace shell {

// The topic the help window shows on F1: one at a time, or none.
enum class HelpTopic {
  None,
  Menu,                 // "menu"
  Standings,            // "classifica"
  Statistics,           // "statistiche"
  CalendarViewPrompt,   // "calendom"
  CalendarView,         // "calendario"
  GraphsPrompt,         // "grafdom"
  Graphs,               // "grafici"
  UpdatePrompt,         // "aggiordom"
  CorrectionPrompt,     // "correzdom"
  CalendarEntryPrompt,  // "insertdom"
  MatchField,           // "partita"
  ScoreField,           // "punteggio"
  Penalties,            // "penalizza"
  NewSeasonPrompt,      // "newyeardom"
  NewTeamsEntry,        // "newyear"
};

struct ScreenContext {
  HelpTopic Topic = HelpTopic::None;
  // A screen left with a digit in Key for the menu's loop to start (the
  // calendar page, the graph): the loop reads no key of its own first.
  bool KeyHandedToMenu = false;
  // Entry-screen state.
  bool MatchChoicePrompt = false;
  bool NextDayChain = false;
  bool PenaltiesChanged = false;

  // The last key read.
  uint8_t Key = 0;
};

extern ScreenContext screenContext;

// The screen or question now in use; its topic replaces the one before.
void ActivateTopic(HelpTopic topic);
// Leaves no topic when `topic` is the one in use (a field or a question ends).
void EndTopic(HelpTopic topic);
bool TopicIs(HelpTopic topic);
void ResetScreenContext();

}  // namespace shell
