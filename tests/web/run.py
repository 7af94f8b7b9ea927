#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the calculator's page in Debian's headless Chromium, driven through
chromedriver with real clicks and keys and read back from the page and its accessibility tree.

    /usr/bin/python3 tests/web/run.py --page <the built page> [--only WORD]
    /usr/bin/python3 tests/web/run.py --build-tree <folder> [--only WORD]

The page is served from a static server on 127.0.0.1 and, for the scenarios that say so, opened
from its file:// URL. Each scenario starts a browser of its own with a fresh profile. With
--build-tree the page is first built there with the web preset. Exits with 77 when the browser or
Emscripten is missing here.
"""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import time
import traceback

sys.dont_write_bytecode = True  # keeps the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(ROOT, "tests", "e2e"))  # the shared expectations

import browser  # noqa: E402
import web_extended  # noqa: E402
import web_shell  # noqa: E402
import web_simple  # noqa: E402
from page import Page  # noqa: E402

SCENARIOS = web_simple.SCENARIOS + web_extended.SCENARIOS + web_shell.SCENARIOS
SKIPPED = 77


def _story(scenario):
    return scenario.__name__.replace("_", " ")


def build(tree):
    """Builds the page with the web preset in tree; returns its path."""
    subprocess.run(["cmake", "-DPRESET=web", "-DTREE=" + tree, "-P",
                    os.path.join(ROOT, "cmake", "BuildPreset.cmake")], check=True)
    return find_page(tree)


def find_page(tree):
    pages = [path for path in glob.glob(os.path.join(tree, "**", "*.html"), recursive=True)
             if "CMakeFiles" not in path]
    if len(pages) != 1:
        raise SystemExit("expected one page in %s, found %r" % (tree, pages))
    return pages[0]


def run_scenario(server, page_path, scenario):
    """Runs one scenario in a fresh browser; returns None when it passed, else what went wrong."""
    chromium = None
    try:
        chromium = browser.Browser()
        if getattr(scenario, "from_file", False):
            page = Page(chromium, "file://" + page_path)
        else:
            server.asked.clear()
            page = Page(chromium, "%s/%s" % (server.origin, os.path.basename(page_path)),
                        server.origin)
            page.server = server
        scenario(page)
        return None
    except Exception as failure:  # every failure is reported, and the next scenario runs
        detail = "".join(traceback.format_exception_only(type(failure), failure)).strip()
        detail = detail.split("\nStacktrace:")[0]  # chromedriver's own frames say nothing here
        where = traceback.extract_tb(failure.__traceback__)
        lines = ["%s:%d" % (os.path.basename(frame.filename), frame.lineno) for frame in where
                 if os.path.basename(frame.filename).startswith(("web_", "page"))]
        return "%s\n    at %s%s" % (detail, ", ".join(lines) or "start-up", _console(chromium))
    finally:
        if chromium is not None:
            chromium.quit()


def _console(chromium):
    """What the page wrote to its console, for a failure."""
    try:
        lines = [entry["message"] for entry in chromium.driver.get_log("browser")]
    except Exception:  # a browser that did not start has no log
        return ""
    return "\n    console:\n      " + "\n      ".join(lines[-20:]) if lines else ""


def _stop_when_told(signum, _frame):
    # Unwinds through each scenario's clean-up, which stops its browser.
    raise SystemExit(128 + signum)


def main():
    signal.signal(signal.SIGTERM, _stop_when_told)
    signal.signal(signal.SIGHUP, _stop_when_told)
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--page", help="the built page")
    where.add_argument("--build-tree", help="a folder to build the page in with the web preset")
    parser.add_argument("--only", help="run only the scenarios whose name holds this word")
    args = parser.parse_args()

    cannot = browser.missing()
    if cannot is None and args.build_tree and not shutil.which("em++"):
        cannot = "Emscripten is not installed (Debian's emscripten)"
    if cannot:
        print("skipped: " + cannot)
        return SKIPPED
    page_path = os.path.abspath(build(args.build_tree) if args.build_tree else args.page)
    scenarios = [s for s in SCENARIOS if not args.only or args.only in s.__name__]

    passed = failed = 0
    if not os.path.isfile(page_path):
        print("no page to test at %s" % page_path)
        failed = len(scenarios)
    else:
        with browser.StaticServer(os.path.dirname(page_path)) as server:
            for scenario in scenarios:
                started = time.monotonic()
                problem = run_scenario(server, page_path, scenario)
                took = time.monotonic() - started
                if problem is None:
                    passed += 1
                    print("PASS %s (%.1f s)" % (_story(scenario), took), flush=True)
                else:
                    failed += 1
                    print("FAIL %s (%.1f s)\n    %s" % (_story(scenario), took, problem),
                          flush=True)
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
