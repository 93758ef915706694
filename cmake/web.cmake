# The program as WebAssembly (Debian's emscripten): dreieck.js, with the
# WebAssembly inside it, runs under node as the console program and in the
# page dreieck.html, which opens from disk.

# emcmake names node with flags for an older node, which a current one
# refuses to start with: then the tests run the script with node alone.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} -e 0 RESULT_VARIABLE dreieck_node_fehler
                  OUTPUT_QUIET ERROR_QUIET)
  if(dreieck_node_fehler)
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 dreieck_node)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${dreieck_node})
  endif()
endif()

add_executable(dreieck console/web.cpp)
# A read that waits for the user suspends the program until the page has a
# line for it: every function that can be on the stack then is instrumented
# for it. Which those are depends on what the optimiser inlines, so nothing
# names them; asyncify finds them itself, counting every indirect call as
# one that may suspend. What is left out (as patterns of names, each with
# its brackets in pairs) are only functions that provably never reach a
# read: operator new and the allocator (no new handler is ever set),
# Boost's integers, the C++ runtime's type information, the C library's
# number formatting and parsing, the locale's facets, wide characters,
# string streams, the writing side of the streams (a write never reads:
# nothing is tied to the input) and the trampolines for calls from
# JavaScript. That makes the WebAssembly almost a third smaller and the
# first prompt quicker. A wrong entry cannot go unseen: the build runs the
# program with every read waiting (cmake/web-probe.cmake) and fails if it
# traps or answers otherwise than the console program.
set(dreieck_ohne_warten
    "operator*new*" "std::__2::__libcpp_allocate*" "*boost::*" "__cxxabiv1::*"
    printf_core vsnprintf out pop_arg __toread __shgetc strtod strtox vsscanf
    "*std::__2::time_get*" "*std::__2::time_put*" "*std::__2::money*" "*std::__2::num_get*" "*std::__2::num_put*"
    "*std::__2::numpunct*" "*std::__2::locale*" "*std::__2::ctype*" "*__shared_count*" "std::__2::ios_base::*"
    "std::__2::istreambuf_iterator<*>*" "*__double_or_nothing*" "std::__2::unique_ptr<*>*"
    "*wchar_t*" "*basic_stringbuf*"
    "std::__2::basic_ostream<*>*" "std::__2::ostreambuf_iterator<*>*" "*std::__2::__pad_and_output<*>*"
    "std::__2::basic_streambuf<*>::sput*" "std::__2::basic_streambuf<*>::xsput*"
    "std::__2::basic_streambuf<*>::pubsync*" "*::Ausgabe::*"
    "dynCall_*")
list(JOIN dreieck_ohne_warten "," dreieck_ohne_warten)
target_link_options(dreieck PRIVATE
  -sASYNCIFY "SHELL:-sASYNCIFY_REMOVE=[${dreieck_ohne_warten}]"
  # One file, which loads from file:// and under node alike.
  -sSINGLE_FILE
  # Each run a fresh instance: "Neu starten" in the page.
  -sMODULARIZE -sEXPORT_NAME=Dreieck
  -sENVIRONMENT=web,node
  -sALLOW_MEMORY_GROWTH
  # The small allocator: the program holds a few strings and vectors at a
  # time, and dlmalloc's bins cost the page 10 KB.
  -sMALLOC=emmalloc
  # The page and the probe hand the program only onAbort of emscripten's
  # own options, and every engine here has TextDecoder: 2 KB less script.
  "SHELL:-sINCOMING_MODULE_JS_API=[onAbort]" -sTEXTDECODER=2
  # Started as `node dreieck.js`, the script runs the program.
  "SHELL:--extern-post-js ${CMAKE_CURRENT_SOURCE_DIR}/web/node-start.js")
set_property(TARGET dreieck APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/node-start.js)

# The page's own scripts stand in the page, and their hashes in the page's
# Content-Security-Policy, which allows no other inline script. emcc needs
# node anyway; its crypto gives the hashes.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 dreieck_node)
else()
  find_program(dreieck_node node REQUIRED)
endif()
# The page's scripts, in the order the page runs them, are listed once, in
# web/skripte.txt; each stands in the page's one slot for them.
file(STRINGS web/skripte.txt dreieck_skriptnamen)
set(dreieck_skripte)
foreach(name IN LISTS dreieck_skriptnamen)
  list(APPEND dreieck_skripte ${CMAKE_CURRENT_SOURCE_DIR}/web/${name})
endforeach()
set(dreieck_skriptordner ${CMAKE_CURRENT_BINARY_DIR}/skripte)
execute_process(
  COMMAND ${dreieck_node} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/skripte.js ${dreieck_skriptordner} ${dreieck_skripte}
  OUTPUT_VARIABLE DREIECK_SKRIPT_HASHES COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${DREIECK_SKRIPT_HASHES}" DREIECK_SKRIPT_HASHES)
string(REPLACE "\n" " " DREIECK_SKRIPT_HASHES "${DREIECK_SKRIPT_HASHES}")
set(DREIECK_SKRIPTE "")
foreach(name IN LISTS dreieck_skriptnamen)
  file(READ ${dreieck_skriptordner}/${name} inhalt)
  string(APPEND DREIECK_SKRIPTE "<script>${inhalt}</script>\n")
endforeach()
execute_process(
  COMMAND ${dreieck_node} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/stil.js ${CMAKE_CURRENT_SOURCE_DIR}/web/dreieck.html
          ${CMAKE_CURRENT_BINARY_DIR}/dreieck.html.in
  COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_BINARY_DIR}/dreieck.html.in dreieck.html @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dreieck_skripte} ${CMAKE_CURRENT_SOURCE_DIR}/web/skripte.txt
                                                               ${CMAKE_CURRENT_SOURCE_DIR}/cmake/skripte.js
                                                               ${CMAKE_CURRENT_SOURCE_DIR}/cmake/stil.js
                                                               ${CMAKE_CURRENT_SOURCE_DIR}/web/dreieck.html)

# emcc runs acorn under node at link time. Debian installs it in
# /usr/share/nodejs, which a node from elsewhere does not search.
if(CMAKE_CROSSCOMPILING_EMULATOR AND EXISTS /usr/share/nodejs/acorn)
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} -e "require.resolve('acorn')"
                  RESULT_VARIABLE dreieck_ohne_acorn OUTPUT_QUIET ERROR_QUIET)
  if(dreieck_ohne_acorn)
    set(dreieck_node_path /usr/share/nodejs)
    if(DEFINED ENV{NODE_PATH})
      string(APPEND dreieck_node_path ":$ENV{NODE_PATH}")
    endif()
    set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=${dreieck_node_path}")
  endif()
endif()

# Every build answers a dialogue whose reads wait, or fails here.
add_custom_command(TARGET dreieck POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DNODE=${dreieck_node} -DPROGRAMM=$<TARGET_FILE:dreieck>
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-probe.cmake
  VERBATIM)
