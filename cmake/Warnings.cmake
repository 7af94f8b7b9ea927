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
if(RADIXEL_NO_DEPRECATED_QT)
  # The program builds on Qt 6.4 (Debian 12) and on later releases (Debian 13): with what Qt
  # deprecated up to 6.4 left out, a call that a later Qt drops fails here already. Qt 6.5 and
  # later read QT_DISABLE_DEPRECATED_UP_TO, Qt 6.4 the older name.
  add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_DISABLE_DEPRECATED_UP_TO=0x060400)
endif()
