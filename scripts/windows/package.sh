#!/usr/bin/env bash
# `make windows`: builds Qt, zlib and libpng for Windows into the cache (once), then the editor and
# the sample workspace generator, and packs dist/brevanto-<version>-windows-x64.zip: the two
# programs, every DLL they load (Qt, the MinGW runtime, libpng, zlib), the Qt plugins, a qt.conf,
# Qt's own translations of its dialogs, the README and the licences. The folder unpacked from it
# runs with nothing else installed.
set -euo pipefail
here="$(dirname "$0")"
source "$here/common.sh"

"$here/install-deps.sh"
"$here/build-qt.sh"
"$here/build-libs.sh"
"$here/build-editor.sh" brevanto brevanto-sample

build="${WINDOWS_BUILD:-$repo/build-win}"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
name="brevanto-$version-windows-x64"
stage="$build/package/$name"
rm -rf "$build/package"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/imageformats" "$stage/plugins/styles" "$stage/translations" \
  "$stage/licences"

cp "$build/brevanto.exe" "$build/src/sample/brevanto-sample.exe" "$stage/"
cp "$prefix/plugins/platforms/qwindows.dll" "$prefix/plugins/platforms/qoffscreen.dll" "$stage/plugins/platforms/"
cp "$prefix/plugins/imageformats/qico.dll" "$stage/plugins/imageformats/"
cp "$prefix/plugins/styles/"*.dll "$stage/plugins/styles/"

# The DLLs the programs and plugins load, found by following their import tables through the
# cache and the MinGW runtime folders; Windows' own DLLs are not among those folders.
dll_dirs=("$prefix/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
          "/usr/$mingw_triplet/lib")
find_dll() {
  local dir
  for dir in "${dll_dirs[@]}"; do
    if [ -f "$dir/$1" ]; then
      echo "$dir/$1"
      return
    fi
  done
}
pending=("$stage"/*.exe "$stage"/plugins/*/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    found="$(find_dll "$dll")"
    if [ -z "$found" ] || [ -f "$stage/$dll" ]; then
      continue
    fi
    cp "$found" "$stage/$dll"
    pending+=("$stage/$dll")
  done
done

# Plugins and Qt's translations beside the programs, not in the folder Qt was built into.
printf '[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n' > "$stage/qt.conf"
for ts in "$repo"/translations/brevanto_*.ts; do
  code="$(basename "$ts" .ts)"
  code=${code#brevanto_}
  qm="/usr/share/qt6/translations/qtbase_$code.qm"
  if [ -f "$qm" ]; then
    cp "$qm" "$stage/translations/"
  fi
done

cp "$repo/README.md" "$stage/README.md"
src_dir() { cat "$cache/src/$1.dir"; }
cp "$(src_dir qt6-base)/LICENSES/LGPL-3.0-only.txt" "$stage/licences/Qt-LGPL-3.0-only.txt"
cp "$(src_dir qt6-base)/LICENSES/GPL-3.0-only.txt" "$stage/licences/Qt-GPL-3.0-only.txt"
cp "$(src_dir libpng1.6)/LICENSE" "$stage/licences/libpng-LICENSE.txt"
sed -n '/Copyright (C) 1995/,/\*\//p' "$(src_dir zlib)/zlib.h" > "$stage/licences/zlib-LICENSE.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/MinGW-GCC-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/MinGW-w64-copyright.txt"

mkdir -p "$repo/dist"
rm -f "$repo/dist/$name.zip"
(cd "$build/package" && zip -qr9 "$repo/dist/$name.zip" "$name")
echo "dist/$name.zip: $(du -h "$repo/dist/$name.zip" | cut -f1)"
