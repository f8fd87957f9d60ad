#include "shell/key_hints.h"

#include <string_view>

#include "shell/screen_context.h"
#include "store/championship.h"

namespace shell {

namespace {

// The arrows are the code page 437 characters 0x1B (left), 0x1A (right), 0x18
// (up) and 0x19 (down); a grave accent after a vowel marks it accented.

struct Hint {
  const char* topic;  // the help topic's key; "" where no topic is in force
  Question question;
  const char* text;
};

const Hint kHints[] = {
    {"", Question::Title, "1 Serie A   2 Serie B   ESC esci"},
    {"menu", Question::OfTopic, "0-9 scegli   \x1B \x1A stagione   \x18 \x19 serie   ESC esce dal programma   F1 aiuto"},
    {"classifica", Question::OfTopic, "\x1B \x1A stagione   \x18 \x19 serie   0-9 menu   ESC esce dal programma   F1 aiuto"},
    {"statistiche", Question::OfTopic, "\x1B \x1A stagione   \x18 \x19 serie   0-9 menu   ESC esce dal programma   F1 aiuto"},
    {"calendom", Question::OfTopic, "numero della giornata   INVIO mostra   ESC torna al menu   F1 aiuto"},
    {"calendario", Question::OfTopic, "\x1B \x1A \x18 \x19 giornate   0-9 menu   ESC esce dal programma   F1 aiuto"},
    {"grafdom", Question::OfTopic, "quante squadre, da 1 a 8   INVIO conferma   ESC torna al menu   F1 aiuto"},
    {"grafdom", Question::GraphKind, "1 totale punti   2 reti segnate   3 reti subite   ESC torna al menu"},
    {"grafici", Question::OfTopic, "0-9 menu   ESC esce dal programma   F1 aiuto"},
    {"aggiordom", Question::OfTopic, "giornata da aggiornare   INVIO conferma   ESC torna al menu   F1 aiuto"},
    {"correzdom", Question::OfTopic, "giornata da correggere   INVIO conferma   ESC torna al menu   F1 aiuto"},
    {"insertdom", Question::OfTopic, "S inserisci la giornata   N o ESC torna al menu   F1 aiuto"},
    {"partita", Question::OfTopic, "CASA-OSPITE   TAB completa   INVIO conferma   ESC torna al menu   F1 aiuto"},
    {"punteggio", Question::OfTopic, "risultato 2-1 o N-D   INVIO conferma   ESC torna al menu   F1 aiuto"},
    {"penalizza", Question::OfTopic, "S o ESC esce   N penalizza una squadra   F1 aiuto"},
    {"penalizza", Question::Number, "numero, 0 esce   INVIO conferma   ESC torna al menu   F1 aiuto"},
    {"newyeardom", Question::OfTopic, "stagione come 2026-2027   INVIO conferma   ESC torna al menu   F1 aiuto"},
    {"newyear", Question::OfTopic, "nome, al piu` 11 lettere   INVIO conferma   ESC torna al menu   F1 aiuto"},
    {"newyear", Question::Confirmation, "S crea il campionato   N correggi una squadra   ESC torna al menu"},
    {"newyear", Question::Number, "squadra da correggere   INVIO conferma   ESC torna al menu   F1 aiuto"},
    {"", Question::Confirmation, "S registra la giornata   N correggi una partita   ESC torna al menu"},
    {"", Question::NextMatchday, "S inserisci la giornata successiva   N torna al menu"},
    {"", Question::Number, "numero della partita da correggere   INVIO conferma   ESC torna al menu"},
};

// The key of the help topic in force, as the help window names it; "" for none.
std::string_view TopicInForce() {
  const ScreenContext& s = screenContext;
  struct Flag {
    bool ScreenContext::*flag;
    const char* topic;
  };
  static constexpr Flag kFlags[] = {
      {&ScreenContext::MenuActive, "menu"},
      {&ScreenContext::StandingsActive, "classifica"},
      {&ScreenContext::StatisticsActive, "statistiche"},
      {&ScreenContext::CalendarViewPrompt, "calendom"},
      {&ScreenContext::CalendarViewActive, "calendario"},
      {&ScreenContext::GraphsPrompt, "grafdom"},
      {&ScreenContext::GraphsActive, "grafici"},
      {&ScreenContext::UpdatePrompt, "aggiordom"},
      {&ScreenContext::CorrectionPrompt, "correzdom"},
      {&ScreenContext::CalendarEntryPrompt, "insertdom"},
      {&ScreenContext::MatchField, "partita"},
      {&ScreenContext::ScoreField, "punteggio"},
      {&ScreenContext::PenaltiesActive, "penalizza"},
      {&ScreenContext::NewSeasonPrompt, "newyeardom"},
      {&ScreenContext::NewTeamsEntry, "newyear"},
  };
  // The which-match question opens over the matchday screen and has no topic of its own.
  if (s.MatchChoicePrompt) return "";
  for (const Flag& f : kFlags) {
    if (s.*f.flag) return f.topic;
  }
  return "";
}

// "A-R   la lettera della squadra": the letters of the club list.
std::string ClubLetterHint() {
  const char last = static_cast<char>('A' + store::championship.TeamCount - 1);
  return std::string("A-") + last + " lettera della squadra   ESC torna al menu   F1 aiuto";
}

}  // namespace

std::string KeysHint(Question question) {
  if (question == Question::ClubLetter) return ClubLetterHint();
  const std::string_view topic = TopicInForce();
  // A question within the topic's screen first, then the topic's own question.
  for (const Question q : {question, Question::OfTopic}) {
    for (const Hint& h : kHints) {
      if (h.topic == topic && h.question == q) return h.text;
    }
  }
  return "";
}

std::string HelpWindowHint() { return "ESC chiude l'aiuto"; }

}  // namespace shell
