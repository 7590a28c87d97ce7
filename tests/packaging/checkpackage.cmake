# Builds the Debian package of a configured tree into WORK_DIR and checks its contents list, its
# control fields, the stripping of its binaries and its desktop and AppStream files.
# Expects CPACK, CPACK_CONFIG, WORK_DIR, DPKG_DEB, FILE, DESKTOP_FILE_VALIDATE, APPSTREAMCLI and VERSION.
cmake_minimum_required(VERSION 3.22)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed (${result}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
run("${CPACK}" -G DEB --config "${CPACK_CONFIG}" -B "${WORK_DIR}")
file(GLOB packages "${WORK_DIR}/duvorode_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "Expected one duvorode_*.deb in ${WORK_DIR}, found: ${packages}")
endif()
set(package "${packages}")
message(STATUS "Package: ${package}")

# Every file in its standard place, owned by root, with the usual modes.
run("${DPKG_DEB}" -c "${package}")
set(listing "${output}")
set(programs usr/bin/duvorode usr/bin/duvorode-stats)
set(data
  usr/share/duvorode/Duvorode.chm
  usr/share/applications/duvorode.desktop
  usr/share/icons/hicolor/scalable/apps/duvorode.svg
  usr/share/metainfo/org.example.raziruro.duvorode.metainfo.xml
  usr/share/man/man1/duvorode.1.gz
  usr/share/man/man1/duvorode-stats.1.gz
  usr/share/doc/duvorode/copyright
  usr/share/doc/duvorode/changelog.gz)
set(missing)
foreach(path IN LISTS programs data)
  if(path IN_LIST programs)
    set(mode "-rwxr-xr-x")
  else()
    set(mode "-rw-r--r--")
  endif()
  string(REPLACE "." "\\." pattern "${path}")
  if(NOT listing MATCHES "(^|\n)${mode} root/root +[0-9]+ [^\n]* \\./${pattern}(\n|$)")
    list(APPEND missing "${mode} root/root ./${path}")
  endif()
endforeach()
if(missing)
  string(REPLACE ";" "\n  " missing "${missing}")
  message(FATAL_ERROR "Not in the package as expected:\n  ${missing}\nContents:\n${listing}")
endif()
if(listing MATCHES "\\./usr/bin/tst_|\\./usr/(include|lib)/")
  message(FATAL_ERROR "The package holds more than the program:\n${listing}")
endif()

# The library dependencies were computed from the binaries.
run("${DPKG_DEB}" -f "${package}" Package Version Depends)
set(control "${output}")
foreach(expected "Package: duvorode" "Version: ${VERSION}" "libqt6widgets6" "libqt6svg6" "libchm1" "libtag1v5" "libc6")
  string(FIND "${control}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Control fields lack \"${expected}\":\n${control}")
  endif()
endforeach()

set(root "${WORK_DIR}/root")
run("${DPKG_DEB}" -x "${package}" "${root}")
foreach(path IN LISTS programs)
  run("${FILE}" -b "${root}/${path}")
  if(NOT output MATCHES "ELF" OR output MATCHES "not stripped|with debug_info")
    message(FATAL_ERROR "${path} is not a stripped program: ${output}")
  endif()
endforeach()
foreach(path usr/share/man/man1/duvorode.1.gz usr/share/man/man1/duvorode-stats.1.gz usr/share/doc/duvorode/changelog.gz)
  run("${FILE}" -b "${root}/${path}")
  if(NOT output MATCHES "gzip compressed" OR output MATCHES "last modified")
    message(FATAL_ERROR "${path} is not compressed without a time stamp: ${output}")
  endif()
endforeach()

run("${DESKTOP_FILE_VALIDATE}" "${root}/usr/share/applications/duvorode.desktop")
if(NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate:\n${output}")
endif()
run("${APPSTREAMCLI}" validate --no-net --explain "${root}/usr/share/metainfo/org.example.raziruro.duvorode.metainfo.xml")
message(STATUS "appstreamcli: ${output}")
