#!/bin/sh
# Installs, as root and only where they are missing, the Debian packages that
# the program's build and its native tests need: Boost.Multiprecision for
# the build; GoogleTest, Python 3 with mpmath and sympy, tmux, groff and
# node (for the web page's geometry) for the tests.
set -e
fehlt=""
[ -f /usr/include/boost/multiprecision/cpp_int.hpp ] || fehlt="$fehlt libboost-dev"
[ -f /usr/include/gtest/gtest.h ] || fehlt="$fehlt libgtest-dev"
command -v python3 >/dev/null || fehlt="$fehlt python3"
python3 -c 'import mpmath' 2>/dev/null || fehlt="$fehlt python3-mpmath"
python3 -c 'import sympy' 2>/dev/null || fehlt="$fehlt python3-sympy"
command -v tmux >/dev/null || fehlt="$fehlt tmux"
command -v groff >/dev/null || fehlt="$fehlt groff-base"
command -v node >/dev/null || fehlt="$fehlt nodejs"
if [ -n "$fehlt" ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y $fehlt
fi
