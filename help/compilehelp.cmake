# Runs chmcmd and fails the build on any error it reports: it exits with 0 even for broken links.
# Expects CHMCMD, PROJECT_FILE, OUTPUT_DIR and OUTPUT_FILE.
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
execute_process(
  COMMAND "${CHMCMD}" "${PROJECT_FILE}"
  WORKING_DIRECTORY "${OUTPUT_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "Error:")
  # A file written despite the errors would look up to date to the next build.
  file(REMOVE "${OUTPUT_FILE}")
  message(FATAL_ERROR "Compiling the help file failed:\n${output}")
endif()
