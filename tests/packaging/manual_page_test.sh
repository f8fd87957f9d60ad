#!/usr/bin/env bash
# The manual page is clean for both formatters people read it with, and it
# names every option the program prints in --help, every setting the program
# reads, and every token of the key-script language.
set -euo pipefail
page=$1
binary=$2
source_dir=$3
status=0
fail() { echo "FAIL: $*"; status=1; }

lint=$(mandoc -T lint "$page" 2>&1) || fail "mandoc -T lint: $lint"
groff=$(man --warnings -l "$page" 2>&1 >/dev/null) || true
[ -z "$groff" ] || fail "man --warnings: $groff"

# The page as it reads, without the overstrikes of bold and underline.
text=$(mandoc -T ascii "$page" | sed 's/.\x08//g')
grep -q 'tabellon import FILE' <<<"$text" || fail "the synopsis lacks the import command"
grep -q 'tabellon export standings' <<<"$text" || fail "the synopsis lacks the export command"

# The options of the program and, where the build has them, of its commands.
options=$("$binary" --help)
if command_help=$("$binary" import --help 2>/dev/null); then options+=$'\n'$command_help; fi
for option in $(grep -o -E -- '--[a-z][a-z-]*' <<<"$options" | sort -u); do
  grep -q -E -e "$option([^a-z-]|$)" <<<"$text" || fail "the option $option of --help is not in the page"
done
for setting in $(grep -rhoE 'Setting\("[A-Z_]+"\)' "$source_dir/src" | sed -E 's/Setting\("([A-Z_]+)"\)/\1/' | sort -u); do
  sed -n '/^ENVIRONMENT/,/^FILES/p' <<<"$text" | grep -q -w -e "$setting" ||
    fail "the setting $setting is not under ENVIRONMENT"
done
for token in $(grep -oE 'token( ==|\.starts_with\() *"[A-Z0-9]+:?"' "$source_dir/src/platform/headless/key_script.cpp" |
               grep -oE '"[A-Z0-9]+:?"' | tr -d '"'); do
  sed -n '/^KEY SCRIPTS/,/^ENVIRONMENT/p' <<<"$text" | grep -q -e "$token" ||
    fail "the key-script token $token is not under KEY SCRIPTS"
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS KEYS ENVIRONMENT FILES 'EXIT STATUS' EXAMPLES; do
  grep -q -x -e "$section" <<<"$text" || fail "no section $section"
done
[ $status = 0 ] && echo "manual page: ok"
exit $status
