# Runs the freshly linked dreieck.js under node and fails the build where it
# does not answer as the console program does: a read that waits suspends
# the program, and a function on its stack that the suspension does not
# know about traps there ("unreachable", "invalid state"), or runs on as if
# the read had returned. Better here than in the page.
#
#     cmake -DNODE=node -DPROGRAMM=dreieck.js -P web-probe.cmake

# As the console program: a typical dialogue whose first read waits.
execute_process(
  COMMAND sh -c "sleep 0.2; printf '0 0 0 3 0 0 0 4 0\\n\\n'"
  COMMAND ${NODE} ${PROGRAMM}
  OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler RESULT_VARIABLE status)
set(soll "Bitte geben Sie x3C ein:\nDas Dreieck mit den folgenden Eckpunkten :\n\
A(0.000000 | 0.000000| 0.000000), B(3.000000 | 0.000000 | 0.000000), C(0.000000 | 4.000000 | 0.000000)\n\
hat die Seitenlaengen:\nAB=3.000000, AC=4.000000, BC=5.000000\ndie Winkel:\n\
Winkel_BAC=90.000000, Winkel_ABC=53.130102, Winkel_BCA=36.869898\nund den Flaecheninhalt= 6.000000\n\
Programm beenden: Bitte Taste druecken\n\n\nBitte Programm beenden mit ENTER\n")
string(FIND "${ausgabe}" "${soll}" stelle)
if(NOT status EQUAL 0 OR stelle EQUAL -1 OR NOT fehler STREQUAL "")
  message(FATAL_ERROR "${PROGRAMM} does not get through a dialogue whose reads wait (exit status ${status}): "
                      "a function on the stack of a waiting read is not instrumented for the suspension; "
                      "see ASYNCIFY_REMOVE in cmake/web.cmake.\n${fehler}")
endif()

# As the page runs it, every read waiting for its one byte (web-probe.js),
# against the same input given at once: every sign, point, exponent and
# white space of the number read, a report with its paint and the page's
# calls meanwhile, the closing reads; and coinciding vertices, with the
# input ending in a number.
get_filename_component(ordner ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
foreach(eingabe " -1.5e+0\t2 3.\n4 .6E1 3 -1 +4 7e-0\n\n" "0 0 0 0 0 0 1 1 1")
  execute_process(
    COMMAND ${NODE} -e "process.stdout.write(process.argv[1])" "${eingabe}"
    COMMAND ${NODE} ${PROGRAMM}
    OUTPUT_VARIABLE soll RESULT_VARIABLE status)
  execute_process(
    COMMAND ${NODE} ${ordner}/web-probe.js ${PROGRAMM} "${eingabe}"
    OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler RESULT_VARIABLE status_seite)
  string(FIND "${soll}" "Mindestens" gleich)
  if(gleich EQUAL -1)
    set(rest "status 0 [1-9][0-9]* [1-9][0-9]* \"\"\n")
  else()
    set(rest "status 0 - -\n")
  endif()
  string(LENGTH "${soll}" laenge)
  string(SUBSTRING "${ausgabe}" 0 ${laenge} anfang)
  string(SUBSTRING "${ausgabe}" ${laenge} -1 schluss)
  if(NOT status EQUAL 0 OR NOT status_seite EQUAL 0 OR NOT anfang STREQUAL soll OR NOT schluss MATCHES "^${rest}$"
     OR NOT fehler STREQUAL "")
    message(FATAL_ERROR "${PROGRAMM} in a page, each read waiting, does not answer as on the console: "
                        "a function on the stack of a waiting read is not instrumented for the suspension; "
                        "see ASYNCIFY_REMOVE in cmake/web.cmake.\n${ausgabe}\n${fehler}")
  endif()
endforeach()
