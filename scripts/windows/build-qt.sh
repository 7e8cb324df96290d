#!/usr/bin/env bash
# Builds Qt's base module for x86_64-w64-mingw32 from Debian's source package of the host's Qt
# version (its host tools are the host's own, from /usr), and installs it into the cache. Only
# what the editor and its tests use: Core, Gui, Widgets, Test, the windows and offscreen platform
# plugins and the ICO image plugin. Skipped when the cache already holds this build.
set -euo pipefail
source "$(dirname "$0")/common.sh"

src="$(fetch_source qt6-base qt6-base-dev)"
stamp="$prefix/.$(basename "$src")"
[ -f "$stamp" ] && exit 0
# Qt 6.4's windows plugin takes the DirectWrite font database whenever DirectWrite 3 is there, but
# Gui only builds that database with Direct2D, which this build leaves out: the plugin is made to
# ask for both, as Gui does (a no-op once done).
sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
  "$src/src/plugins/platforms/windows/qwindowsintegration.cpp"
build="$cache/build/qt"
# A build that was stopped goes on where it stopped: the folder is configured once, marked by
# .configured, and only emptied when that mark is missing.
if [ ! -f "$build/.configured" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  # Debian's tarball leaves out the Wintab headers, so tablet events are off (the windows plugin
  # then builds without its tablet support); the editor uses no tablet.
  echo "Configuring $(basename "$src") for Windows"
  (cd "$build" && "$src/configure" -xplatform win32-g++ -qt-host-path /usr -prefix "$prefix" -release \
    -nomake examples -nomake tests -no-opengl -no-dbus -no-icu \
    -qt-zlib -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz \
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent \
    -no-feature-xml -no-feature-tabletevent -no-feature-direct2d -no-feature-vulkan \
    -no-feature-jpeg -no-feature-gif \
    -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    "${launcher[@]}" > configure.log 2>&1) || { tail -40 "$build/configure.log"; exit 1; }
  touch "$build/.configured"
fi

echo "Building Qt (about 1000 steps: half an hour of two idle cores)"
cmake --build "$build" --parallel "$jobs" > "$build/build.log" 2>&1 \
  || { grep -m5 -B2 -A5 'error' "$build/build.log"; exit 1; }
cmake --install "$build" > "$build/install.log" 2>&1 || { tail -20 "$build/install.log"; exit 1; }
touch "$stamp"
rm -rf "$build"
