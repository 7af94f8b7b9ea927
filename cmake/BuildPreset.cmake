# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a preset in a folder of the caller's choice and builds it there, so that the tests
# of one build tree (the fuzzers, the page) write into that tree only.
# Usage: cmake -DPRESET=<preset> -DTREE=<folder> -P cmake/BuildPreset.cmake
if(NOT PRESET OR NOT TREE)
  message(FATAL_ERROR "PRESET names the preset to build and TREE the folder to build it in")
endif()
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} --preset ${PRESET} -S ${source} -B ${TREE}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE} COMMAND_ERROR_IS_FATAL ANY)
