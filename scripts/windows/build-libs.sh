#!/usr/bin/env bash
# Builds zlib and libpng for x86_64-w64-mingw32 as DLLs from Debian's source packages, with CMake
# and the project's toolchain file, and installs them into the cache. Each is skipped when the
# cache already holds its build.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# build_library <source package> <CMake options...>
build_library() {
  local package=$1
  shift
  local stamp src build
  src="$(fetch_source "$package")"
  stamp="$prefix/.$(basename "$src")"
  [ -f "$stamp" ] && return 0
  [ "$package" = zlib ] && zlib_resource "$src"
  build="$cache/build/$package"
  rm -rf "$build"
  echo "Building $(basename "$src") for Windows"
  cmake -S "$src" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBREVANTO_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "${launcher[@]}" "$@" > "$build.log" 2>&1 \
    || { tail -30 "$build.log"; exit 1; }
  cmake --build "$build" --parallel "$jobs" >> "$build.log" 2>&1 || { tail -30 "$build.log"; exit 1; }
  cmake --install "$build" >> "$build.log" 2>&1
  touch "$stamp"
  rm -rf "$build" "$build.log"
}

# Debian's zlib tarball leaves out win32/, whose resource file zlib's CMake build compiles into the
# DLL on MinGW: a version resource of our own stands in for it.
zlib_resource() {
  local rc="$1/win32/zlib1.rc" version
  [ -f "$rc" ] && return 0
  version="$(sed -n 's/^#define ZLIB_VERSION "\([0-9.]*\).*/\1/p' "$1/zlib.h")"
  mkdir -p "$1/win32"
  cat > "$rc" <<RC
1 VERSIONINFO
FILEVERSION ${version//./,},0
PRODUCTVERSION ${version//./,},0
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904E4"
    BEGIN
      VALUE "FileDescription", "zlib data compression library"
      VALUE "FileVersion", "$version"
    END
  END
END
RC
}

build_library zlib
build_library libpng1.6 -DPNG_SHARED=ON -DPNG_STATIC=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
