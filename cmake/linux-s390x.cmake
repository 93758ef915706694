# 64-bit IBM Z Linux, big-endian (g++-s390x-linux-gnu; run under
# qemu-s390x).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(dreieck_triple s390x-linux-gnu)
set(dreieck_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
