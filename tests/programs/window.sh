#!/usr/bin/env bash
# window.sh KIBBO KIBBO_STAGE: the real program in a real window, under Xvfb, driven by real clicks and keys.
# Each screen on the way must look as kibbo-stage draws it.
set -euo pipefail
kibbo=$1 stage=$2
here=$(dirname "$0")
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

# rehearse NAME STEPS BUTTON...: with the present $options, keeps the picture after the steps, and in $spot where the
# buttons are then, in design pixels.
declare -A spot
rehearse() {
  local name=$1 button places
  printf '%b\nwait 2\n' "$2" >"$work/script.txt"
  shift 2
  printf 'print %s[1]\n' "$@" >>"$work/script.txt"
  places=$("$stage" shot --out "$work/$name.png" --script "$work/script.txt" "${options[@]}" | sed -n 's/.*goes to //p')
  for button; do read -r "spot[$name.$button]"; done <<<"$places"
}

# open_window [OPTION...]: starts the game with the present $options, in the upper left corner and with the focus.
open_window() {
  "$kibbo" "${options[@]}" "$@" 2>"$work/stderr" &
  game=$!
  eventually "the window" find_window
  xdotool windowmove "$window" 0 0 windowfocus "$window"
}
find_window() { window=$(xdotool search --onlyvisible --name '^Kibbo$'); }

close_window() {
  kill -TERM $game
  wait $game
  [[ ! -s $work/stderr ]]
  rm "$work"/*.png
}

# click PICTURE.BUTTON, given the window's present $scale (percent) and its $top bar.
click() {
  local x y
  read -r x y <<<"${spot[$1]}"
  xdotool mousemove --window "$window" $((x * scale / 100)) $((top + y * scale / 100)) sleep 0.1 click 1
}

shows() { [[ $(node "$here/nearest_picture.mjs" "$work/Xvfb_screen0" "$work"/*.png) == "$1" ]]; }
# go PICTURE.BUTTON NEXT: a level takes no click while it fades in, so the click is repeated until it leads on.
go() { eventually "$2 after $1" leads_on "$@"; }
leads_on() { shows "$2" || { shows "${1%%.*}" && click "$1" && sleep 1 && false; }; }

is_silent() { [[ -z $(tail -c 200000 "$work/sound.raw" | tr -d '\0\200' | head -c 1 | od -An) ]]; }
sounds() { ! is_silent; }
is_saved() { grep -qs "key=\"$1\" value=\"$2\"" "$work/data/kibbo/3Rezure_4_game.xml"; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
eventually "the display" test -s "$work/display"
export DISPLAY=:$(<"$work/display")
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw

# SDL leaves its connection to D-Bus open on purpose.
echo leak:libdbus >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks:print_suppressions=0

# Links go to this stand-in for the desktop's browser. A shell would make something else of the address.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >%s/opened\n' "$work" >"$work/xdg-open"
chmod +x "$work/xdg-open"
PATH=$work:$PATH
link='https://sponsor.example/a b;$(id)|cat'

echo "Through every screen, in a window that was resized"
# This branding waits for Play, so that the loading screen stays.
echo "<settings><primarySponsorHome>$link</primarySponsorHome>
  <siteBranding><sponsor>Qorta</sponsor><logo>CustomBrandingMC</logo></siteBranding></settings>" >"$work/settings.xml"
options=(--settings "$work/settings.xml" --size 780x700)
menu='click button_play2\nuntil screen = menu'
level="$menu\nclick play_btn\nclick btn_skip\nuntil entry = 2"
rehearse loading 'until button_play2 visible' button_play2
rehearse menu "$menu" play_btn credits_btn CustomBrandingMC
rehearse credits "$menu\nclick credits_btn" close_btn
rehearse comic "$menu\nclick play_btn" btn_skip
rehearse level "$level" pause_btn
rehearse pause "$level\nclick pause_btn" close_btn btnMusic
rehearse map "$level\nkey escape" close_btn current_mc

options=(--settings "$work/settings.xml")
open_window --size 900x500
xdotool windowsize --sync "$window" 780 700
scale=120 top=50
go loading.button_play2 menu
eventually "the menu's music" sounds
click menu.CustomBrandingMC
eventually "the sponsor's link" test -s "$work/opened"
[[ $(<"$work/opened") == "$link" ]]
go menu.credits_btn credits
go credits.close_btn menu
click menu.play_btn
skip_comic() { is_saved numberLevel 2 || { sleep 1.5 && ! is_saved numberLevel 2 && click comic.btn_skip && false; }; }
eventually "the second entry" skip_comic
eventually "the level" shows level
xdotool key Escape
eventually "the map" shows map
go map.current_mc level
go level.pause_btn pause
eventually "silence in the pause" is_silent
click pause.btnMusic
eventually "the saved switch" is_saved music false
go pause.close_btn map
go map.close_btn menu
close_window
scale=100 top=0

echo "The editor and the clipboard, without an audio device"
options=(--develop --size 650x500 --save-dir "$work/data/kibbo")
rehearse playing '' editLevelBtn
rehearse editor 'click editLevelBtn' editLevelBtn property_txt
SDL_AUDIODRIVER=none open_window
printf 'title="pasted é"' | xclip -selection clipboard 2>/dev/null
go playing.editLevelBtn editor
click editor.property_txt
xdotool key ctrl+a ctrl+v Return
click editor.editLevelBtn
is_copied() { xclip -o -selection clipboard | grep -q '^<world backFrame="79" title="pasted é">'; }
eventually "the level on the clipboard" is_copied
close_window

echo "The heroes wake and climb where real clicks send them"
# The bakery's entry, where Big sleeps at the foot of a ladder to a terrace.
options=(--develop --size 650x500 --save-dir "$work/bakery")
mkdir "$work/bakery"
"$stage" shot --out "$work/bakery/start.png" "${options[@]}" --entry 3 >/dev/null
waking='until idle\nclick kibboBig\nuntil kibboBig.state = stand\nuntil idle'
rehearse asleep 'until idle' kibboBig
rehearse awake "$waking" kibboBig
rehearse terrace "$waking\nclick 120 350\nuntil every hero.y < 305\nuntil idle" kibboBig
spot[awake.ladder]='120 350'
open_window
eventually "Big asleep" shows asleep
go asleep.kibboBig awake
go awake.ladder terrace
close_window

echo "On a phone's menu the focus rules the sound, and the back key offers to leave"
options=(--layout phone --size 650x500)
rehearse exit 'wait 10\nkey back' exit_btn
open_window
eventually "the phone's ambience" sounds
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
eventually "silence in the background" is_silent
xdotool windowfocus "$window"
eventually "the sound's return" sounds
leave() { ! kill -0 $game 2>/dev/null || { xdotool key Escape sleep 1 && click exit.exit_btn && sleep 1 && false; }; }
eventually "the game to leave" leave 2>/dev/null
wait $game
is_saved numberLevel 2
is_saved music false
