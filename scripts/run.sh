#!/usr/bin/env bash
# Sets up, builds and starts Kvelor.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
# Only the program: the tests and benchmarks are built by test.sh and build.sh.
"$here/build.sh" --target kvelor
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found; starting Kvelor on a virtual display (xvfb-run)."
  exec xvfb-run -a "$here/../build/kvelor" "$@"
fi
exec "$here/../build/kvelor" "$@"
