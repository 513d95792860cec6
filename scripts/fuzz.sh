#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for SECONDS seconds.
#   scripts/fuzz.sh [-j N] SECONDS [target ...]
# Targets are the fuzz/fuzz_<target>.cpp files (clipboard, exchange, ...); all when none is named.
# -j N runs N targets at a time (default 1). Each target's corpus grows in build-fuzz/corpus/<target>
# from the seeds the seed maker writes with the program's own writers and the inputs kept in
# fuzz/kept/<target>; a crash is saved in
# build-fuzz/crashes/<target>/ and makes the script fail. Full logs: build-fuzz/logs/<target>.log.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
parallel=1
if [ "${1:-}" = "-j" ]; then
  parallel="$2"
  shift 2
fi
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 [-j N] SECONDS [target ...]" >&2
  exit 2
fi
seconds="$1"
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/fuzz_*.cpp; do
    n="$(basename "$f" .cpp)"
    targets+=("${n#fuzz_}")
  done
fi
for t in "${targets[@]}"; do
  if [ ! -f "$root/fuzz/fuzz_$t.cpp" ]; then
    echo "no fuzz target '$t'" >&2
    exit 2
  fi
done

"$here/setup.sh" "$here/packages-fuzz.txt"
dir="$root/build-fuzz"
if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVELOR_FUZZ=ON \
    -DKVELOR_TESTS=OFF -DKVELOR_BENCH=OFF
fi
cmake --build "$dir" -j "${KVELOR_JOBS:-$(nproc)}" --target fuzz_all

export QT_QPA_PLATFORM=offscreen
# Qt keeps caches for the life of the process, which the leak check would take for leaks. A
# smaller quarantine of freed memory keeps the readers that allocate much several times faster.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:quarantine_size_mb=64"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Seeds are written afresh, so they follow the writers.
rm -rf "$dir/seeds.new"
"$dir/fuzz/fuzz_seeds" "$dir/seeds.new" "$root/data/Spravce.txt"
rm -rf "$dir/seeds"
mv "$dir/seeds.new" "$dir/seeds"
mkdir -p "$dir/logs"

run() {
  local t="$1"
  local log="$dir/logs/$t.log"
  mkdir -p "$dir/corpus/$t" "$dir/crashes/$t"
  local status=0
  # Inputs that once failed are kept in fuzz/kept/<target> and read with the seeds.
  local kept=()
  [ -d "$root/fuzz/kept/$t" ] && kept=("$root/fuzz/kept/$t")
  # A hang of 10 s or 2 GB of memory counts as a crash.
  "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$dir/crashes/$t/" "$dir/corpus/$t" "$dir/seeds/$t" "${kept[@]}" >"$log" 2>&1 || status=$?
  local runs
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  if [ $status -eq 0 ]; then
    printf '%-14s ok      %10s executions in %ss\n' "$t" "${runs:-?}" "$seconds"
  else
    printf '%-14s FAILED  (status %s), see %s\n' "$t" "$status" "$log"
    grep -E 'ERROR|SUMMARY|fuzz check|Test unit written|what\(\)' "$log" | head -20
    return 1
  fi
}

failed=0
pids=()
for t in "${targets[@]}"; do
  run "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do
  wait "$p" || failed=1
done
exit $failed
