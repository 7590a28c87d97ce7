# Writes the help file's SHA-256 into a header, so the program knows its own help file.
# Expects HELP_FILE (empty when no help is compiled) and OUTPUT.
set(digest "")
if(HELP_FILE)
  file(SHA256 "${HELP_FILE}" digest)
endif()
set(content "#pragma once\n\n// Generated when the help is compiled: the SHA-256 of the help file, in hex.\ninline constexpr char kHelpFileSha256[] = \"${digest}\";\n")
# Rewritten only when it changes, so an unchanged help file rebuilds nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL content)
    file(TOUCH_NOCREATE "${OUTPUT}")
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
