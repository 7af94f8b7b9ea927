# SPDX-License-Identifier: GPL-3.0-or-later
# The version and the releases have one home, debian/changelog: its newest entry is the
# project's version, and every entry is a release of the AppStream data.
#   RADIXEL_VERSION   the newest entry's upstream version, such as 1.0.0 of 1.0.0-1
#   RADIXEL_DATE      the newest entry's date, such as 2026-12-22
#   RADIXEL_RELEASES  one <release version=".." date=".."/> line for each entry, newest first
set(radixel_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${radixel_changelog})
file(STRINGS ${radixel_changelog} radixel_changelog_lines REGEX "^(radixel \\(| -- )")

set(radixel_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(RADIXEL_RELEASES "")
unset(RADIXEL_VERSION)
unset(radixel_entry_version)
set(radixel_released "")
foreach(line IN LISTS radixel_changelog_lines)
  # The upstream version, without the Debian revision after its last "-".
  if(line MATCHES "^radixel \\(([0-9.]+)(-[^-) ]+)?\\) ")
    set(radixel_entry_version ${CMAKE_MATCH_1})
  elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    if(NOT DEFINED radixel_entry_version)
      message(FATAL_ERROR "${radixel_changelog}: a trailer line without its entry: ${line}")
    endif()
    list(FIND radixel_months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    set(day ${CMAKE_MATCH_1})
    foreach(part month day)
      string(LENGTH "${${part}}" length)
      if(length EQUAL 1)
        set(${part} "0${${part}}")
      endif()
    endforeach()
    set(date "${CMAKE_MATCH_3}-${month}-${day}")
    if(NOT DEFINED RADIXEL_VERSION)
      set(RADIXEL_VERSION ${radixel_entry_version})
      set(RADIXEL_DATE ${date})
    elseif(NOT radixel_entry_version IN_LIST radixel_released)
      string(APPEND RADIXEL_RELEASES "\n    ")
    endif()
    # A Debian revision of a release already listed is no release of its own.
    if(NOT radixel_entry_version IN_LIST radixel_released)
      string(APPEND RADIXEL_RELEASES
             "<release version=\"${radixel_entry_version}\" date=\"${date}\"/>")
      list(APPEND radixel_released ${radixel_entry_version})
    endif()
    unset(radixel_entry_version)
  endif()
endforeach()
if(NOT DEFINED RADIXEL_VERSION)
  message(FATAL_ERROR "${radixel_changelog} has no entry with a version and a date")
endif()
