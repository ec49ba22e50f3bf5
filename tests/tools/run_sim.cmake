# Runs tessellia-sim with ARGUMENTS and fails unless it exits with EXPECTED (and, with MATCH, its
# output matches that regular expression). A run that claims success must also have printed only
# JSON lines or the autoplay's text, never an error line.
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL EXPECTED)
  message(FATAL_ERROR "tessellia-sim ${ARGUMENTS}: exit ${status}, expected ${EXPECTED}\n${output}\n${errors}")
endif()
if(EXPECTED EQUAL 0 AND output MATCHES "\"error\":")
  message(FATAL_ERROR "tessellia-sim ${ARGUMENTS} exited 0 but reported an error:\n${output}")
endif()
if(NOT "${MATCH}" STREQUAL "" AND NOT output MATCHES "${MATCH}")
  message(FATAL_ERROR "tessellia-sim ${ARGUMENTS}: the output does not match \"${MATCH}\":\n${output}")
endif()
if(NOT EXPECTED EQUAL 0 AND errors STREQUAL "" AND NOT output MATCHES "error")
  message(FATAL_ERROR "tessellia-sim ${ARGUMENTS} failed without saying why")
endif()
