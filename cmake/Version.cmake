# SPDX-License-Identifier: GPL-3.0-or-later
# The version and the releases have one home, CHANGELOG.md: each release is a heading
# "## <version> — <YYYY-MM-DD>", newest first; debian/changelog follows it.
#   RADIXEL_VERSION   the newest release's version, such as 1.0.0
#   RADIXEL_DATE      the newest release's date, such as 2026-12-22
#   RADIXEL_RELEASES  one <release version=".." date=".."/> line for each release, newest first
# Run as a script (cmake -P cmake/Version.cmake), it prints "<version> <date>" of each release,
# newest first, one a line, for the tools outside the build (scripts/make-tarball.sh, the
# package test).
set(radixel_changelog ${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG.md)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${radixel_changelog})
endif()
file(STRINGS ${radixel_changelog} radixel_headings ENCODING UTF-8 REGEX "^## ")

set(RADIXEL_RELEASES "")
set(radixel_listed "")
unset(RADIXEL_VERSION)
foreach(heading IN LISTS radixel_headings)
  if(NOT heading MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) — ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
    message(FATAL_ERROR "${radixel_changelog}: a release heading is \"## <version> — "
                        "<YYYY-MM-DD>\", not \"${heading}\"")
  endif()
  set(version ${CMAKE_MATCH_1})
  set(date ${CMAKE_MATCH_2})
  if(NOT DEFINED RADIXEL_VERSION)
    set(RADIXEL_VERSION ${version})
    set(RADIXEL_DATE ${date})
  else()
    string(APPEND RADIXEL_RELEASES "\n    ")
  endif()
  string(APPEND RADIXEL_RELEASES "<release version=\"${version}\" date=\"${date}\"/>")
  list(APPEND radixel_listed "${version} ${date}")
endforeach()
if(NOT DEFINED RADIXEL_VERSION)
  message(FATAL_ERROR "${radixel_changelog} has no release heading \"## <version> — <date>\"")
endif()
if(CMAKE_SCRIPT_MODE_FILE)
  list(JOIN radixel_listed "\n" radixel_listed)
  # Standard output, which message() is not.
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${radixel_listed}")
endif()
