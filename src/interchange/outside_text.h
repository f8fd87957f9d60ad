#pragma once
// The text of an outside file: its encoding made UTF-8, cut into lines, and the
// small string steps every reader of such files needs.

#include <string>
#include <string_view>
#include <vector>

namespace interchange {

// UTF-8 without a byte-order mark; a file that is not valid UTF-8 is taken as Latin-1
// (football-data publishes both).
std::string AsUtf8(std::string_view bytes);
// The same text without a copy where the file is UTF-8 already: a view into bytes,
// or into converted when the file had to be converted (both must outlive the view).
std::string_view Utf8View(std::string_view bytes, std::string& converted);
// The lines without their end (\n, \r\n or \r).
std::vector<std::string> SplitLines(std::string_view text);
// The same lines, as views into the text (which must outlive them).
std::vector<std::string_view> LineViews(std::string_view text);
std::string Trim(std::string_view text);
// Letters with accents as their plain letter, in capitals; anything that is not a
// letter or a digit becomes a blank ("FC Südtirol" gives "FC SUDTIROL").
std::string FoldToAscii(std::string_view utf8);
// The words of a text between runs of blanks.
std::vector<std::string> Words(std::string_view text);
// What is shown of a text from a file inside a message: its characters, with controls (C0, C1, and
// those that turn the direction of the text) as '?', at most 60 bytes.
std::string Shown(std::string_view text);
// A file in UTF-16 (with a byte order mark, or ASCII text with a zero byte beside each
// character), which is not read: it is told apart so that the message can say so.
bool LooksLikeUtf16(std::string_view bytes);

}  // namespace interchange
