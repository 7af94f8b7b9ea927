#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator's page in Debian's headless Chromium: how soon it is ready, and how long its
actions at the limits take.

Start-up: over interleaved loads of the page and of an empty page of the same size (one input box
in a panel, its bytes in a script's string that nothing reads), both served from 127.0.0.1 with
the browser's cache off, measures from the navigation's start the first frame that shows the
simple window and the first key answered, and prints the medians, the worst and
the ratios page / empty page, with Chromium's own account of where the time went (its
performance metrics: script, compilation, style, layout).

Actions: in the extended window, each step at the limits of bench/clipboard timed alone (what
comes before it untimed), from the input event to the first frame that shows its outcome.

    /usr/bin/python3 bench/page/measure.py [--runs 21] [--page P [--page Q ...]]

Without --page the page is built with the web preset (build/web). With several, say a build before
a change and one after, they are measured in the same run, their loads and their steps
interleaved, each page's start-up against an empty page of its own size.
"""

import argparse
import collections
import glob
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True  # keeps the source tree clean
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
sys.path.insert(1, os.path.join(ROOT, "tests", "e2e"))
import browser  # noqa: E402
from expectations import BOX_LIMIT  # noqa: E402
from page import COOL, RADIXEL, Page, chord, us_keys, wait_for  # noqa: E402

FEWEST_RUNS = 21
# The most characters of the equation line.
LINE_LIMIT = 2 * BOX_LIMIT + 1024
# A frame at 60 Hz, the aim of every action.
FRAME_MS = 1000 / 60
# The aim for the page to be ready after its navigation.
READY_MS = 100

# Runs in every document from its start: the time the simple window is first painted, and the
# times of the first key that reaches the page and of the frame that shows its answer: the digit in
# the number box, or the message box with which the simple window, no base chosen yet, answers it.
WATCH = """
window.__ready = {};
const box = () => document.querySelector('[data-form="Radixel"] [data-name="Text1"]');
const shows = () => { const form = document.querySelector('[data-form="Radixel"]');
  return form && !form.hidden && box() && form.getClientRects().length > 0; };
new MutationObserver(() => {
  if (__ready.shown || !shows()) return;
  __ready.shown = performance.now();
  requestAnimationFrame(() => setTimeout(() => { __ready.painted = performance.now(); }));
}).observe(document, {subtree: true, childList: true, attributes: true});
addEventListener('keydown', () => {
  if (__ready.key || !__ready.shown) return;
  __ready.key = performance.now();
  const answered = () => (box() && box().value.includes('1')) ||
    document.querySelector('[role=alertdialog]');
  const look = () => {
    if (answered()) setTimeout(() => { __ready.taken = performance.now(); });
    else requestAnimationFrame(look);
  };
  look();
}, true);
"""

# An action's time: from its input event to the end of the first frame that shows its outcome (a
# task queued from the frame's animation callback runs once the frame is rendered).
TIMER = """
window.__action = 0;
for (const type of ['pointerdown', 'keydown'])
  addEventListener(type, () => { if (!__action) __action = performance.now(); }, true);
"""

WAIT_FOR_OUTCOME = """
const [outcome, done] = [new Function(arguments[0]), arguments[1]];
const look = () => {
  if (__action && outcome()) setTimeout(() => done(performance.now() - __action));
  else requestAnimationFrame(look);
};
look();
"""

EMPTY_PAGE = """<!doctype html>
<html lang="ru"><meta charset="utf-8"><title>Radixel</title><link rel="icon" href="data:,">
<section data-form="Radixel" aria-label="Обычный калькулятор">
<input data-name="Text1" value="0" autofocus></section>
<script>const bytes = "%s";</script>
"""


def build():
    subprocess.run(["cmake", "--preset", "web"], check=True, stdout=subprocess.DEVNULL, cwd=ROOT)
    subprocess.run(["cmake", "--build", "--preset", "web", "-j%d" % os.cpu_count()], check=True,
                   stdout=subprocess.DEVNULL, cwd=ROOT)
    pages = [path for path in glob.glob(os.path.join(ROOT, "build", "web", "**", "*.html"),
                                        recursive=True) if "CMakeFiles" not in path]
    if len(pages) != 1:
        raise SystemExit("expected one page in build/web, found %r" % pages)
    return pages[0]


def empty_page_like(page_path, folder, name):
    size = os.path.getsize(page_path)
    padding = size - len((EMPTY_PAGE % "").encode("utf-8"))
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as empty:
        empty.write(EMPTY_PAGE % ("A" * max(padding, 0)))
    return path


def load(chromium, url):
    """Navigates, types "1" until the number box takes it; returns the page's own times."""
    chromium.cdp("Page.navigate", {"url": "about:blank"})
    chromium.cdp("Page.navigate", {"url": url})
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        chromium.key(*us_keys("1")[0][:4])
        ready = chromium.driver.execute_script("return window.__ready || {}")
        if "taken" in ready and "painted" in ready:
            metrics = {metric["name"]: metric["value"] for metric in
                       chromium.cdp("Performance.getMetrics")["metrics"]}
            return ready, metrics
    raise SystemExit("%s was not ready within 30 s" % url)


