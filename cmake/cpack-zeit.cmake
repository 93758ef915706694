# Read by cpack before it packs: the files' times come from SOURCE_DATE_EPOCH,
# which is the last commit's time unless the caller sets it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY "${CPACK_DREIECK_QUELLE}"
                  OUTPUT_VARIABLE zeit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE fehler)
  if(fehler EQUAL 0 AND zeit MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${zeit}")
  endif()
endif()
