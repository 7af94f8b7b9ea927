# SPDX-License-Identifier: GPL-3.0-or-later
include(GoogleTest)

# Every test carries the label of its kind, so that `ctest -L <kind>` runs one kind:
#   unit     GoogleTest on the in-memory test double, and checks of the source tree
#   double   of these, GoogleTest on the double alone (built by the target double_tests), which
#            the Debian package runs at build time
#   widgets  tests on real Qt widgets, on the offscreen platform
#   fuzz     the libFuzzer targets, built by the fuzz preset, for a bounded time
#   e2e      the built program on a private X server
#   web      the page, built with the web preset, in headless Chromium
# A test binary is named after its folder: <folder>_tests, or <folder>_<what>_tests where the
# folder has more than one (qt_binding_tests, simple_widgets_tests).

# radixel_add_test(<name> SOURCES ... LIBS ...): a GoogleTest binary on the test double.
add_custom_target(double_tests)
function(radixel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_LIST ${name}_cases
                       PROPERTIES LABELS unit)
  # gtest_discover_tests passes no list of labels, so the cases it found get both labels when
  # CTest has read them.
  set(labels ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
  file(WRITE ${labels} "if(${name}_cases)\n"
       "  set_tests_properties(\${${name}_cases} PROPERTIES LABELS \"unit;double\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels})
  add_dependencies(double_tests ${name})
endfunction()

# radixel_add_qt_test(<name> SOURCES ... LIBS ...): a Qt Test binary on real widgets. Qt wants a
# runtime folder of the user's alone; without one it makes its own in the machine's temporary
# folder and leaves it there, so the widget tests get one in the build tree.
set(radixel_widget_runtime ${CMAKE_BINARY_DIR}/widget-runtime)
file(MAKE_DIRECTORY ${radixel_widget_runtime})
file(CHMOD ${radixel_widget_runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
function(radixel_add_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS widgets
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${radixel_widget_runtime}")
endfunction()

# radixel_add_benchmark(<name> SOURCES ... LIBS ...): a Google Benchmark binary, run on demand.
function(radixel_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
