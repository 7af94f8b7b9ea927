#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Debian package as Debian builds it and checks it as Debian's maintainers would:
the upstream tarball made from the source tree, the source package from it, the package built
from the source package (its unit tests run at build time); lintian, hardening-check, what the
package holds and what it says. Then, in a throwaway root, the build for arm64 and the
autopkgtests, run by autopkgtest, which installs the package for them: both change a machine for
good (a foreign architecture for dpkg, the package and the tests' dependencies installed), so
they never run on the machine itself.

    check_package.py SOURCE_TREE WORK_FOLDER
    check_package.py --throwaway-root SOURCE_TREE WORK_FOLDER

The work folder is emptied first and keeps the tarball, the builds and the packages afterwards.
With --throwaway-root, the build for arm64 and the autopkgtests run on the source package and the
packages that the first form left there: directly, inside a fresh root already
(RADIXEL_IN_FRESH_ROOT); otherwise in a fresh root of this machine's Debian release made for them
by tests/fresh_root/run.sh, skipped (exit status 77, with the reason) where none can be made.
"""

import datetime
import email.utils
import json
import os
import re
import shutil
import subprocess
import sys
import tarfile
import time
from xml.etree import ElementTree

APP_ID = "org.radixel.Radixel"
# Every file of the package a maintainer and a desktop look for.
EXPECTED_FILES = [
    "./usr/bin/radixel",
    "./usr/share/doc/radixel/copyright",
    "./usr/share/doc/radixel/changelog.gz",
    "./usr/share/doc/radixel/changelog.Debian.gz",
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


def changelog_field(tree, field):
    return run(["dpkg-parsechangelog", "-l", os.path.join(tree, "debian", "changelog"),
                "-S", field], check=True).stdout.strip()


def upstream_releases(tree):
    """The releases of CHANGELOG.md, the version's home, as (version, date) newest first, read
    by the build's own reader (cmake/Version.cmake)."""
    listed = run(["cmake", "-P", os.path.join(tree, "cmake", "Version.cmake")],
                 check=True).stdout
    return [tuple(line.split()) for line in listed.splitlines() if line.strip()]


def debian_entries(tree):
    """The entries of debian/changelog as (upstream version, Debian revision, date), newest
    first."""
    listed = run(["dpkg-parsechangelog", "-l", os.path.join(tree, "debian", "changelog"),
                  "--all", "--format", "rfc822"], check=True).stdout
    entries = []
    for paragraph in listed.split("\n\n"):
        version = re.search(r"^Version: (\S+)$", paragraph, flags=re.M)
        date = re.search(r"^Date: (.+)$", paragraph, flags=re.M)
        if version and date:
            upstream, _, revision = version.group(1).rpartition("-")
            day = email.utils.parsedate_to_datetime(date.group(1)).strftime("%Y-%m-%d")
            entries.append((upstream, revision, day))
    return entries


def check_changelogs_agree(checks, source, releases):
    """debian/changelog follows CHANGELOG.md: its newest entry packages the newest release, no
    sooner than that release's date, every entry a release CHANGELOG.md lists."""
    entries = debian_entries(source)
    dates = dict(releases)
    checks.expect(entries and releases and entries[0][0] == releases[0][0]
                  and entries[0][2] >= releases[0][1]
                  and all(version in dates and day >= dates[version]
                          for version, _, day in entries),
                  "debian/changelog's entries %r package the releases of CHANGELOG.md %r, the "
                  "newest the newest, none before its release" % (entries, releases))


def lintian_version():
    said = run(["lintian", "--version"], check=True).stdout
    return tuple(int(part) for part in re.search(r"(\d+)\.(\d+)", said).groups())


def standards_version(tree):
    with open(os.path.join(tree, "debian", "control"), encoding="utf-8") as control:
        return re.search(r"^Standards-Version: (\S+)$", control.read(), flags=re.M).group(1)


def lintian_policy_releases():
    """The releases of the Debian policy that this lintian knows, as x.y.z."""
    with open("/usr/share/lintian/data/debian-policy/releases.json", encoding="utf-8") as data:
        releases = json.load(data)["releases"]
    return {".".join(release["version"].split(".")[:3]) for release in releases}


# The tags that lintian may report, each only while the reason beside it holds, which the check
# confirms: (whether it holds for this tree and this lintian, why). Every other tag of every
# severity, experimental ones included, fails the test.
LINTIAN_EXCUSES = {
    "initial-upload-closes-no-bugs": (
        lambda tree, version: "(Closes: #<ITP>)" in open(
            os.path.join(tree, "debian", "changelog"), encoding="utf-8").read(),
        "the first upload closes the ITP bug, which the project's owner has not filed yet: "
        "debian/changelog holds the placeholder #<ITP>, which no tool reads as a bug number"),
    "newer-standards-version": (
        lambda tree, version: standards_version(tree) not in lintian_policy_releases(),
        "this lintian (Debian 12's) knows the policy only up to 4.6.2; the package follows "
        "4.7.2, the one Debian 13's lintian knows as current"),
    "debian-watch-does-not-check-openpgp-signature": (
        lambda tree, version: "PLACEHOLDER" in open(
            os.path.join(tree, "debian", "watch"), encoding="utf-8").read(),
        "the project publishes no signed release yet: where and with which key it will sign "
        "its tarballs only the owner can say, with the watch file's placeholder"),
}


def check_lintian(checks, tree, changes):
    """lintian as strictly as it can be run, on the source package, the .changes and the .deb:
    no tag, experimental ones included, but those excused above."""
    version = lintian_version()
    lint = run(["lintian", "--pedantic", "--display-experimental", "--info", "--fail-on", "none"]
               + changes)
    print(lint.stdout, end="")
    tags = re.findall(r"^[EWIPXC]: \S+(?: \S+)?: (\S+)", lint.stdout, flags=re.M)
    checks.expect(lint.returncode == 0 and all(os.path.exists(name) for name in changes),
                  "lintian --pedantic --display-experimental runs on the source package, the "
                  ".changes and the .deb " + lint.stderr)
    for tag in sorted(set(tags)):
        holds, why = LINTIAN_EXCUSES.get(tag, (lambda tree, version: False, None))
        excused = holds(tree, version)
        checks.expect(excused, "lintian %d.%d: %s%s" % (version + (tag, (", as " + why)
                                                                if excused else "")))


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
    # /bin, /lib and /sbin are links into /usr, where a package must install (policy 10.1).
    aliased = sorted(path for path in paths if re.match(r"\./(s?bin|lib[^/]*)/", path))
    checks.expect(not aliased, "nothing is installed under /bin, /lib or /sbin: %r" % aliased)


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
        text = xml.read()
    releases = re.findall(r'<release version="([^"]+)" date="([^"]+)"', text)
    homepage = run(["dpkg-deb", "-f", deb, "Homepage"], check=True).stdout.strip()
    checks.expect(re.findall(r'<url type="homepage">([^<]*)</url>', text) == [homepage],
                  "the metainfo's home page is debian/control's " + homepage)
    checks.expect(releases[:1] == [(version, date)],
                  "the newest release of the metainfo is CHANGELOG.md's %s of %s: %r"
                  % (version, date, releases))
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    for page in ("man1", "ru/man1"):
        path = os.path.join(share, "man", page, "radixel.1.gz")
        shown = run(["man", "--warnings", "-l", path], env=env)
        checks.expect(shown.returncode == 0 and not shown.stderr and version in shown.stdout,
                      "man renders the installed %s page of version %s without warnings %s"
                      % (page, version, shown.stderr))
    return os.path.join(root, "usr", "bin", "radixel")


def start_files_lack_cet(program):
    for name in ("Scrt1.o", "crti.o"):
        path = run(["c++", "-print-file-name=" + name], check=True).stdout.strip()
        notes = run(["readelf", "-n", path], check=True).stdout
        if "x86 feature: IBT, SHSTK" in notes:
            return False
    return True


def machine(program):
    header = run(["readelf", "-h", program], check=True).stdout
    return re.search(r"Machine:\s+(.*)", header).group(1).strip()


def nothing_more(program):
    return True


def probes_unrolled(program):
    """Whether a frame of the program is probed a page at a time, unrolled: a page taken from the
    stack pointer, then a write at it."""
    lines = run(["objdump", "-d", "--no-show-raw-insn", program], check=True).stdout.splitlines()
    taken = re.compile(r"\ssub\s+\$0x1000,%rsp$")
    probed = re.compile(r"\sorq\s+\$0x0,\(%rsp\)$")
    return any(taken.search(line) and probed.search(after) for line, after in zip(lines, lines[1:]))


# The lines of hardening-check that may say other than yes, each only for the reason beside it,
# which the check confirms: (line, what it then says, the flag every compile must have, what
# else must hold, why).
HARDENING_EXCEPTIONS = {
    "Fortify Source functions": (
        "no, only unprotected functions found!", "-D_FORTIFY_SOURCE=2", nothing_more,
        "every compile has the flag: the program makes no libc call whose buffer size the "
        "compiler knows, so no call is rewritten to a checked one"),
    "Stack clash protection": (
        "unknown, no -fstack-clash-protection instructions found", "-fstack-clash-protection",
        probes_unrolled,
        "every compile has the flag, and the frames larger than a page (Cool::Cool's, about "
        "9.8 KB) are probed a page at a time, unrolled; hardening-check knows only the probe "
        "loop that GCC emits for frames of unknown or much larger size"),
    "Control flow integrity": (
        "no, not found!", "-fcf-protection", start_files_lack_cet,
        "every compile has the flag, but the C library's start files lack the IBT and SHSTK "
        "marks, so the linker drops them from every program on this system"),
    "Branch Protection": (
        "no, not found!", "-fcf-protection",
        lambda program: machine(program).startswith("Advanced Micro Devices X86-64"),
        "the line looks only for arm64's marks (BTI, PAC), which an x86-64 program cannot "
        "hold: its branch protection is -fcf-protection, the line Control flow integrity; "
        "the arm64 build below must say yes"),
}


def compile_lines(build_log, compiler="c++"):
    with open(build_log, encoding="utf-8", errors="replace") as log:
        return [line for line in log
                if re.search(r"/%s .* -c \S+\.cpp$" % re.escape(compiler), line)]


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
    for tag in ("name", "summary", "description/p", "developer/name", "keywords/keyword",
                "screenshots/screenshot/caption"):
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
        said, flag, holds, why = HARDENING_EXCEPTIONS.get(name, (None, None, None, None))
        excused = (said == value and all(" %s " % flag in line for line in compiles)
                   and holds(program))
        checks.expect(value.startswith("yes") or excused, "hardening-check: %s: %s%s" % (
            name, value, (", as " + why) if excused else ""))


def make_tarball(checks, source, work, upstream, date):
    """The upstream tarball, made by the one command README names from the tree and from a
    copy of it whose files are newer and private: the same bytes both times, the tree's files in
    name order, root's, dated by CHANGELOG.md's newest release."""
    again = os.path.join(work, "again")
    copy = os.path.join(again, "radixel")
    for name in tracked_files(source):
        os.makedirs(os.path.dirname(os.path.join(copy, name)), exist_ok=True)
        shutil.copyfile(os.path.join(source, name), os.path.join(copy, name))
        executable = os.stat(os.path.join(source, name)).st_mode & 0o100
        os.chmod(os.path.join(copy, name), 0o700 if executable else 0o600)
    run(["git", "init", "-q", copy], check=True)
    run(["git", "-C", copy, "add", "-A", "-f"], check=True)
    made = [run([os.path.join(tree, "scripts", "make-tarball.sh"), folder])
            for tree, folder in ((source, work), (copy, again))]
    tarball = os.path.join(work, "radixel_%s.orig.tar.gz" % upstream)
    if not checks.expect(all(each.returncode == 0 for each in made) and os.path.exists(tarball),
                         "scripts/make-tarball.sh makes " + os.path.basename(tarball)
                         + "".join(each.stderr for each in made)):
        return None
    with open(tarball, "rb") as first, open(os.path.join(again, os.path.basename(tarball)),
                                            "rb") as second:
        checks.expect(first.read() == second.read(),
                      "made from the copy, the tarball is the same bytes")
    timestamp = int(datetime.datetime.strptime(date, "%Y-%m-%d").replace(
        tzinfo=datetime.timezone.utc).timestamp())
    with tarfile.open(tarball) as archive:
        members = archive.getmembers()
    prefix = "radixel-%s/" % upstream
    names = [member.name for member in members]
    checks.expect(names == sorted(names) and all(
        name.startswith(prefix) for name in names), "its names are in order, under " + prefix)
    checks.expect(all(member.mtime == timestamp and member.uid == 0 and member.gid == 0
                      for member in members),
                  "every file is dated %d (CHANGELOG.md's %s) and owned by root"
                  % (timestamp, date))
    upstream_files = sorted(name for name in tracked_files(source)
                            if not name.startswith("debian/"))
    checks.expect([name[len(prefix):] for name in names] == upstream_files,
                  "it holds the tree's %d files, and none of debian/" % len(upstream_files))
    return tarball


def build(tree, argv, log_path, env):
    with open(log_path, "w") as log:
        return subprocess.run(argv, cwd=tree, env=env, stdout=log, stderr=subprocess.STDOUT)


def show_tail(log_path):
    with open(log_path, encoding="utf-8", errors="replace") as log:
        print(log.read()[-5000:])


def check_source_package(checks, source, work, upstream, date, version, env):
    """The upstream tarball from the tree, with the packaging of the tree added, gives the
    source package; the source package, unpacked, is the tree every build starts from."""
    tarball = make_tarball(checks, source, work, upstream, date)
    if tarball is None:
        return None
    run(["tar", "-C", work, "-xzf", tarball], check=True)
    tree = os.path.join(work, "radixel-" + upstream)
    for name in tracked_files(source):
        if name.startswith("debian/"):
            os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
            shutil.copy2(os.path.join(source, name), os.path.join(tree, name))
    log = os.path.join(work, "source.log")
    built = build(tree, ["dpkg-buildpackage", "-S", "-us", "-uc"], log, env)
    dsc = os.path.join(work, "radixel_%s.dsc" % version)
    if not checks.expect(built.returncode == 0 and os.path.exists(dsc),
                         "dpkg-buildpackage -S builds " + os.path.basename(dsc)):
        show_tail(log)
        return None
    return dsc


def unpack(dsc, tree):
    run(["dpkg-source", "--no-check", "-x", dsc, tree], check=True)
    return tree


def check_native_build(checks, dsc, work, version, arch, env):
    log = os.path.join(work, "build.log")
    tree = unpack(dsc, os.path.join(work, "native"))
    built = build(tree, ["dpkg-buildpackage", "-b", "-us", "-uc"], log, env)
    deb = os.path.join(work, "radixel_%s_%s.deb" % (version, arch))
    if not checks.expect(built.returncode == 0 and os.path.exists(deb),
                         "dpkg-buildpackage -b -us -uc builds %s from the source package"
                         % os.path.basename(deb)):
        show_tail(log)
        return None
    checks.expect(os.path.exists(os.path.join(work, "radixel-dbgsym_%s_%s.deb" % (version, arch))),
                  "and its debug symbols")
    with open(log, encoding="utf-8", errors="replace") as text:
        passed = re.findall(r"^100% tests passed, 0 tests failed out of (\d+)$", text.read(), re.M)
    checks.expect(passed and int(passed[-1]) > 0,
                  "dh_auto_test runs the unit tests at build time, and all pass: %r" % passed)
    return deb


def check_cross_build(checks, dsc, work, version):
    """A build for arm64 on this machine, with the cross compiler: every flag the package adds
    must be one the arm64 compiler takes. Its tests cannot run here, so it is a nocheck build,
    which also shows that the nocheck profile leaves out the tests' build dependencies."""
    log = os.path.join(work, "cross.log")
    tree = unpack(dsc, os.path.join(work, "arm64"))
    env = dict(os.environ, DEB_BUILD_OPTIONS="nocheck parallel=%d"
               % len(os.sched_getaffinity(0)))
    built = build(tree, ["dpkg-buildpackage", "-a", "arm64", "-Pnocheck", "-b", "-us", "-uc"],
                  log, env)
    deb = os.path.join(work, "radixel_%s_arm64.deb" % version)
    if not checks.expect(built.returncode == 0 and os.path.exists(deb),
                         "dpkg-buildpackage -a arm64 -Pnocheck builds %s"
                         % os.path.basename(deb)):
        show_tail(log)
        return
    compiles = compile_lines(log, "aarch64-linux-gnu-g++")
    checks.expect(compiles and all(" -mbranch-protection=standard " in line
                                   and " -fstack-clash-protection " in line
                                   for line in compiles),
                  "every one of the %d arm64 compiles has arm64's branch protection and stack "
                  "clash protection" % len(compiles))
    with open(log, encoding="utf-8", errors="replace") as text:
        checks.expect("double_tests" not in text.read(),
                      "the nocheck build builds no test")
    installed = os.path.join(work, "arm64-installed")
    run(["dpkg-deb", "-x", deb, installed], check=True)
    program = os.path.join(installed, "usr", "bin", "radixel")
    checks.expect(machine(program) == "AArch64", "the arm64 package holds an AArch64 program")
    # The line is there from Debian 13 on, whose C library's start files carry the marks too.
    report = run(["hardening-check", program]).stdout
    checks.expect("Branch Protection:" not in report or " Branch Protection: yes" in report,
                  "hardening-check on the arm64 program: Branch Protection: yes, where it has "
                  "the line")


# The autopkgtests of debian/tests/control, by the name autopkgtest gives each.
AUTOPKGTESTS = ("shows-its-window", "end-to-end")
# Seconds a test may take before autopkgtest stops it, well within the test's own time limit.
AUTOPKGTEST_TIMEOUT = 900
# The exit status of a run that could not be made, which CTest counts as skipped.
SKIPPED = 77


def as_root(argv):
    return argv if os.geteuid() == 0 else ["sudo", "-n"] + argv


def check_autopkgtests(checks, work, deb, dsc):
    """The tests of debian/tests on the package installed in the throwaway root, as Debian's CI
    runs them: autopkgtest with its null server installs the package and the tests' dependencies
    through apt (as root, or through sudo for the tests that run as the user who runs this) and
    runs each test from the source package."""
    # Through sudo, the tests that need no root run as the user who runs this.
    user = []
    if os.geteuid() != 0:
        user = ["--user=" + run(["id", "-un"], check=True).stdout.strip()]
    argv = as_root(["autopkgtest", "--no-built-binaries", "--timeout-test=%d" % AUTOPKGTEST_TIMEOUT]
                   + user + [deb, dsc, "--", "null"])
    started = time.monotonic()
    with open(os.path.join(work, "autopkgtest.log"), "w") as log:
        done = subprocess.run(argv, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    took = time.monotonic() - started
    with open(os.path.join(work, "autopkgtest.log"), encoding="utf-8", errors="replace") as log:
        output = log.read()
    summary = dict(re.findall(r"^(\S+)\s+(PASS|FAIL|SKIP|FLAKY)\b",
                              output.rpartition("@@@@ summary\n")[2], flags=re.M))
    counted = re.findall(r"^\d+ passed, \d+ failed$", output, flags=re.M)
    if not checks.expect(done.returncode == 0 and all(summary.get(name) == "PASS"
                                                      for name in AUTOPKGTESTS),
                         "autopkgtest on the installed package passes %s in %.0f s (status %d, "
                         "%r; the end-to-end suite: %s)" % (", ".join(AUTOPKGTESTS), took,
                                                          done.returncode, summary,
                                                          counted[-1:] or "no count")):
        print(output[-8000:])


def host_release():
    with open("/etc/os-release", encoding="utf-8") as release:
        fields = dict(line.rstrip("\n").split("=", 1) for line in release if "=" in line)
    return fields.get("VERSION_CODENAME", "").strip('"')


def in_a_root_of_their_own(source, work):
    """The build for arm64 and the autopkgtests in a fresh root of this machine's release, made
    by the fresh-root run, which copies the packages in and removes the root afterwards."""
    release = host_release()
    if release not in ("bookworm", "trixie"):
        print("skipped: no fresh root for this machine's release %r, only for Debian 12 and 13"
              % release)
        return SKIPPED
    env = dict(os.environ, RADIXEL_FRESH_ROOT_RUN="package", RADIXEL_FRESH_ROOT_PACKAGE=work,
               RADIXEL_FRESH_ROOT_WORK=work + ".roots")
    kind = "root" if os.geteuid() == 0 else "sudo"
    return subprocess.run([os.path.join(source, "tests", "fresh_root", "run.sh"), release, kind],
                          env=env, stdin=subprocess.DEVNULL).returncode


def throwaway_root_main(source, work):
    if not os.environ.get("RADIXEL_IN_FRESH_ROOT"):
        return in_a_root_of_their_own(source, work)
    version = changelog_field(source, "Version")
    arch = run(["dpkg", "--print-architecture"], check=True).stdout.strip()
    deb = os.path.join(work, "radixel_%s_%s.deb" % (version, arch))
    dsc = os.path.join(work, "radixel_%s.dsc" % version)
    checks = Checks()
    if checks.expect(os.path.exists(deb) and os.path.exists(dsc),
                     "the package test left %s and %s" % (os.path.basename(deb),
                                                         os.path.basename(dsc))):
        check_cross_build(checks, dsc, work, version)
        check_autopkgtests(checks, work, deb, dsc)
    print("%d checks, %d failing" % (checks.count, len(checks.failures)))
    return 1 if checks.failures else 0


def main():
    if sys.argv[1] == "--throwaway-root":
        return throwaway_root_main(*(os.path.abspath(folder) for folder in sys.argv[2:4]))
    source, work = (os.path.abspath(folder) for folder in sys.argv[1:3])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    version = changelog_field(source, "Version")
    releases = upstream_releases(source)
    upstream, date = releases[0]
    arch = run(["dpkg", "--print-architecture"], check=True).stdout.strip()
    env = dict(os.environ, DEB_BUILD_OPTIONS="parallel=%d" % len(os.sched_getaffinity(0)))

    checks = Checks()
    checks.expect(version == upstream + "-1" and changelog_field(source, "Distribution"),
                  "debian/changelog's version %s is CHANGELOG.md's %s, Debian revision 1"
                  % (version, upstream))
    check_changelogs_agree(checks, source, releases)
    dsc = check_source_package(checks, source, work, upstream, date, version, env)
    deb = dsc and check_native_build(checks, dsc, work, version, arch, env)
    if not deb:
        return 1
    with open(dsc, encoding="utf-8") as fields:
        checks.expect(re.search(r"^Testsuite: autopkgtest$", fields.read(), flags=re.M),
                      "the source package declares its autopkgtests (Testsuite: autopkgtest)")
    changes = [os.path.join(work, "radixel_%s_%s.changes" % (version, kind))
               for kind in ("source", arch)]
    check_lintian(checks, source, changes)
    check_control_fields(checks, deb)
    check_contents(checks, deb)
    program = check_installed_files(checks, deb, os.path.join(work, "installed"), upstream,
                                    date)
    check_hardening(checks, program, os.path.join(work, "build.log"))
    print("%d checks, %d failing" % (checks.count, len(checks.failures)))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
