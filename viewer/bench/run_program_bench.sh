#!/usr/bin/env bash
# Times whole molvexhist runs without a display: empty start-up answers, a
# data file at every capacity, then a number above the total. Prints the
# mean wall time of one run. Not run by the tests.
# Usage: viewer/bench/run_program_bench.sh [runs]   (after scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
binary="$root/build/viewer/molvexhist"
maker="$root/build/viewer/bench/make_capacity_file"
runs=${1:-200}
[[ -x "$binary" && -x "$maker" ]] || { echo "run_program_bench: build first (scripts/build)" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/molvexhist-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
"$maker" FOR050.DAT
printf '\n\n\n\n999\n' >answers

start=$(date +%s%N)
for ((i = 0; i < runs; i++)); do
  env -u DISPLAY HOME="$scratch" "$binary" <answers >terminal.txt
done
end=$(date +%s%N)
echo "molvexhist: $runs whole runs, $(( (end - start) / runs / 1000 )) us wall per run"
tail -c 200 terminal.txt | tail -n 3
