#!/usr/bin/env bash
# Times a scripted zantor session of many passes (default 10,000) with its
# output going to files; prints wall time and peak memory. Not run by the tests.
# Usage: calculator/bench/run_bench.sh [passes]   (after scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
binary="$root/build/calculator/zantor"
passes=${1:-10000}
[[ -x "$binary" ]] || { echo "run_bench: build zantor first (scripts/build)" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zantor-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# A rotation of full passes: default copper, two elements, an electron, the
# Gauss regime, a loss above the kinetic energy.
{
  for ((i = 0; i < passes; i += 5)); do
    printf '\n1.206,8.96,1.\n0.01,29.,1.,0.,-1.\ny\n'
    printf '\n,1.0\n0.1,1.,2.,8.,1.\ny\n'
    printf '0.000511\n1.0,8.96\n0.01,29.,1.,,-1.\ny\n'
    printf '0.9382796\n0.3\n0.002\ny\n'
    printf '\n0.2,,0.5\n0.01\ny\n'
  done
  printf 'q\n'
} >"$scratch/answers"

cd "$scratch"
/usr/bin/time -f '%e s wall, %M KB peak' -o time.txt "$binary" <answers >terminal.txt
echo "zantor: $passes passes: $(cat time.txt); log $(wc -l <ZANTOR.LOG) lines, terminal $(wc -c <terminal.txt) bytes"
