# 32-bit x86 Linux as Debian's i386 builds it, with doubles on the x87 unit
# and its 80-bit registers (g++-i686-linux-gnu; run under qemu-i386).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(dreieck_triple i686-linux-gnu)
set(dreieck_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
