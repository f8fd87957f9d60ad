#pragma once
// The style sheet every exported page carries inline, and the small script of the
// season page (the matchday control, picking clubs' lines, head-to-head). Nothing
// in them fetches anything; a page reads whole without the script.

namespace interchange {

extern const char* const kPageStyle;
extern const char* const kSeasonScript;

}  // namespace interchange
