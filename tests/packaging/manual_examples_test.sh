#!/usr/bin/env bash
# Every example of the manual page's EXAMPLES runs as written: each block is taken
# from the page, its roff escapes undone, and run by bash in a scratch folder of its
# own (also its HOME), with the built program first on PATH. An example that names
# a file it reads gets that file first; the one that starts the terminal display
# runs in a pseudo-terminal of 80 x 25, where "1" starts the program and ESC on the
# menu ends it. Each must end with status 0, tell nothing on standard error (no key
# refused), and leave what it says it makes.
#
#   manual_examples_test.sh PAGE BINARY SOURCE_DIR
set -euo pipefail
page=$1
binary=$2
source_dir=$3
data=$source_dir/tests/data/openfootball-italy
status=0
fail() { echo "FAIL: example $number: $*"; status=1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
ln -s "$binary" "$scratch/bin/tabellon"

# The examples, one file each, as a reader copies them from the page.
sed -n '/^\.SH EXAMPLES/,/^\.SH /p' "$page" | awk -v dir="$scratch" '
  /^\.EE/ { inside = 0; next }
  inside { print > (dir "/example" count ".sh"); next }
  /^\.EX/ { inside = 1; ++count }'
sed -i -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' -e 's/\\e/\\/g' "$scratch"/example*.sh
count=$(ls "$scratch"/example*.sh | wc -l)
[ "$count" -ge 5 ] || { echo "FAIL: $count examples found in the page"; exit 1; }

for script in "$scratch"/example*.sh; do
  number=${script##*/example}
  number=${number%.sh}
  home=$scratch/home$number
  mkdir "$home"
  example=$(cat "$script")
  # What an example reads: the season files it names.
  if grep -q 'import it.1.txt' <<<"$example"; then cp "$data/2024-25_1-seriea.txt" "$home/it.1.txt"; fi
  if grep -q 'export site' <<<"$example"; then
    (cd "$home" && "$binary" import "$data/2024-25_1-seriea.txt" >/dev/null)
  fi
  if grep -q -- '--serie B --season 2024-2025' <<<"$example"; then
    (cd "$home" && "$binary" import "$data/2024-25_2-serieb.txt" >/dev/null)
  fi
  run() { cd "$home" && env HOME="$home" PATH="$scratch/bin:$PATH" bash -e "$script"; }
  said=0
  if grep -q -E '&& tabellon$' <<<"$example"; then
    # The terminal display: keys typed into a pseudo-terminal, with pauses for the
    # program to draw (script(1) ends once the program has).
    { sleep 3; printf '1'; sleep 3; printf '\033'; sleep 3; } |
      env HOME="$home" PATH="$scratch/bin:$PATH" TERM=xterm-256color \
        script -q -e -c "stty cols 80 rows 25; cd '$home' && bash -e '$script'" /dev/null \
        >"$home/.out" 2>"$home/.err" || said=$?
    [ -f "$home/calcio/.tabellon.lock" ] && ls "$home/calcio"/CLAS*.A >/dev/null 2>&1 ||
      fail "no championship was made in ~/calcio: $(ls -A "$home/calcio" 2>&1 | tr '\n' ' ')"
  else
    (run) >"$home/.out" 2>"$home/.err" || said=$?
  fi
  [ $said = 0 ] || fail "status $said: $(head -c 600 "$home/.err")"
  [ ! -s "$home/.err" ] || fail "standard error: $(head -c 600 "$home/.err")"
  out=$(cat "$home/.out")
  case $example in
    *'"1" "1"'*)
      grep -q 'CLASSIFICA DEL CAMPIONATO' <<<"$out" || fail "no standings printed" ;;
    *'cat > keys'*)
      grep -q -E '│ CAGLIARI +│  3 │  1 │' <<<"$out" || fail "the standings after matchday 1 are not printed"
      [ -n "$(ls "$home/shots" 2>/dev/null)" ] || fail "no screens in shots" ;;
    *'export site'*)
      [ -f "$home/sito/index.html" ] || fail "no site in sito"
      grep -q -E '^ +1  NAPOLI +44 +19 ' <<<"$out" || fail "no table after matchday 19" ;;
    *'--format html'*)
      grep -q '<html' "$home/seriea.html" 2>/dev/null || fail "no web page seriea.html" ;;
    *'--format md'*)
      grep -q -E '^\| 1 \| SASSUOLO \| 82 \|' <<<"$out" || fail "no Markdown standings of Serie B 2024/25" ;;
  esac
done
[ $status = 0 ] && echo "manual examples: $count ok"
exit $status
