#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make run` need, but only those that
# are missing: a machine that has them all is left untouched. With the argument "fuzz" it also
# installs what the fuzz targets need (clang and its sanitizer and libFuzzer runtimes).
set -euo pipefail

packages=(
  cmake g++ make pkg-config ninja-build ccache
  qt6-base-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libpng-dev zlib1g-dev
  libbenchmark-dev
  xvfb xauth fonts-liberation2
  desktop-file-utils appstream
  tiled
  emscripten chromium
)
# Node.js and npm drive the browser tests. A machine whose node and npm come from elsewhere (a
# newer release than Debian's) keeps them: Debian's npm package would conflict with them.
for tool in node npm; do
  command -v "$tool" >/dev/null || packages+=("$([ "$tool" = node ] && echo nodejs || echo npm)")
done
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
