#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings are errors), and runs every test, on a virtual X display of their own (Xvfb)
# so the window's tests run headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
if [ -z "${CITYDRIVE_XVFB:-}" ] && command -v xvfb-run >/dev/null; then
  CITYDRIVE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" bash "$root/scripts/test.sh" "$@"
fi
dir="$("$root/scripts/build.sh" check)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$root/scripts/lsan-suppressions.txt"
# Mesa's software renderer, whatever the machine has.
export LIBGL_ALWAYS_SOFTWARE=1
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
