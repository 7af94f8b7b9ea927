#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the manual pages: man renders each without a warning, and each lists the behaviours
that README's list of mended behaviours names, the English and the Russian page in README's
words of their language.

    check_manual_pages.py README.md radixel.1 [translated radixel.1 ...]
"""

import os
import re
import subprocess
import sys

README_SECTION = "## Where the program differs from the plain reading of its rules"
# README's list in Russian, the words of the Russian page (docs/man/ru/).
README_SECTIONS = {"ru": "## Чем программа отличается от буквального прочтения её правил"}
# The roff escapes that the pages' headings use, as README writes them.
ROFF_TO_TEXT = {r"\(lq": '"', r"\(rq": '"', r"\~": " ", r"\(en": "-", r"\(Fo": "«",
                r"\(Fc": "»", r"\(em": "—"}


def readme_behaviours(readme, heading=README_SECTION):
    """The bold heads of README's list of mended behaviours."""
    with open(readme, encoding="utf-8") as text:
        lines = text.read().split("\n")
    if heading not in lines:
        return []
    start = lines.index(heading) + 1
    heads = []
    for line in lines[start:]:
        if line.startswith("## "):
            break
        bold = re.match(r"- \*\*(.+?)\*\*", line)
        if bold:
            heads.append(bold.group(1))
    return heads


def page_behaviours(page):
    """The heads of the .TP entries in the section of the page that carries README's list,
    which a comment naming README marks."""
    with open(page, encoding="utf-8") as text:
        sections = re.split(r"^\.SH ", text.read(), flags=re.M)
    marked = [s for s in sections if re.search(r'^\.\\" .*README', s, flags=re.M)]
    if len(marked) != 1:
        return None
    heads = re.findall(r"^\.TP\n\.B (.+)$", marked[0], flags=re.M)
    for escape, text in ROFF_TO_TEXT.items():
        heads = [head.replace(escape, text) for head in heads]
    return heads


def render_problems(page):
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    result = subprocess.run(["man", "--warnings", "-l", page], env=env, capture_output=True,
                            text=True, timeout=60)
    if result.returncode != 0 or result.stderr or not result.stdout.strip():
        return "status %d, %d characters shown, warnings:\n%s" % (
            result.returncode, len(result.stdout), result.stderr)
    return None


def language(page):
    """The language of a translated page, the name of its folder (man/ru/radixel.1)."""
    return os.path.basename(os.path.dirname(page))


def main():
    readme, english, translations = sys.argv[1], sys.argv[2], sys.argv[3:]
    expected = [head.rstrip(".") for head in readme_behaviours(readme)]
    failures = []
    if not expected:
        failures.append("README lists no mended behaviours under %r" % README_SECTION)
    for page in [english] + translations:
        problem = render_problems(page)
        if problem:
            failures.append("%s: man --warnings: %s" % (page, problem))
        heads = page_behaviours(page)
        if heads is None:
            failures.append("%s: no one section marked as README's list" % page)
        elif page == english and [h.rstrip(".") for h in heads] != expected:
            failures.append("%s: the mended behaviours %r, README names %r"
                            % (page, heads, expected))
        elif language(page) in README_SECTIONS:
            # README writes the en dash that the page's \(en gives, which the English list
            # writes as "-".
            words = [h.rstrip(".").replace("–", "-")
                     for h in readme_behaviours(readme, README_SECTIONS[language(page)])]
            if [h.rstrip(".") for h in heads] != words:
                failures.append("%s: the mended behaviours %r, README names %r"
                                % (page, heads, words))
        elif len(heads) != len(expected):
            failures.append("%s: %d mended behaviours, README names %d"
                            % (page, len(heads), len(expected)))
    for failure in failures:
        print("FAIL " + failure)
    print("%d pages checked against %d behaviours of README" % (1 + len(translations),
                                                               len(expected)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
