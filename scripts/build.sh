#!/usr/bin/env bash
# Configures and builds one flavour of the project: `build.sh release` (the game) or
# `build.sh check` (AddressSanitizer, UndefinedBehaviorSanitizer with float-cast-overflow,
# warnings as errors). Prints the build folder.
# CITYDRIVE_JOBS caps the parallel compile jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-release}"
case "$flavour" in
  release) args=(-DCMAKE_BUILD_TYPE=Release -DCITYDRIVE_BENCH=ON) ;;
  check) args=(-DCMAKE_BUILD_TYPE=Debug -DCITYDRIVE_SANITIZE=ON -DCITYDRIVE_WERROR=ON -DCITYDRIVE_BENCH=ON) ;;
  *) echo "build.sh: unknown flavour '$flavour' (release or check)" >&2; exit 2 ;;
esac
dir="$root/build/$flavour"
cmake -S "$root" -B "$dir" -G Ninja "${args[@]}" >&2
cmake --build "$dir" -j "${CITYDRIVE_JOBS:-$(nproc)}" >&2
echo "$dir"
