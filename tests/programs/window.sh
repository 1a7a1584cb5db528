#!/usr/bin/env bash
# window.sh KIBBO KIBBO_STAGE: the real program in a real window, under Xvfb, driven by real clicks and keys.
# It shows a picture, sounds, follows a resize, saves as it goes and quits cleanly.
set -euo pipefail
kibbo=$1 stage=$2
work=$(mktemp -d)
touch "$work/stderr"
trap 'cat "$work/stderr"; kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

# eventually WHAT COMMAND...: tries again and again, since the machine may be slow.
eventually() {
  local what=$1 deadline=$((SECONDS + 90))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || { echo "gave up waiting for $what" && exit 1; }
    sleep 0.3
  done
}

# spot_of TARGET STEPS [OPTION...]: where the game's button is after the steps, in design pixels.
spot_of() {
  printf '%b\nuntil %s visible\nwait 2\nprint %s\n' "$2" "$1" "$1" >"$work/script.txt"
  "$stage" shot --out "$work/shot.png" --script "$work/script.txt" "${@:3}" | sed -n 's/.*goes to //p' | head -1
}

# click X Y [XDOTOOL COMMAND...]: at design pixels, given the window's present $scale (percent) and its $left and $top bars.
click() {
  xdotool mousemove --window "$window" $((left + $1 * scale / 100)) $((top + $2 * scale / 100)) \
    sleep 0.1 click 1 "${@:3}"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Kibbo$'); }
has_picture() { (($(od -An -v -w4 -tx4 "$work/Xvfb_screen0" | uniq | sort -u | wc -l) > 1000)); }
has_sounded() { [[ -n $(tr -d '\0\200' <"$work/sound.raw" | head -c 1 | od -An) ]]; }
is_saved() { grep -qs "key=\"numberLevel\" value=\"$1\"" "$work/data/kibbo/3Rezure_4_game.xml"; }

phone=(--layout phone --size 650x500)
play=$(spot_of play_btn '')
skip=$(spot_of btn_skip '' --entry 1)
leave=$(spot_of exit_btn 'wait 10\nkey back' "${phone[@]}")

Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>/dev/null &
eventually "the display" test -s "$work/display"
export DISPLAY=:$(<"$work/display")
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# SDL leaves its connection to D-Bus open on purpose.
echo leak:libdbus >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks:print_suppressions=0

XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw "$kibbo" --size 900x500 2>"$work/stderr" &
game=$!
eventually "the window" find_window
eventually "the menu" is_saved 1
eventually "a picture" has_picture
eventually "a sound" has_sounded

xdotool windowmove "$window" 0 0 windowsize --sync "$window" 975 1000
scale=150 left=0 top=125
play_and_skip() { is_saved 2 || { click $play && sleep 0.5 && click $skip && sleep 1.5 && is_saved 2; }; }
eventually "the second entry" play_and_skip

kill -TERM $game
wait $game
[[ ! -s $work/stderr ]]

# Without an audio device the game plays all the same. On a phone's menu the back key offers to leave.
SDL_AUDIODRIVER=none "$kibbo" --save-dir "$work/data/kibbo" "${phone[@]}" 2>"$work/stderr" &
game=$!
eventually "the second window" find_window
scale=100 left=0 top=0
back_and_leave() { ! kill -0 $game 2>/dev/null || { click 5 250 key Escape sleep 1 && click $leave sleep 1 && false; }; }
eventually "the game to leave" back_and_leave 2>/dev/null
wait $game
is_saved 2
