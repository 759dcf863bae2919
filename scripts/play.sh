#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game: in a window when there is a display
# (DISPLAY or WAYLAND_DISPLAY), else the headless runner on its default tour; with the
# runner options given (see --help). `--window` asks for the window, `--headless` for the
# headless runner, whatever the display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir="$("$root/scripts/build.sh" release)"
args=()
mode=""
for a in "$@"; do
  case "$a" in
    --headless) mode=headless ;;
    --window) mode=window ;;
    *) args+=("$a") ;;
  esac
done
if [ -z "$mode" ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    mode=window
  else
    mode=headless
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): playing the headless tour instead of opening a window."
  fi
fi
[ "$mode" = window ] && args=(--window "${args[@]}")
# A headless run plays a first start: on a fresh store of its own unless --store names one,
# so the player's store is left alone and the tour plays the same every time.
if [ "$mode" = headless ] && [[ " ${args[*]-} " != *" --store "* ]]; then
  fresh="$(mktemp -d)"
  trap 'rm -rf "$fresh"' EXIT
  args=(--store "$fresh/prefs.db" "${args[@]}")
fi
"$dir/app/citydrive" "${args[@]}"