def startup(chromium, server, pages, runs):
    """pages: (label, page's name, empty page's name, page's bytes) for each page."""
    chromium.cdp("Network.enable")
    chromium.cdp("Network.setCacheDisabled", {"cacheDisabled": True})
    chromium.cdp("Performance.enable")
    chromium.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
    times = {(label, kind): [] for label, *_ in pages for kind in ("page", "empty")}
    spent = {(label, kind): [] for label, *_ in pages for kind in ("page", "empty")}
    for run in range(runs + 1):
        for label, page_name, empty_name, _ in pages:
            for kind, name in (("page", page_name), ("empty", empty_name)):
                ready, metrics = load(chromium, "%s/%s" % (server.origin, name))
                if run > 0:  # the first round warms the server and the browser's own caches up
                    times[label, kind].append(ready)
                    spent[label, kind].append(metrics)
    print("Start-up, %d interleaved loads of each, ms from the navigation's start:" % runs)
    for label, page_name, _, size in pages:
        if len(pages) > 1:
            print(" %s (%d bytes):" % (label, size))
        for what in ("painted", "taken"):
            page = [ready[what] for ready in times[label, "page"]]
            empty = [ready[what] for ready in times[label, "empty"]]
            print("  %-28s page median %6.1f worst %6.1f | empty median %6.1f worst %6.1f | "
                  "ratio %.2f" % ({"painted": "simple window first painted",
                                   "taken": "first key taken"}[what], statistics.median(page),
                                  max(page), statistics.median(empty), max(empty),
                                  statistics.median(page) / statistics.median(empty)))
        print("  where the time went (Chromium's metrics, medians in ms, page | empty):")
        for metric in ("ScriptDuration", "V8CompileDuration", "RecalcStyleDuration",
                       "LayoutDuration", "TaskDuration"):
            values = [statistics.median(m.get(metric, 0) for m in spent[label, kind]) * 1000
                      for kind in ("page", "empty")]
            print("    %-22s %7.1f | %7.1f" % (metric, *values))
        hot_functions(chromium, lambda: load(chromium, "%s/%s" % (server.origin, page_name)),
                      "one load of the page")
        ready_ms = statistics.median(ready["taken"] for ready in times[label, "page"])
        print("  aim: ready within %d ms: %s" % (READY_MS,
                                                 "met" if ready_ms <= READY_MS else "missed"))


def hot_functions(chromium, run, what, top=8):
    """Runs run() under the DevTools protocol's CPU profiler and prints where the time went: the
    functions with the most samples of their own."""
    chromium.cdp("Profiler.enable")
    chromium.cdp("Profiler.setSamplingInterval", {"interval": 100})
    chromium.cdp("Profiler.start")
    run()
    profile = chromium.cdp("Profiler.stop")["profile"]
    chromium.cdp("Profiler.disable")
    frames = {node["id"]: node["callFrame"] for node in profile["nodes"]}
    own = collections.Counter()
    for node, samples in collections.Counter(profile["samples"]).items():
        frame = frames[node]
        place = os.path.basename(frame["url"]) or "-"
        own["%s (%s)" % (frame["functionName"] or "(anonymous)", place)] += samples
    total = sum(own.values())
    print("  where the time of %s went (CPU profile, %d samples of 0.1 ms):" % (what, total))
    for function, samples in own.most_common(top):
        print("    %5.1f%%  %s" % (100 * samples / total, function))


def operand(characters):
    return "1F,8" + "0" * (characters - 4)


class Steps:
    """The extended window driven to each step's starting point through the page's own routes."""

    def __init__(self, page):
        self.page = page
        self.window = None
        self.url = None

    def fresh(self):
        self.page.driver.get(self.url)
        self.page.driver.execute_script(TIMER)
        self.page.window(RADIXEL).switch(to_extended=True, by_menu=True)
        self.window = self.page.window(COOL)
        self.window.choose("Combo3", 16)
        self.window.choose("Combo4", 2)

    def recall(self, text):
        self.page.put_on_clipboard(text)
        self.window.press("Command26")
        wait_for(lambda: len(self.window.text("Text3")) == len(text), "the recalled text")

    def plus(self):
        before = self.window.text("Ans")
        self.window.press("Command4")
        wait_for(lambda: self.window.text("Ans") != before, "the line after +")

    def full_operands(self):
        for _ in range(2):
            self.recall(operand(BOX_LIMIT))
            self.plus()

    def room(self):
        return LINE_LIMIT - len(self.window.text("Ans"))

    def fill_the_line(self):
        self.full_operands()
        self.recall(operand(self.room() - len("[16]+")))
        self.plus()
        self.recall(operand(BOX_LIMIT))


