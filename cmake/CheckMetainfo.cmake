# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the AppStream data as strictly as the validator can (--pedantic) and fails on every
# note it gives but those excused below, each only while the reason beside it holds.
# Usage: cmake -DAPPSTREAMCLI=<appstreamcli> -DMETAINFO=<file> -DDESKTOP_ENTRY=<file>
#              -P cmake/CheckMetainfo.cmake
execute_process(COMMAND ${APPSTREAMCLI} validate --pedantic --no-net ${METAINFO}
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
message("${said}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate --pedantic fails")
endif()
execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE version)
string(REGEX MATCH "[0-9]+\\.[0-9.]+" version "${version}")
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<id>([^<]*)</id>" _ "${metainfo}")
set(id ${CMAKE_MATCH_1})
get_filename_component(entry ${DESKTOP_ENTRY} NAME)

string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" notes "${said}")
foreach(note IN LISTS notes)
  string(STRIP "${note}" note)
  if(note MATCHES " cid-contains-uppercase-letter ")
    # The id keeps its capitals: it is the name of the menu entry, which the window names as its
    # desktop file and the icons are named after; a lower-case id renames all of them.
    if(entry STREQUAL "${id}.desktop"
       AND metainfo MATCHES "<launchable type=\"desktop-id\">${entry}</launchable>")
      continue()
    endif()
  elseif(note MATCHES " unknown-tag developer$")
    # AppStream before 1.0 (Debian 12) does not know the developer tag that 1.0 reads in place
    # of the deprecated developer_name.
    if(version VERSION_LESS 1.0)
      continue()
    endif()
  endif()
  message(SEND_ERROR "not excused: ${note}")
endforeach()
