#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Says what a run of CTest did not prove: every test that did not run, with its reason, and
every case that a test binary skipped while its test passed (Qt Test's QSKIP, GoogleTest's
GTEST_SKIP). With CI=true, a skipped test of the labels that only a whole machine can prove
(fresh-root, package) fails the run, as a submission without them is not proved.

    scripts/what-was-proved.py JUNIT_FILE BUILD_FOLDER

JUNIT_FILE is what `ctest --output-junit` wrote; the labels come from CTest's own list of the
tests of BUILD_FOLDER. Exit status 1 when CI=true and such a test was skipped, else 0.
"""

import json
import os
import re
import subprocess
import sys
from xml.etree import ElementTree

# Skipped, these labels leave a release, a kind of user or the package unproved.
MUST_RUN = {"fresh-root", "package"}
# The lines a test binary prints for a case it skipped.
SKIPPED_CASE = re.compile(r"^(SKIP   : .*|\[  SKIPPED \] (?!\d+ tests?,).*)$", re.M)


def labels_of_tests(build):
    listed = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                            capture_output=True, text=True, check=True).stdout
    labels = {}
    for test in json.loads(listed)["tests"]:
        for prop in test.get("properties", []):
            if prop["name"] == "LABELS":
                labels[test["name"]] = set(prop["value"])
    return labels


def reason(case):
    """The test's own words for why it did not run: its last line that says it skipped, or
    CTest's reason (a failed fixture, a missing program) where it says none."""
    output = case.findtext("system-out") or ""
    said = [line.strip() for line in output.splitlines() if "skip" in line.lower()]
    if said:
        return said[-1]
    lines = [line.strip() for line in output.splitlines() if line.strip()]
    skipped = case.find("skipped")
    why = skipped.get("message", "") if skipped is not None else ""
    return "; ".join(filter(None, [why, lines[-1] if lines else ""])) or "no reason given"


def main():
    junit, build = sys.argv[1:3]
    cases = ElementTree.parse(junit).getroot().iter("testcase")
    labels = labels_of_tests(build)
    not_run, skipped_cases = [], []
    for case in cases:
        name = case.get("name")
        if case.get("status") in ("notrun", "disabled"):
            not_run.append((name, reason(case)))
        else:
            skipped_cases += [(name, line) for line in
                              SKIPPED_CASE.findall(case.findtext("system-out") or "")]
    if not not_run and not skipped_cases:
        print("Not proved by this run: nothing; every test it chose ran.")
        return 0
    print("Not proved by this run:")
    for name, why in not_run:
        print("  %s did not run: %s" % (name, why))
    for name, line in skipped_cases:
        print("  %s skipped a case: %s" % (name, line))
    unproved = sorted(name for name, _ in not_run if labels.get(name, set()) & MUST_RUN)
    if os.environ.get("CI") == "true" and unproved:
        print("CI=true: %s did not run, so this run fails" % ", ".join(unproved))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
