#!/usr/bin/env bash
# Installs the Debian packages the build and tests need. Idempotent: installs only what is
# missing, and refreshes the package lists only when something must be installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3
  libbullet-dev
  uuid-dev
  librecast-dev
  # The window: SDL2 and OpenGL (Mesa's software renderer when there is no GPU), a font,
  # stb's font rasteriser and PNG writer, and a virtual X display for the window's tests.
  libsdl2-dev libgl-dev libgl1-mesa-dri fonts-dejavu-core libstb-dev xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
