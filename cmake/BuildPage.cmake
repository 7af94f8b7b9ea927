# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the web preset in a folder of the caller's choice and builds the page there, so that
# the tests of one build tree write into that tree only.
# Usage: cmake -DPAGE_TREE=<folder> -P cmake/BuildPage.cmake
if(NOT PAGE_TREE)
  message(FATAL_ERROR "PAGE_TREE names the folder to build the page in")
endif()
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} --preset web -S ${source} -B ${PAGE_TREE}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${PAGE_TREE} COMMAND_ERROR_IS_FATAL ANY)
