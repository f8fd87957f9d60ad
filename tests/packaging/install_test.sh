#!/usr/bin/env bash
# `cmake --install` puts every file where a Debian system looks for it, and the
# installed program runs from there, in a folder of its own, with nothing of
# the build folder around it.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
status=0
fail() { echo "FAIL: $*"; status=1; }

expected="bin/tabellon
share/applications/tabellon.desktop
share/doc/tabellon/README.md
share/doc/tabellon/changelog.gz
share/doc/tabellon/copyright
share/doc/tabellon/docs/fidelity.md
share/doc/tabellon/docs/images/club-page.png
share/doc/tabellon/docs/images/graph.png
share/doc/tabellon/docs/images/graph_help.png
share/doc/tabellon/docs/images/season-dark.png
share/doc/tabellon/docs/images/season-phone.png
share/doc/tabellon/docs/images/season-wide.png
share/doc/tabellon/docs/images/terminal-graph-160x50.png
share/doc/tabellon/docs/images/terminal-graph.png
share/doc/tabellon/docs/images/terminal-title.png
share/doc/tabellon/docs/images/title.png
share/doc/tabellon/docs/reliability.md
share/icons/hicolor/scalable/apps/tabellon.svg
share/lintian/overrides/tabellon
share/man/man1/tabellon.1.gz"
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed") || true)"

[ -x "$prefix/bin/tabellon" ] || fail "the program is not executable"
desktop-file-validate "$prefix/share/applications/tabellon.desktop" || fail "the desktop entry is not valid"
[ "$(man -M "$prefix/share/man" -w tabellon)" = "$prefix/share/man/man1/tabellon.1.gz" ] || fail "man does not find the page"
gzip -dc "$prefix/share/man/man1/tabellon.1.gz" | cmp -s - "$(dirname "$0")/../../docs/tabellon.1" ||
  fail "the installed manual page is not docs/tabellon.1"
# The doc folder README's pictures are where its links say.
for link in $(grep -oE '\]\((docs/[^)]+)\)' "$prefix/share/doc/tabellon/README.md" | sed -E 's/^\]\(|\)$//g'); do
  [ -e "$prefix/share/doc/tabellon/$link" ] || fail "the README links $link, which is not installed"
done

# The installed program in an empty folder of its own: a first start there
# makes the championship files, the standings come up, and nothing is read
# from the build folder (the fonts come from the system).
mkdir "$work/data"
version=$(cd "$work/data" && "$prefix/bin/tabellon" --version)
[ "$version" = "tabellon $(sed -nE 's/^project\(tabellon VERSION ([0-9.]+).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] ||
  fail "--version says '$version'"
screen=$(cd "$work/data" && echo '"1" "1"' | "$prefix/bin/tabellon" --display=headless --keys - --clock=1998-09-13T10:00:00)
grep -q 'CLASSIFICA DEL CAMPIONATO' <<<"$screen" || fail "the installed program did not show the standings:
$screen"
[ -f "$work/data/CLAS9899.A" ] && [ -f "$work/data/GARE9899.B" ] || fail "no championship files in the program's folder"
[ $status = 0 ] && echo "cmake --install: ok"
exit $status
