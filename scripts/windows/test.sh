#!/usr/bin/env bash
# `make windows-test`: runs the Windows test programs under Wine, headless, all but those listed in
# tests/not-on-windows.txt (each printed with its reason); then unpacks the package made by
# `make windows`, creates the sample workspace with its brevanto-sample.exe under Wine and with the
# Linux build, requires the two to be equal byte for byte (the BMP objects included), and starts
# brevanto.exe on it under Wine on a virtual display until the main window's title shows. The
# screenshot of that window is left in build-win/windows-screenshot.png.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/common.sh"

build="${WINDOWS_BUILD:-$repo/build-win}"
linux_build="$repo/build-win-linux"
"$here/build-editor.sh" brevanto-tests

# Wine: a prefix of its own in the cache, without the .NET and HTML engines it offers to install.
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix in $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
winpath() { winepath -w "$1" 2>/dev/null; }
gcc_dir="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
# The test programs load Qt, libpng and zlib from the cache and the runtime from MinGW's folders.
WINEPATH="$(winpath "$prefix/bin");$(winpath "$gcc_dir");$(winpath "/usr/$mingw_triplet/lib")"
export WINEPATH

skipped=()
while IFS=$'\t' read -r name reason; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  skipped+=("$name")
  echo "skipped under Wine: $name ($reason)"
done < "$repo/tests/not-on-windows.txt"
exclude="^($(IFS='|'; echo "${skipped[*]}"))\$"

# Wine leaves the QT_ variables of the Unix environment out of a Windows program's environment, so
# the headless platform the tests ask CTest for is set in the prefix's registry while they run.
platform="$(sed -n 's/.*ENVIRONMENT "QT_QPA_PLATFORM=\([^"]*\)".*/\1/p' "$build/tests/graphics/CTestTestfile.cmake" | head -1)"
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d "$platform" /f >/dev/null 2>&1
trap "wine reg delete 'HKCU\\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1" EXIT
echo "Running the Windows test programs under Wine ($platform)"
(cd "$build" && ctest --output-on-failure -j "$jobs" -E "$exclude")
wine reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1
trap - EXIT

echo "Checking the package under Wine"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
package="$repo/dist/brevanto-$version-windows-x64.zip"
[ -f "$package" ] || { echo "$package is missing: run make windows first" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unzip -q "$package" -d "$work"
app="$work/brevanto-$version-windows-x64"

# The same sample workspace from both builds, in a folder with a Cyrillic name.
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$linux_build" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DBREVANTO_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$linux_build" --parallel "$jobs" --target brevanto-sample >/dev/null
mkdir -p "$work/linux" "$work/windows"
"$linux_build/src/sample/brevanto-sample" "$work/linux/образец" >/dev/null
# Nothing from the build folders or the cache on the way: Wine sees only the unpacked package.
(cd "$app" && WINEPATH= wine ./brevanto-sample.exe "$(winpath "$work/windows/образец")" >/dev/null)
(cd "$work/linux/образец" && find . -type f | sort) > "$work/linux.list"
(cd "$work/windows/образец" && find . -type f | sort) > "$work/windows.list"
diff -u "$work/linux.list" "$work/windows.list"
bmps=0
while read -r file; do
  cmp "$work/linux/образец/$file" "$work/windows/образец/$file"
  if [[ "$file" == *.bmp ]]; then
    bmps=$((bmps + 1))
  fi
done < "$work/linux.list"
[ "$bmps" -gt 0 ] || { echo "the sample workspace holds no BMP file" >&2; exit 1; }
echo "sample workspace: $(wc -l < "$work/linux.list") files, $bmps of them BMP, equal byte for byte"

# The editor itself, with Windows' own platform plugin, on a virtual display.
BREVANTO_WORKSPACE="$(winpath "$work/windows/образец")" APP="$app" SHOT="$build/windows-screenshot.png" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$here/start-editor.sh"
echo "windows-test passed"
