# Shared by the Linux cross toolchain files beside it: Debian's cross
# compiler for the triple `dreieck_triple`, its target files in
# /usr/<triple>, and CTest running what it builds under qemu-user, which
# finds the target's loader and libraries there.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${dreieck_triple}-gcc)
set(CMAKE_CXX_COMPILER ${dreieck_triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${dreieck_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${dreieck_qemu} -L /usr/${dreieck_triple})
