# Sourced by the scripts in this folder: where the Windows build keeps its files.
# BREVANTO_CACHE: the cache outside the repository, reused by later runs (Qt, zlib, libpng, Wine).
# Its "prefix" folder holds the installed Windows builds of Qt, zlib and libpng.
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cache="${BREVANTO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brevanto}/windows"
prefix="$cache/prefix"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
jobs="${JOBS:-$(nproc)}"
mingw_triplet=x86_64-w64-mingw32
export WINEPREFIX="$cache/wine"
export WINEDEBUG=-all
export WINEARCH=win64
# ccache keeps rebuilds of the cache short; Qt's precompiled headers need the sloppiness.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi

# fetch_source <source package> [<host package>]: unpacks a Debian source package into $cache/src
# once and prints its folder, named <package>-<upstream version>. With a host package, the version
# is the host package's own (Qt, whose host tools must match); without, the newest version that the
# archive serves (zlib and libpng, with their security fixes).
fetch_source() {
  local package=$1 record="$cache/src/$1.dir" versions version
  if [ ! -f "$record" ]; then
    mkdir -p "$cache/src"
    if [ $# -ge 2 ]; then
      versions="$(dpkg-query -W -f='${Version}' "$2")"
    else
      versions="$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -rV)"
    fi
    for version in $versions; do
      if (cd "$cache/src" && apt-get source -qq "$package=$version" >/dev/null 2>&1); then
        # dpkg-source unpacks into <package>-<upstream version>: no epoch, no Debian revision.
        version=${version#*:}
        echo "$cache/src/$package-${version%-*}" > "$record"
        break
      fi
    done
    [ -f "$record" ] || { echo "no source package of $package could be fetched (tried: $versions)" >&2; exit 1; }
  fi
  cat "$record"
}
