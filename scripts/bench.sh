#!/usr/bin/env bash
# Builds the release flavour and runs every benchmark, five times each, printing the
# median (and the spread); Google Benchmark options given here replace those defaults.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir="$("$root/scripts/build.sh" release)"
if [ $# -eq 0 ]; then
  set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
exec "$dir/bench/citydrive_bench" "$@"
