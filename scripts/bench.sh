#!/usr/bin/env bash
# Builds the release flavour and runs the benchmarks (Google Benchmark options pass through).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir="$("$root/scripts/build.sh" release)"
exec "$dir/bench/citydrive_bench" "$@"
