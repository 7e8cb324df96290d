#!/usr/bin/env bash
# Configures and builds the editor's CMake project for Windows against the Qt, zlib and libpng in
# the cache, in build-win (or $WINDOWS_BUILD). The arguments name the targets to build. Host tools
# (moc, rcc, uic, lrelease, lupdate) are the host's own Qt 6.4.2 ones. The test programs run
# under Wine through CTest (CMAKE_CROSSCOMPILING_EMULATOR, wine-test.sh); benchmarks and fuzz drivers are
# host-only and left out.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build="${WINDOWS_BUILD:-$repo/build-win}"
emulator="$repo/scripts/windows/wine-test.sh"
# A folder configured with another way of running the tests is configured again.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=$emulator" "$build/CMakeCache.txt"; then
  rm -f "$build/CMakeCache.txt"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$repo" -B "$build" "${generator[@]}" "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBREVANTO_WINDOWS_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DBREVANTO_BENCHMARKS=OFF -DBREVANTO_FUZZ=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" > "$build.configure.log" 2>&1 \
    || { rm -f "$build/CMakeCache.txt"; tail -40 "$build.configure.log"; exit 1; }
  rm -f "$build.configure.log"
fi
cmake --build "$build" --parallel "$jobs" --target "$@"
