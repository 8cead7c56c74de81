#!/usr/bin/env bash
# Builds the two fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for the given number of seconds
# (default 300); installs clang when it is missing.
#   data_file_fuzz: any text as FOR050.DAT. Seeds: the example file and a copy
#     whose triple block is made of empty lines, which keeps mutations fast.
#   selection_loop_fuzz: tables and channels made from the fuzzer's bytes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-300}
work=${FUZZ_WORK:-$root/build-fuzz}
mkdir -p "$work/artifacts"

if ! command -v clang++ >/dev/null; then
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends clang
fi

# The sources of viewer_core and fieldio.
core=(data_file page_geometry startup text_case coordinate_codes statistics plot_styles selection_loop)
sources=("${core[@]/#/$root/viewer/src/}")
sources=("${sources[@]/%/.cpp}" "$root"/fieldio/src/*.cpp)
for target in data_file_fuzz selection_loop_fuzz; do
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -ffp-contract=off -I"$root/viewer/include" -I"$root/fieldio/include" \
    "$here/$target.cpp" "${sources[@]}" -o "$work/$target"
done

example=$root/examples/FOR050.DAT
mkdir -p "$work/corpus/data_file" "$work/corpus/selection_loop"
cp "$example" "$work/corpus/data_file/example"
read -r nent _ nplot _ < <(head -n 1 "$example" | awk '{print substr($0,1,10), substr($0,11,10), substr($0,21,10), substr($0,31,10)}')
total=$(wc -l < "$example")
last=$((total - 4 - nent - nplot))
awk -v first=$((last - 2999)) -v last="$last" 'NR >= first && NR <= last { print ""; next } { print }' \
  "$example" > "$work/corpus/data_file/short-triples"

cd "$work"
./data_file_fuzz -max_total_time="$seconds" -max_len=600000 -artifact_prefix=artifacts/ corpus/data_file
./selection_loop_fuzz -max_total_time="$seconds" -artifact_prefix=artifacts/ corpus/selection_loop
