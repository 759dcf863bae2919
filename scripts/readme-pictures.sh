#!/usr/bin/env bash
# Takes the README's pictures (docs/menu.png, docs/world.png) by playing
# scenarios/window/readme-pictures.txt in a window: on the display there is, else on a
# virtual one (Xvfb).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir="$("$root/scripts/build.sh" release)"
store="$(mktemp -d)/prefs.db"
cd "$root"
run=("$dir/app/citydrive" --window --size 1280x720 --quiet --store "$store" --scenario scenarios/window/readme-pictures.txt)
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "${run[@]}"
else
  xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" "${run[@]}"
fi
rm -rf "$(dirname "$store")"
