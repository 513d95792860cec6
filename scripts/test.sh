#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
"$here/build.sh" --test
export QT_QPA_PLATFORM=offscreen
# Only the fonts the packages bring, whatever else this machine has installed.
FONTCONFIG_FILE="$("$here/packaged-fonts.sh" "$here/../build-test")"
export FONTCONFIG_FILE
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$here/../build-test"
ctest --output-on-failure -j "$(nproc)"
