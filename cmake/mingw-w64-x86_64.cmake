# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers (posix threads). Used for Qt,
# zlib, libpng and the editor alike. BREVANTO_WINDOWS_PREFIX names the folder the Windows builds of
# Qt, zlib and libpng are installed in; packages and libraries are looked up there and in the
# MinGW sysroot only, never among the host's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(BREVANTO_WINDOWS_PREFIX "" CACHE PATH "Folder holding the Windows builds of Qt, zlib and libpng")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BREVANTO_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${BREVANTO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
