#!/usr/bin/env bash
# Builds the program with its benchmarks (build/) or, with --test, the sanitized test build
# (build-test/). Further arguments go to `cmake --build`, e.g. `--target kvelor` for the program only.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${1:-}" = "--test" ]; then
  shift
  dir="$root/build-test"
  # Line tables are all a sanitizer's report needs; full debug information makes the compile a
  # fifth slower and the links of the test programs much slower.
  flags=(-DCMAKE_BUILD_TYPE=Debug -DKVELOR_SANITIZE=ON -DKVELOR_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1
    -DCMAKE_C_FLAGS_DEBUG=-g1)
else
  dir="$root/build"
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVELOR_SANITIZE=OFF)
fi
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}"
fi
cmake --build "$dir" -j "${KVELOR_JOBS:-$(nproc)}" "$@"
