# Run after a test program is built: lists its cases and writes OUTPUT, a CTest file that registers
# one test per test suite of the program (PROGRAM.SUITE, which runs --gtest_filter=SUITE.*).
#
# One process a suite rather than one a case: most cases build a play scene, and the first scene of
# a process reads all the shipped level files, which under the sanitizers takes far longer than the
# case itself. A suite's cases share their fixture and run in one process as they do when the
# program is run by hand; a failing case is named in its suite's output.
#
# Arguments: PROGRAM, NAME (the program's name in the tests' names), OUTPUT, CONTENT (the content
# folder the cases read), SERIAL (true for a program whose suites must run with no other test
# beside them).
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
  RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors TIMEOUT 60)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}\n${errors}")
endif()

# The listing: a suite's name at the start of a line, ending in a dot (a parameterised or typed
# suite adds "  # TypeParam = ..."), then its cases indented. gtest_main's own greeting is not a
# suite.
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.( +#.*)?$")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(cases_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()
if(suites STREQUAL "")
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} lists no test suite:\n${listing}")
endif()

set(properties "ENVIRONMENT [==[TESSELLIA_CONTENT=${CONTENT}]==]")
if(SERIAL)
  string(APPEND properties " RUN_SERIAL TRUE")
endif()
set(text "")
foreach(suite IN LISTS suites)
  set(test "${NAME}.${suite}")
  # CTest starts the costliest tests first, so that no long one is left to run alone at the end;
  # a case takes about a quarter of a second (the other tests' costs are in seconds too).
  math(EXPR cost "(${cases_${suite}} + 3) / 4")
  string(APPEND text "add_test([==[${test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
                     "set_tests_properties([==[${test}]==] PROPERTIES ${properties} COST ${cost})\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
