#!/usr/bin/env bash
# repeats.sh KIBBO_STAGE: a run repeats exactly from its seed, filmed or not, and another seed makes another run.
set -euo pipefail
stage=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%s\n' 'repeat 3' 'click 500 400' 'wait 1' 'click kibboBig +40 -70' 'wait 1' 'click 100 400' 'end' >"$work/script.txt"

run() {
  local name=$1
  shift
  "$stage" play --level "$(dirname "$0")/yard.xml" --script "$work/script.txt" --sloppy --seconds 12 \
    --trace "$work/$name.trace" "$@" >"$work/$name.out" || grep -q '^undecided' "$work/$name.out"
}

run first --seed 5 --film "$work/first"
run second --seed 5 --film "$work/second"
run unseen --seed 5
run other --seed 6

grep -q ' kibboBig .* go$' "$work/first.trace"
cmp "$work/first.trace" "$work/second.trace"
cmp "$work/first.trace" "$work/unseen.trace"
[[ -s $work/first/0012.png ]]
diff -r "$work/first" "$work/second"
if cmp -s "$work/first.trace" "$work/other.trace"; then exit 1; fi
