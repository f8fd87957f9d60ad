#pragma once
// The field editor's host: keys through the extended-key reader, the
// championship's clubs, and what ESC tidies up before the main menu.

namespace shell {

// Installs the one host into the toolkit's field editor.
void InstallFieldHost();

}  // namespace shell
