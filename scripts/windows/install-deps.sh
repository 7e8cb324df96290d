#!/usr/bin/env bash
# Installs what the Windows package needs, but only what is missing: the MinGW-w64 cross compilers,
# Wine and a virtual display for the tests (xdotool finds the editor's window, ImageMagick's
# `import` photographs it), zip, dpkg-source, and a deb-src entry copied from the
# machine's Debian entry (same addresses, suites and key) so that `apt-get source` finds the
# source packages of Qt, libpng and zlib.
set -euo pipefail

packages=(g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth xdotool imagemagick zip unzip dpkg-dev)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

updated=no
src_list=/etc/apt/sources.list.d/brevanto-deb-src.sources
if [ ! -f "$src_list" ]; then
  echo "Adding $src_list (deb-src copy of the Debian entry)"
  sed -n 's/^Types: deb$/Types: deb-src/; p' /etc/apt/sources.list.d/debian.sources | $sudo tee "$src_list" >/dev/null
  $sudo apt-get update -qq
  updated=yes
fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
[ "$updated" = yes ] || $sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
