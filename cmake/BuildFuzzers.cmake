# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the fuzz preset in a folder of the caller's choice and builds it, so that the tests
# of one build tree write into that tree only.
# Usage: cmake -DFUZZ_TREE=<folder> -P cmake/BuildFuzzers.cmake
if(NOT FUZZ_TREE)
  message(FATAL_ERROR "FUZZ_TREE names the folder to build the fuzzers in")
endif()
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} --preset fuzz -S ${source} -B ${FUZZ_TREE}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${FUZZ_TREE} COMMAND_ERROR_IS_FATAL ANY)
