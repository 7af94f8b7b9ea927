#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Debian package as Debian builds it, from a copy of the source tree, and checks it
as Debian's maintainers would: lintian, hardening-check, what it holds and what it says.

    check_package.py SOURCE_TREE WORK_FOLDER

The work folder is emptied first and keeps the copy, the build and the packages afterwards.
"""

import email.utils
import glob
import os
import re
import shutil
import subprocess
import sys
from xml.etree import ElementTree

APP_ID = "org.radixel.Radixel"
# Every file of the package a maintainer and a desktop look for.
EXPECTED_FILES = [
    "./usr/bin/radixel",
    "./usr/share/doc/radixel/copyright",
    "./usr/share/doc/radixel/changelog.gz",
    "./usr/share/man/man1/radixel.1.gz",
    "./usr/share/man/ru/man1/radixel.1.gz",
    "./usr/share/applications/%s.desktop" % APP_ID,
    "./usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID,
    "./usr/share/metainfo/%s.metainfo.xml" % APP_ID,
] + [
    # The window icon's sizes, which a menu or a window manager takes without an SVG renderer.
    "./usr/share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, APP_ID)
    for size in (16, 22, 24, 32, 48, 64, 128, 256)
]


class Checks:
    def __init__(self):
        self.failures = []
        self.count = 0

    def expect(self, condition, what):
        condition = bool(condition)
        self.count += 1
        print("%s %s" % ("ok  " if condition else "FAIL", what), flush=True)
        if not condition:
            self.failures.append(what)
        return condition


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, **kwargs)


def tracked_files(source):
    """The files of the tree as a fresh clone has them, with the changes not yet committed."""
    listed = run(["git", "-C", source, "ls-files", "-z", "--cached", "--others",
                  "--exclude-standard"], check=True).stdout
    return [name for name in listed.split("\0")
            if name and os.path.isfile(os.path.join(source, name))]


def copy_tree(source, target):
    for name in tracked_files(source):
        os.makedirs(os.path.dirname(os.path.join(target, name)), exist_ok=True)
        shutil.copy2(os.path.join(source, name), os.path.join(target, name))


def changelog_field(tree, field):
    return run(["dpkg-parsechangelog", "-l", os.path.join(tree, "debian", "changelog"),
                "-S", field], check=True).stdout.strip()


def check_control_fields(checks, deb):
    fields = run(["dpkg-deb", "-f", deb], check=True).stdout
    checks.expect(re.search(r"^Section: math$", fields, flags=re.M) is not None,
                  "the package's Section is math")
    description = fields.split("\nDescription: ", 1)[-1]
    summary, _, extended = description.partition("\n")
    checks.expect(summary.isascii() and extended.isascii() and "Russian" in extended
                  and len(extended.split()) > 20,
                  "the description is English, a summary and an extended description that "
                  "says the interface is Russian: %r" % summary)


def check_contents(checks, deb):
    listing = run(["dpkg", "-c", deb], check=True).stdout
    paths = {line.split()[-1] for line in listing.splitlines() if line.split()}
    for path in EXPECTED_FILES:
        checks.expect(path in paths, "dpkg -c lists " + path)


def check_installed_files(checks, deb, root, version, date):
    run(["dpkg-deb", "-x", deb, root], check=True)
    share = os.path.join(root, "usr", "share")
    entry = run(["desktop-file-validate", os.path.join(share, "applications", APP_ID + ".desktop")])
    checks.expect(entry.returncode == 0 and not entry.stdout.strip(),
                  "desktop-file-validate passes on the installed menu entry " + entry.stdout)
    metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    valid = run(["appstreamcli", "validate", "--pedantic", "--no-net", metainfo])
    checks.expect(valid.returncode == 0,
                  "appstreamcli validate --pedantic passes on the installed metainfo "
                  + valid.stdout)
    check_languages(checks, os.path.join(share, "applications", APP_ID + ".desktop"), metainfo)
    with open(metainfo, encoding="utf-8") as xml:
        releases = re.findall(r'<release version="([^"]+)" date="([^"]+)"', xml.read())
    checks.expect(releases[:1] == [(version, date)],
                  "the newest release of the metainfo is debian/changelog's %s of %s: %r"
                  % (version, date, releases))
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    for page in ("man1", "ru/man1"):
        path = os.path.join(share, "man", page, "radixel.1.gz")
        shown = run(["man", "--warnings", "-l", path], env=env)
        checks.expect(shown.returncode == 0 and not shown.stderr and version in shown.stdout,
                      "man renders the installed %s page of version %s without warnings %s"
                      % (page, version, shown.stderr))
    return os.path.join(root, "usr", "bin", "radixel")


# The lines of hardening-check that may say other than yes, each only for the reason beside it,
# which the check confirms: (line, what it then says, what must hold, why).
HARDENING_EXCEPTIONS = {
    "Fortify Source functions": (
        "no, only unprotected functions found!", "-D_FORTIFY_SOURCE=2",
        "every compile has the flag: the program makes no libc call whose buffer size the "
        "compiler knows, so no call is rewritten to a checked one"),
    "Stack clash protection": (
        "unknown, no -fstack-clash-protection instructions found", "-fstack-clash-protection",
        "every compile has the flag: no function has a frame large enough to need probes"),
    "Control flow integrity": (
        "no, not found!", "-fcf-protection",
        "every compile has the flag, but the C library's start files lack the IBT and SHSTK "
        "marks, so the linker drops them from every program on this system"),
}


def compile_lines(build_log):
    with open(build_log, encoding="utf-8", errors="replace") as log:
        return [line for line in log if re.search(r"/c\+\+ .* -c \S+\.cpp$", line)]


def start_files_lack_cet():
    for name in ("Scrt1.o", "crti.o"):
        path = run(["c++", "-print-file-name=" + name], check=True).stdout.strip()
        notes = run(["readelf", "-n", path], check=True).stdout
        if "x86 feature: IBT, SHSTK" in notes:
            return False
    return True


def _english_and_russian(default, russian):
    cyrillic = re.compile("[а-яА-ЯёЁ]")
    return (default is not None and russian is not None and default.isascii()
            and cyrillic.search(russian) is not None)


def check_languages(checks, desktop_entry, metainfo):
    """English names and summaries by default, each with its Russian translation."""
    with open(desktop_entry, encoding="utf-8") as entry:
        keys = dict(line.rstrip("\n").split("=", 1) for line in entry if "=" in line)
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        checks.expect(_english_and_russian(keys.get(key), keys.get(key + "[ru]")),
                      "the menu entry's %s is English with a Russian translation: %r, %r"
                      % (key, keys.get(key), keys.get(key + "[ru]")))
    root = ElementTree.parse(metainfo).getroot()
    russian = "{http://www.w3.org/XML/1998/namespace}lang"
    for tag in ("name", "summary", "description/p", "developer/name", "keywords/keyword"):
        texts = [(element.get(russian), element.text) for element in root.findall(tag)]
        default = [text for lang, text in texts if lang is None]
        translated = [text for lang, text in texts if lang == "ru"]
        checks.expect(default and len(default) == len(translated)
                      and all(_english_and_russian(*pair) for pair in zip(default, translated)),
                      "the metainfo's %s is English with a Russian translation: %r" % (tag, texts))


def check_hardening(checks, program, build_log):
    report = run(["hardening-check", program]).stdout
    lines = dict(line.strip().split(": ", 1) for line in report.splitlines()[1:] if ": " in line)
    compiles = compile_lines(build_log)
    checks.expect(len(lines) >= 7 and compiles, "hardening-check reports %d lines; %d compiles"
                  % (len(lines), len(compiles)))
    for name, value in lines.items():
        said, flag, why = HARDENING_EXCEPTIONS.get(name, (None, None, None))
        excused = (said == value and all(" %s " % flag in line for line in compiles)
                   and (flag != "-fcf-protection" or start_files_lack_cet()))
        checks.expect(value.startswith("yes") or excused, "hardening-check: %s: %s%s" % (
            name, value, (", as " + why) if excused else ""))


def main():
    source, work = (os.path.abspath(folder) for folder in sys.argv[1:3])
    shutil.rmtree(work, ignore_errors=True)
    version = changelog_field(source, "Version")
    tree = os.path.join(work, "radixel-" + version)
    copy_tree(source, tree)

    env = dict(os.environ, DEB_BUILD_OPTIONS="parallel=%d" % len(os.sched_getaffinity(0)))
    with open(os.path.join(work, "build.log"), "w") as log:
        built = subprocess.run(["dpkg-buildpackage", "-b", "-us", "-uc"], cwd=tree, env=env,
                               stdout=log, stderr=subprocess.STDOUT)
    checks = Checks()
    arch = run(["dpkg", "--print-architecture"], check=True).stdout.strip()
    deb = os.path.join(work, "radixel_%s_%s.deb" % (version, arch))
    dbgsym = os.path.join(work, "radixel-dbgsym_%s_%s.deb" % (version, arch))
    if not checks.expect(built.returncode == 0 and os.path.exists(deb),
                         "dpkg-buildpackage -b -us -uc builds %s" % os.path.basename(deb)):
        with open(os.path.join(work, "build.log")) as log:
            print(log.read()[-5000:])
        return 1
    checks.expect(os.path.exists(dbgsym), "and its debug symbols, " + os.path.basename(dbgsym))

    changes = glob.glob(os.path.join(work, "radixel_%s_%s.changes" % (version, arch)))
    lint = run(["lintian", "--pedantic", "--info", "--fail-on", "error,warning"] + changes)
    print(lint.stdout, end="")
    checks.expect(lint.returncode == 0 and changes,
                  "lintian --pedantic --info --fail-on error,warning passes")
    check_control_fields(checks, deb)
    check_contents(checks, deb)
    date = email.utils.parsedate_to_datetime(changelog_field(source, "Date"))
    program = check_installed_files(checks, deb, os.path.join(work, "installed"), version,
                                    date.strftime("%Y-%m-%d"))
    check_hardening(checks, program, os.path.join(work, "build.log"))
    print("%d checks, %d failing" % (checks.count, len(checks.failures)))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
