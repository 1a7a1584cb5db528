#!/usr/bin/env bash
# command_line.sh KIBBO KIBBO_STAGE: both programs answer --help, and bad input with one line and status 2.
set -uo pipefail
kibbo=$1 stage=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

refuses() {
  local wanted=$1 said code
  shift
  said=$(timeout 60 "$@" 2>&1)
  code=$?
  [[ $code == 2 && $said == *"$wanted"* && $said != *$'\n'* ]] && return
  echo "${*:2}: wanted status 2 and one line with '$wanted', got $code and: $said"
  status=1
}

"$kibbo" --help | grep -q -e --save-dir || status=1
"$stage" play --help | grep -q -e --sloppy || status=1

printf 'wait 1\nfly away\n' >"$work/script.txt"
echo '<world' >"$work/level.xml"
printf '<settings>\n<makerSite/>\n<colour/>\n</settings>\n' >"$work/settings.xml"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses 'no display' "$kibbo" --develop
refuses --part "$kibbo" --part 6
refuses --size "$kibbo" --size 640x
refuses --layout "$kibbo" --layout tablet
refuses absent "$kibbo" --settings "$work/absent"
refuses 'settings.xml:3: unknown key <colour>' "$kibbo" --settings "$work/settings.xml"
refuses 'part 3 (Camvel) has no levels yet' "$kibbo" --part 3
refuses 'part 5 (Lirrow) has no levels yet' "$stage" play --part 5 --layout phone
refuses subcommand "$stage"
refuses 'no verb plya' "$stage" plya --entry 2
refuses 'no entry 20' "$stage" play --entry 20
refuses --seeds "$stage" play --seeds 9-1
refuses script.txt:2 "$stage" play --script "$work/script.txt"
refuses level.xml "$stage" shot --level "$work/level.xml" --out "$work/shot.png"
refuses script.txt "$stage" shot --at 0 --out "$work/script.txt/shot.png"
exit $status
