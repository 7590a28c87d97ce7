# Runs the leaker both ways under the suppression file: a leak inside libdbus must pass quietly,
# a leak of the program's own must still be reported.
# Expects LEAKER and SUPPRESSIONS.
set(options "detect_leaks=1:abort_on_error=0:exitcode=23")
foreach(mode dbus own)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=${options}" "LSAN_OPTIONS=suppressions=${SUPPRESSIONS}"
            "${LEAKER}" ${mode}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  set(reported FALSE)
  if(output MATCHES "ERROR: LeakSanitizer: detected memory leaks")
    set(reported TRUE)
  endif()
  if(mode STREQUAL "dbus" AND (NOT result EQUAL 0 OR reported))
    message(FATAL_ERROR "A leak inside libdbus was reported (exit ${result}):\n${output}")
  endif()
  if(mode STREQUAL "own" AND (NOT result EQUAL 23 OR NOT reported))
    message(FATAL_ERROR "A leak of the program's own was not reported (exit ${result}):\n${output}")
  endif()
endforeach()
