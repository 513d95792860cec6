#!/usr/bin/env bash
# Builds the program with its benchmarks (build/) or, with --test, the sanitized test build
# (build-test/). Further arguments go to `cmake --build`, e.g. `--target kvelor` for the program only.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${1:-}" = "--test" ]; then
  shift
  dir="$root/build-test"
  flags=(-DCMAKE_BUILD_TYPE=Debug -DKVELOR_SANITIZE=ON -DKVELOR_BENCH=OFF)
else
  dir="$root/build"
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVELOR_SANITIZE=OFF)
fi
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}"
fi
cmake --build "$dir" -j "${KVELOR_JOBS:-$(nproc)}" "$@"
