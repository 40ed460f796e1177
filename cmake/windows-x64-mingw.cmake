# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads, which Qt needs).
# The static Qt is named by KOLTSEMER_WINDOWS_QT, its host tools by QT_HOST_PATH (the Linux Qt of
# the same version); scripts/build-windows sets both.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
if(KOLTSEMER_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${KOLTSEMER_WINDOWS_QT})
    list(APPEND CMAKE_PREFIX_PATH ${KOLTSEMER_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The C and C++ runtimes linked in, so that the program file needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
