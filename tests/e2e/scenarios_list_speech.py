# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears of a base list and a number box, with Orca on the real windows (its
words read from its debug log, as the speech scenarios read them): a base stepped to on a closed
list by its keys (Up, Down, Home, End, Page Up, Page Down, or typed) is heard at once as the list
holds it, never the base before it; and no number box that takes typed keys is read as
read-only, neither the extended window's input box, locked at start, nor a box after a key that
its base refuses.
"""

import re
import time

from calculator import SETTLE, SIMPLE, Failure
from scenarios_speech import TYPING, _start_beside
import scenarios_extended as extended
import scenarios_simple as simple

READ_ONLY = "только для чтения"
# A base as a screen reader reads an item: its number, then maybe a stop or more words.
_BASE = re.compile(r"^(1[0-6]|[2-9])(?!\d)")


def _step_heard(program, orca, key, base, what):
    """Presses one key on the focused list and waits to hear the base it steps to; no other base
    may be heard meanwhile, but the key's own echo."""
    mark = orca.mark()
    program.keyboard.press_all([key], TYPING)
    orca.expect_heard_where(lambda said: _heard_base(said) == base, mark,
                            "%s: %s heard as %s" % (what, key, base))
    time.sleep(SETTLE)
    echo = key if len(key) == 1 else None
    other = [said for said in orca.heard()[mark:]
             if _heard_base(said) not in (None, base, echo)]
    if other:
        raise Failure("%s: %s stepped to %s, but %r was heard too" % (what, key, base, other))


def _heard_base(said):
    found = _BASE.match(said.strip())
    return found.group(1) if found else None


def _box_heard_editable(program, orca, keys, what):
    mark = orca.mark()
    program.keyboard.press_all(keys, TYPING)
    orca.expect_heard(simple.NUMBER, mark, what)
    orca.expect_not_heard(READ_ONLY, mark, what)


def a_base_chosen_by_keys_is_heard_as_the_list_holds_it(program):
    window = program.window(SIMPLE)
    conversion = window.frame(simple.CONVERSION)
    conversion.type_into(simple.NUMBER, [])
    conversion.tab_to(conversion.list(simple.FROM_BASE))

    orca = _start_beside(program.session)
    try:
        steps = [("Home", "2"), ("Down", "3"), ("End", "16"), ("Up", "15"), ("Page_Up", "14"),
                 ("Page_Down", "15"), ("8", "8"), ("1", "10"), ("1", "11")]
        for key, base in steps:
            _step_heard(program, orca, key, base, "the source base of the conversion")

        # Base 11 holds no G: the key is refused and locks the box, which still reads as a box
        # that takes keys when the user comes back to it.
        mark = orca.mark()
        program.keyboard.press_all(["Shift+Tab", "G"], TYPING)
        orca.expect_heard("Символ не принят", mark, "the refused G")
        _box_heard_editable(program, orca, ["Tab", "Shift+Tab"],
                            "the number box after a refused key")

        cool = extended.open_extended(program)
        whole = cool.whole()
        mark = orca.mark()
        whole.tab_to(whole.box(extended.INPUT))
        orca.expect_heard(extended.INPUT, mark, "the extended window's input box at start")
        orca.expect_not_heard(READ_ONLY, mark, "the extended window's input box at start")
        whole.tab_to(whole.list(extended.INPUT_BASE))
        for key, base in [("1", "10"), ("Down", "11"), ("Home", "2")]:
            _step_heard(program, orca, key, base, "the extended window's input base")
        if cool.text(extended.INPUT) != "0":
            raise Failure("the input box changed: %r" % cool.text(extended.INPUT))
    finally:
        orca.stop()


SCENARIOS = [
    a_base_chosen_by_keys_is_heard_as_the_list_holds_it,
]
