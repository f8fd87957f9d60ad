#!/usr/bin/env bash
# The installed desktop entry, started the way a desktop starts it (gio launch,
# which follows the desktop entry rules for Exec), runs the installed program
# in its window with ~/Tabellon as its folder, made when missing, also for a
# home folder whose name the shell would otherwise split or expand.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/usr
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
home="$work/casa \$USER \"x\""
mkdir "$home"
entry=$prefix/share/applications/tabellon.desktop

# The program started from the entry: the installed binary running with
# ~/Tabellon as its folder (the shell of the entry becomes it by exec).
launch() {
  HOME=$home PATH=$prefix/bin:$PATH gio launch "$entry"
  for _ in $(seq 150); do
    for p in /proc/[0-9]*; do
      if [ "$(readlink "$p/cwd" 2>/dev/null)" = "$home/Tabellon" ] &&
         [ "$(readlink "$p/exe" 2>/dev/null)" = "$prefix/bin/tabellon" ]; then
        pid=${p#/proc/}
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}
ended() { [ ! -e "/proc/$pid" ] || [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = Z ]; }
check() {
  launch || { echo "FAIL: the installed program did not start in $home/Tabellon ($1)"; exit 1; }
  args=$(tr '\0' ' ' <"/proc/$pid/cmdline")
  [ "$args" = "tabellon --display=window " ] || { echo "FAIL: started as '$args' ($1)"; exit 1; }
  kill "$pid"
  for _ in $(seq 100); do ended && break; sleep 0.1; done
  pid=
}
check "no data folder yet"
[ -d "$home/Tabellon" ] || { echo "FAIL: ~/Tabellon was not made"; exit 1; }
echo kept >"$home/Tabellon/note.txt"
check "the data folder already there"
[ "$(cat "$home/Tabellon/note.txt")" = kept ] || { echo "FAIL: the data folder was not kept"; exit 1; }
echo "desktop entry: ok"