def actions(page, runs, urls):
    """urls: (label, address) of each page, whose steps interleave."""
    steps = Steps(page)
    box = "return document.querySelector('[data-form=\"Cool\"] [data-name=\"Text3\"]').value"
    line = "return document.querySelector('[data-form=\"Cool\"] [data-name=\"Ans\"]').value"
    message = "return document.querySelector('[role=alertdialog]')"

    def grew(read, by=1):
        return "return (() => { %s })().length >= __before + %d" % (read, by)

    def changed(read):
        return "return (() => { %s })().length !== __before" % read

    def click(name):
        return lambda: steps.window.control(name).click()

    typed = lambda: steps.page.keys(*us_keys("5"))  # noqa: E731
    table = [
        ("full box: MR", lambda: page.put_on_clipboard(operand(BOX_LIMIT - 1)),
         click("Command26"), box, changed(box)),
        ("full box: a digit typed", lambda: steps.recall(operand(BOX_LIMIT - 1)),
         lambda: (steps.window.focus_on("Text3"), steps.page.keys(("End", "End", 35, None, 0)),
                  steps.page.driver.execute_script("__action = 0"), typed()),
         box, grew(box)),
        ("full box: a keypad key", lambda: steps.recall(operand(BOX_LIMIT - 1)),
         click("Command13"), box, grew(box)),
        ("full box: +", lambda: steps.recall(operand(BOX_LIMIT)), click("Command4"), line,
         changed(line)),
        ("full box: =", lambda: (steps.recall(operand(BOX_LIMIT)), steps.plus(),
                                 steps.recall(operand(BOX_LIMIT))), click("Command1"), line,
         changed(line)),
        ("full line: + that fills it",
         lambda: (steps.full_operands(), steps.recall(operand(steps.room() - len("[16]+")))),
         click("Command4"), line, changed(line)),
        ("full line: + refused", steps.fill_the_line, click("Command4"), line,
         message),
        ("both windows: Ctrl+O", steps.fill_the_line, lambda: page.keys(chord("o")), line,
         "return !document.querySelector('[data-form=\"Radixel\"]').hidden"),
    ]
    print("Actions at the limits, ms from the input event to the frame that shows the outcome "
          "(%d samples each):" % runs)
    for name, before, act, read, outcome in table:
        samples = {label: [] for label, _ in urls}
        for _ in range(runs):
            for label, url in urls:
                steps.url = url
                steps.fresh()
                before()
                page.driver.execute_script("window.__before = (() => { %s })().length;"
                                           "__action = 0" % read)
                act()
                samples[label].append(page.driver.execute_async_script(WAIT_FOR_OUTCOME, outcome))
                if page.shown("[role=alertdialog]"):
                    page.message().close()
        for label, url in urls:
            median = statistics.median(samples[label])
            print("  %-28s median %6.1f worst %6.1f%s" % (
                name if len(urls) == 1 else "%s, %s" % (name, label), median,
                max(samples[label]), "" if median <= FRAME_MS else "  (more than a frame)"))
            if median <= FRAME_MS:
                continue
            steps.url = url
            steps.fresh()
            before()
            page.driver.execute_script("window.__before = (() => { %s })().length;"
                                       "__action = 0" % read)

            def timed():
                act()
                page.driver.execute_async_script(WAIT_FOR_OUTCOME, outcome)

            hot_functions(page.browser, timed, name)
            if page.shown("[role=alertdialog]"):
                page.message().close()


def _stop_when_told(signum, _frame):
    # Unwinds through the clean-up, which stops the browser.
    raise SystemExit(128 + signum)


def main():
    signal.signal(signal.SIGTERM, _stop_when_told)
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=FEWEST_RUNS)
    parser.add_argument("--action-runs", type=int, default=5)
    parser.add_argument("--page", action="append",
                        help="a built page (again for each further page to compare); built with "
                        "the web preset if not given")
    args = parser.parse_args()
    cannot = browser.missing()
    if cannot:
        raise SystemExit(cannot)
    paths = [os.path.abspath(path) for path in args.page or [build()]]
    with tempfile.TemporaryDirectory() as folder:
        pages = []
        for number, path in enumerate(paths):
            label = os.path.relpath(path) if len(paths) > 1 else "page"
            page_name, empty_name = "page%d.html" % number, "empty%d.html" % number
            os.symlink(path, os.path.join(folder, page_name))
            empty_page_like(path, folder, empty_name)
            pages.append((label, page_name, empty_name, os.path.getsize(path)))
        with browser.StaticServer(folder) as server:
            chromium = browser.Browser()
            try:
                chromium.driver.set_script_timeout(120)
                startup(chromium, server, pages, args.runs)
            finally:
                chromium.quit()
            chromium = browser.Browser()
            try:
                chromium.driver.set_script_timeout(120)
                urls = [(label, "%s/%s" % (server.origin, name)) for label, name, *_ in pages]
                page = Page(chromium, urls[0][1], server.origin)
                actions(page, args.action_runs, urls)
            finally:
                chromium.quit()


if __name__ == "__main__":
    main()
