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
target_link_options(dreieck PRIVATE
  # A read that waits for the user suspends the program until the page
  # has a line for it. Only the functions that can be on the stack then are
  # instrumented for it, not every one that makes an indirect call: that
  # halves the WebAssembly, and so the page's time to its first prompt.
  # The reads reach the stream buffer through virtual calls, so the list
  # names each function between main and the buffer that the compiler
  # keeps (dialog and liesZahl are inlined into main); one missing traps at
  # the first read that waits, which every test under node and in the
  # browsers does.
  -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT
  "SHELL:-sASYNCIFY_ADD=[main,liesZeichen*,*::sieh*,*::nimm*,*basic_streambuf*::sgetc*,*basic_streambuf*::sbumpc*,*basic_streambuf*::uflow*]"
  # One file, which loads from file:// and under node alike.
  -sSINGLE_FILE
  # Each run a fresh instance: "Neu starten" in the page.
  -sMODULARIZE -sEXPORT_NAME=Dreieck
  -sENVIRONMENT=web,node
  -sALLOW_MEMORY_GROWTH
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
set(dreieck_skripte ${CMAKE_CURRENT_SOURCE_DIR}/web/zeichnung.js ${CMAKE_CURRENT_SOURCE_DIR}/web/tabelle.js
                    ${CMAKE_CURRENT_SOURCE_DIR}/web/terminal.js)
execute_process(
  COMMAND ${dreieck_node} -e "for (const d of process.argv.slice(1)) console.log(\"'sha256-\" + require('crypto')
          .createHash('sha256').update(require('fs').readFileSync(d)).digest('base64') + \"'\")" ${dreieck_skripte}
  OUTPUT_VARIABLE DREIECK_SKRIPT_HASHES COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${DREIECK_SKRIPT_HASHES}" DREIECK_SKRIPT_HASHES)
string(REPLACE "\n" " " DREIECK_SKRIPT_HASHES "${DREIECK_SKRIPT_HASHES}")
file(READ web/zeichnung.js DREIECK_ZEICHNUNG)
file(READ web/tabelle.js DREIECK_TABELLE)
file(READ web/terminal.js DREIECK_SKRIPT)
configure_file(web/dreieck.html dreieck.html @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dreieck_skripte})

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
