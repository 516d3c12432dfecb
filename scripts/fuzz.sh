#!/usr/bin/env bash
# Builds the converter's libFuzzer target with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer into build-fuzz and runs it for $1 seconds
# (default 60). The golden inputs, under a few settings, seed the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-60}"
dir=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$dir" -DROVAK_FUZZ=ON -DROVAK_BENCH=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target konvert_fuzz

# Byte 0 picks the input format code, byte 1 the kind of output and the
# waypoints per route (see tests/fuzz/KonvertFuzz.cpp).
seeds="$dir/fuzz-seeds"
corpus="$dir/fuzz-corpus"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
for datei in tests/data/konvert/*-eingabe.txt; do
  name=$(basename "$datei" -eingabe.txt)
  for code in 0 1 2 3 4 5; do
    for art in 0 1 2 3 4 8 12 16 20 24 28 32; do
      { printf "\\x$(printf %02x "$code")\\x$(printf %02x "$art")"; head -c 4000 "$datei"; } \
        > "$seeds/$name-$code-$art"
    done
  done
done

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$dir/tests/fuzz/konvert_fuzz" -max_total_time="$sekunden" -max_len=4096 \
  -dict=tests/fuzz/konvert.dict -artifact_prefix="$dir/" "$corpus" "$seeds"
