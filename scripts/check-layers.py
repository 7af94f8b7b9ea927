#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the layers of the source tree against the includes of every file.

Bottom up: toolkit/ and engine/ (neither includes the other), input/, simple/ and extended/
(neither includes the other), the bindings qt/ and web/, app/. A folder includes only itself and
the folders below it, but a binding of the toolkit contract (qt/ for Qt, web/ for the browser)
includes only toolkit/: no rule of the program, and not the other binding. Only qt/ and app/ (and
tests of them) include Qt; only web/ and the page's start in app/ (page_*) include Emscripten:
the logic folders, the test double and the fuzzers include neither.
In tests/support/ only the files named qt_* serve the tests on real widgets.
Prints every include that breaks this and fails if there is one.

    scripts/check-layers.py [source root]
"""

import os
import re
import sys

# Each layer with the layers that it may include besides itself.
BELOW = {
    "toolkit": set(),
    "engine": set(),
    "input": {"toolkit", "engine"},
    "simple": {"toolkit", "engine", "input"},
    "extended": {"toolkit", "engine", "input"},
    "qt": {"toolkit"},
    "web": {"toolkit"},
    "app": {"toolkit", "engine", "input", "simple", "extended", "qt", "web"},
}
WITH_QT = {"qt", "app"}
# The browser's binding, and in app/ the start of the page alone.
WITH_EMSCRIPTEN = {"web"}
PAGE_PREFIX = "page_"
# Folders outside the layers that stay free of Qt too, but for the support of the tests on real
# widgets, whose file names start with "qt_".
WITHOUT_QT = ["tests/support", "fuzz"]
QT_SUPPORT_PREFIX = "qt_"
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

# "engine/radix.h" or <engine/radix.h>: a header of one of the layers.
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s*("[^"]+"|<(%s)/[^>]+>)' % "|".join(BELOW))
# <QWidget>, <QtWidgets>, <QtCore/qnamespace.h>, <qstring.h>: a header of Qt.
QT_INCLUDE = re.compile(r"^\s*#\s*include\s*(<(Qt\w*/\w+(\.h)?|Q\w*|q\w+\.h)>)")
# <emscripten.h>, <emscripten/val.h>: a header of Emscripten.
EMSCRIPTEN_INCLUDE = re.compile(r"^\s*#\s*include\s*(<emscripten(/[\w/.]+|\.h)>)")


def sources(root, folder):
    for directory, _, names in sorted(os.walk(os.path.join(root, folder))):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(directory, name)


def against_the_layers(folder, include):
    """Why the layer folder may not include the project header include, or None if it may."""
    target = include.strip('"<>').split("/")[0]
    if target == folder or target in BELOW[folder]:
        return None
    if target in BELOW:
        return "%s/ may not include %s/" % (folder, target)
    return "%s/ may include only itself and the layers below it" % folder


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    files = includes = 0
    faults = []
    for folder in list(BELOW) + WITHOUT_QT:
        for path in sources(root, folder):
            files += 1
            with open(path, encoding="utf-8") as source:
                lines = list(source)
            for number, line in enumerate(lines, 1):
                project, qt = PROJECT_INCLUDE.match(line), QT_INCLUDE.match(line)
                browser = EMSCRIPTEN_INCLUDE.match(line)
                includes += bool(project or qt or browser)
                name = os.path.basename(path)
                why = None
                if project and folder in BELOW:
                    why = against_the_layers(folder, project.group(1))
                elif (qt and folder not in WITH_QT and
                      not name.startswith(QT_SUPPORT_PREFIX)):
                    why = "only qt/ and app/ include Qt"
                elif (browser and folder not in WITH_EMSCRIPTEN and
                      not (folder == "app" and name.startswith(PAGE_PREFIX))):
                    why = "only web/ and the page's start in app/ include Emscripten"
                if why:
                    faults.append("%s:%d: #include %s: %s" % (
                        os.path.relpath(path, root), number,
                        (project or qt or browser).group(1), why))
    if files == 0:
        print("no sources found under %s" % root)
        return 1
    for fault in faults:
        print(fault)
    print("%d includes in %d files, %d against the layers" % (includes, files, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
