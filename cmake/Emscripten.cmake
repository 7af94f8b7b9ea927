# SPDX-License-Identifier: GPL-3.0-or-later
# What the web build asks of Emscripten beyond the flags of every build: C++ exceptions (the
# engine's failures are exceptions), and the floating-point conversions of <charconv> where
# Emscripten's libc++ lacks them (Debian 12's 3.1.6).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -std=c++20)
check_cxx_source_compiles([[
#include <charconv>
int main() {
  char text[40];
  return std::to_chars(text, text + 40, 1.5, std::chars_format::general, 15).ptr == text;
}]] RADIXEL_HAS_FLOAT_TO_CHARS)
check_cxx_source_compiles([[
#include <charconv>
int main() {
  const char text[] = "1.5";
  double value = 0;
  return std::from_chars(text, text + 3, value).ptr == text;
}]] RADIXEL_HAS_FLOAT_FROM_CHARS)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT RADIXEL_HAS_FLOAT_TO_CHARS)
  add_compile_definitions(RADIXEL_NEEDS_FLOAT_TO_CHARS)
endif()
if(NOT RADIXEL_HAS_FLOAT_FROM_CHARS)
  add_compile_definitions(RADIXEL_NEEDS_FLOAT_FROM_CHARS)
endif()
if(NOT RADIXEL_HAS_FLOAT_TO_CHARS OR NOT RADIXEL_HAS_FLOAT_FROM_CHARS)
  add_compile_options(-include ${PROJECT_SOURCE_DIR}/web/charconv_fallback.h)
endif()
