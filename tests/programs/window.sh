#!/usr/bin/env bash
# window.sh KIBBO KIBBO_STAGE: the real program in a real window, under Xvfb, driven by real clicks and keys.
# It shows a picture, sounds, follows a resize, saves as it goes and quits cleanly.
set -euo pipefail
kibbo=$1 stage=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

# eventually WHAT COMMAND...: tries again and again, since the machine may be slow.
eventually() {
  local what=$1 deadline=$((SECONDS + 90))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || { echo "gave up waiting for $what" && cat "$work/stderr" && exit 1; }
    sleep 0.3
  done
}

# spot_of TARGET [OPTION...]: where the game's button is, in design pixels.
spot_of() {
  printf 'until %s visible\nwait 2\nprint %s\n' "$1" "$1" >"$work/script.txt"
  "$stage" shot --out "$work/shot.png" --script "$work/script.txt" "${@:2}" | sed -n 's/.*goes to //p' | head -1
}

# click X Y: at design pixels, given the window's present $scale (percent) and its $left and $top bars.
click() {
  xdotool mousemove --window "$window" $((left + $1 * scale / 100)) $((top + $2 * scale / 100)) sleep 0.1 click 1
}

find_window() { window=$(xdotool search --onlyvisible --name '^Kibbo$'); }
has_picture() { (($(od -An -v -w4 -tx4 "$work/Xvfb_screen0" | uniq | sort -u | wc -l) > 1000)); }
has_sounded() { [[ -n $(tr -d '\0\200' <"$work/sound.raw" | head -c 1 | od -An) ]]; }
is_saved() { grep -qs "key=\"numberLevel\" value=\"$1\"" "$work/data/kibbo/3Rezure_4_game.xml"; }

play=$(spot_of play_btn)
skip=$(spot_of btn_skip --entry 1)

touch "$work/stderr"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>/dev/null &
eventually "the display" test -s "$work/display"
export DISPLAY=:$(<"$work/display")
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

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
[[ ! -s $work/stderr ]] || { cat "$work/stderr" && exit 1; }

# Without an audio device the game plays all the same.
SDL_AUDIODRIVER=none "$kibbo" --save-dir "$work/data/kibbo" --layout phone 2>"$work/stderr" &
game=$!
eventually "the second window" find_window
eventually "its picture" has_picture
kill -TERM $game
wait $game
is_saved 2
