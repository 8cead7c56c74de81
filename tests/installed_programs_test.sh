#!/usr/bin/env bash
# Installs the build into a temporary prefix, copies the installed examples into a
# working directory and runs a short session of each program there: one zantor pass,
# one molvexhist plot without a display, printed through the installed printg.
# Usage: installed_programs_test.sh CMAKE BUILD_DIR CONFIG BINDIR DOCDIR
set -euo pipefail
cmake_command=$1 build=$2 config=$3 bindir=$4 docdir=$5

scratch=$(mktemp -d "${TMPDIR:-/tmp}/molvex-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix work=$scratch/work

fail() { echo "installed_programs: $*" >&2; exit 1; }

"$cmake_command" --install "$build" --config "$config" --prefix "$prefix" >/dev/null
mkdir "$work"
cp "$prefix/$docdir/examples/FOR050.DAT" "$prefix/$docdir/examples/printg" "$work/"
[[ -x $work/printg ]] || fail "printg is not installed executable"
cd "$work"

printf '\n\n\nn\n' | "$prefix/$bindir/zantor" >zantor.out || fail "zantor ended with status $?"
grep -q 'Nuclear interaction' ZANTOR.LOG || fail "zantor wrote no report to ZANTOR.LOG"

printf '\n\n\n\n1\n\n\np1\n100\n' | env -u DISPLAY HOME="$work" "$prefix/$bindir/molvexhist" >molvexhist.out ||
  fail "molvexhist ended with status $?"
grep -q 'There are 21 histograms stored on FOR050.DAT' molvexhist.out || fail "molvexhist did not read FOR050.DAT"
[[ $(head -c 4 hist.ps) == '%!PS' ]] || fail "molvexhist wrote no hist.ps"
[[ -s page-1.pdf ]] || fail "printg wrote no page-1.pdf"
