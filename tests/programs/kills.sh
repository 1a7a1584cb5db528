#!/usr/bin/env bash
# kills.sh KIBBO_STAGE [KILLS]: the game is killed again and again while it plays through the part and saves; each
# time its progress is still there, readable and no smaller, and nothing had to be set aside as damaged.
set -uo pipefail
stage=$1 kills=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store=$work/3Rezure_4_game.xml
done_levels() { sed -n 's/.*"doneLevels" value="\([0-9]*\)".*/\1/p' "$store"; }
# Each run plays the part from its first entry, as after finishing it; what it has done must outlive it.
from_the_start() { [[ ! -f $store ]] || sed -i 's/"numberLevel" value="[0-9]*"/"numberLevel" value="1"/' "$store"; }

# A whole run first, to learn how long one lasts; the kills fall anywhere within that.
started=$EPOCHREALTIME
"$stage" play --part 4 --save-dir "$work/whole" >/dev/null || { echo "the part is not won"; exit 1; }
run_ms=$(awk "BEGIN { printf \"%d\", ($EPOCHREALTIME - $started) * 1000 }")

best=0 status=0 saved_runs=0
for ((kill = 1; kill <= kills; ++kill)); do
  from_the_start
  "$stage" play --part 4 --save-dir "$work" --seed "$kill" >/dev/null 2>&1 &
  sleep "$(awk -v ms="$run_ms" -v r="$RANDOM" 'BEGIN { printf "%.3f", ms * r / 32768 / 1000 }')"
  kill -KILL $! 2>/dev/null
  wait $! 2>/dev/null
  [[ -f $store ]] || continue
  ((++saved_runs))
  now=$(done_levels)
  if [[ -z $now ]] || ! grep -q '</store>' "$store" || ((now < best)); then
    echo "after kill $kill: doneLevels '${now}', best before $best"
    cat "$store"
    status=1
  fi
  ((now > best)) && best=$now
done
if compgen -G "$work/*damaged*" >/dev/null; then
  echo "set aside as damaged: $(ls "$work" | grep damaged)"
  status=1
fi
# The game still plays from what was left.
from_the_start
if ! "$stage" play --part 4 --save-dir "$work" >"$work/last.txt"; then
  echo "the last run, unkilled: $(tail -1 "$work/last.txt")"
  status=1
fi
((best > 1)) || status=1
echo "$kills kills within $run_ms ms of a run; progress reached $best of 19; $saved_runs stores read;" \
  "$( ((status == 0)) && echo kept || echo LOST)"
exit $status
