# Runs the freshly linked dreieck.js under node on a typical dialogue whose
# first read waits for its input, and fails the build where the program
# does not answer it byte for byte: a read that waits suspends the program,
# and a function on its stack that the suspension does not know about traps
# there ("unreachable", "invalid state"). Better here than in the page.
#
#     cmake -DNODE=node -DPROGRAMM=dreieck.js -P web-probe.cmake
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
