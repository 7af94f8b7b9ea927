#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the Russian texts of README and CHANGELOG keep step with the English ones, and
that README names every file holding a placeholder for the project's owner:

- README's Russian list of mended behaviours has one item for each English one, and the
  paragraphs after the list (what a screen reader hears) in both languages;
- each release of CHANGELOG.md tells its sections in English and then in Russian, section for
  section with as many items;
- README's placeholder sections, English and Russian, name each file marked "PLACEHOLDER:".

    check_translations.py SOURCE_TREE
"""

import os
import re
import sys

MENDED = ("## Where the program differs from the plain reading of its rules",
          "## Чем программа отличается от буквального прочтения её правил")
PLACEHOLDERS = ("## Placeholders for the project's owner", "## Заглушки для владельца проекта")
CYRILLIC = re.compile("[а-яА-ЯёЁ]")


def section(lines, heading):
    """The lines under a level-two heading, up to the next one; None when it is missing."""
    if heading not in lines:
        return None
    start = lines.index(heading) + 1
    end = next((n for n in range(start, len(lines)) if lines[n].startswith("## ")), len(lines))
    return lines[start:end]


def list_and_after(lines):
    """The bold heads of a section's list, and the number of paragraphs after the list."""
    heads = [m.group(1) for m in (re.match(r"- \*\*(.+?)\*\*", line) for line in lines) if m]
    last = max((n for n, line in enumerate(lines) if line.startswith(("- ", "  "))), default=0)
    after = "\n".join(lines[last + 1:]).split("\n\n")
    return heads, len([p for p in after if p.strip()])


def check_mended(lines, failures):
    english, russian = (section(lines, heading) for heading in MENDED)
    if english is None or russian is None:
        failures.append("README lacks %r or %r" % MENDED)
        return
    (en_heads, en_after), (ru_heads, ru_after) = list_and_after(english), list_and_after(russian)
    if not en_heads or len(en_heads) != len(ru_heads):
        failures.append("README's mended behaviours: %d in English, %d in Russian"
                        % (len(en_heads), len(ru_heads)))
    failures.extend("README's Russian mended behaviour is not Russian: %r" % head
                    for head in ru_heads if not CYRILLIC.search(head))
    if en_after == 0 or en_after != ru_after:
        failures.append("README's paragraphs after the mended behaviours: %d in English, %d in "
                        "Russian" % (en_after, ru_after))


def check_changelog(text, failures):
    releases = re.split(r"^## ", text, flags=re.M)[1:]
    if not releases:
        failures.append("CHANGELOG.md has no release")
    for release in releases:
        name = release.split("\n", 1)[0]
        sections = re.split(r"^### ", release, flags=re.M)[1:]
        counted = [(s.split("\n", 1)[0], len(re.findall(r"^- ", s, flags=re.M)))
                   for s in sections]
        half = len(counted) // 2
        english, russian = counted[:half], counted[half:]
        if (not english or len(english) != len(russian)
                or any(CYRILLIC.search(head) for head, _ in english)
                or not all(CYRILLIC.search(head) for head, _ in russian)
                or [n for _, n in english] != [n for _, n in russian]):
            failures.append("CHANGELOG.md %s: the sections and their items, English then "
                            "Russian, do not pair up: %r" % (name, counted))


def marked_files(tree):
    marked = []
    for folder, folders, files in os.walk(tree):
        folders[:] = sorted(f for f in folders
                            if not f.startswith((".", "build", "obj-")) and f != "tests")
        for name in files:
            path = os.path.join(folder, name)
            try:
                with open(path, encoding="utf-8") as text:
                    if "PLACEHOLDER:" in text.read():
                        marked.append(os.path.relpath(path, tree))
            except (UnicodeDecodeError, OSError):
                continue
    # The Markdown documents name the marker where they tell of the list; they hold no
    # placeholder.
    return sorted(name for name in marked if not name.endswith(".md"))


def check_placeholders(lines, tree, failures):
    marked = marked_files(tree)
    if not marked:
        failures.append("no file of the tree is marked PLACEHOLDER:")
    for heading in PLACEHOLDERS:
        listed = section(lines, heading)
        if listed is None:
            failures.append("README lacks %r" % heading)
            continue
        named = set(re.findall(r"^- `([^`]+)`", "\n".join(listed), flags=re.M))
        for name in marked:
            if name not in named:
                failures.append("README's %r does not name %s" % (heading, name))


def main():
    tree = sys.argv[1]
    with open(os.path.join(tree, "README.md"), encoding="utf-8") as text:
        readme = text.read().split("\n")
    with open(os.path.join(tree, "CHANGELOG.md"), encoding="utf-8") as text:
        changelog = text.read()
    failures = []
    check_mended(readme, failures)
    check_changelog(changelog, failures)
    check_placeholders(readme, tree, failures)
    for failure in failures:
        print("FAIL " + failure)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
