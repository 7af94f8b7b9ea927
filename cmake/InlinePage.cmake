# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page: the HTML template with the program's JavaScript (which carries the
# WebAssembly inside it) in its one script element, so that the page is one self-contained file.
#   cmake -DTEMPLATE=page.html -DSCRIPT=radixel.js -DPAGE=radixel.html -P InlinePage.cmake
file(READ "${TEMPLATE}" page)
file(READ "${SCRIPT}" script)
# The script ends only where the page's own closing tag is.
string(REPLACE "</script" "<\\/script" script "${script}")
string(REPLACE "@RADIXEL_SCRIPT@" "${script}" page "${page}")
file(WRITE "${PAGE}" "${page}")
