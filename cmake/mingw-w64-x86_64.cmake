# Cross-builds the Windows program (64-bit) with Debian's MinGW-w64, POSIX threads flavour:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingwTriple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingwTriple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingwTriple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingwTriple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingwTriple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe: the C and C++ run-times and the threads library linked in, so that
# nothing but the DLLs that Windows ships is needed beside it.
# (The release flags that drop unused sections and strip the program are the project's own, in
# CMakeLists.txt, the same as on Linux; the test programs keep their symbols.)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The built programs (the tests among them) run here under Wine. Debian keeps wine64 out of PATH.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(DEZOVO_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
    if(DEZOVO_WINE64)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${DEZOVO_WINE64})
    endif()
endif()
