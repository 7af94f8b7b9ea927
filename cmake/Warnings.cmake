# SPDX-License-Identifier: GPL-3.0-or-later
# One place for the compiler flags that every target of the project shares.
add_compile_options(-Wall -Wextra -Wpedantic)
if(RADIXEL_WERROR)
  add_compile_options(-Werror)
endif()
if(RADIXEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(RADIXEL_FUZZ)
  # The libraries are instrumented too, so that the fuzzers are guided by their coverage.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=fuzzer,address,undefined)
endif()
