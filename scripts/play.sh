#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game: the headless runner on its default
# tour, or with the runner options given (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir="$("$root/scripts/build.sh" release)"
exec "$dir/app/citydrive" "$@"
