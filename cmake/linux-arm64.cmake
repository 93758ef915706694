# 64-bit Arm Linux (g++-aarch64-linux-gnu; run under qemu-aarch64). Its
# compiler would fuse multiplies and adds; the build forbids it.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(dreieck_triple aarch64-linux-gnu)
set(dreieck_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
