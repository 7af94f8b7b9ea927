# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader is answered at once and never told a false state. Its calls go through the
accessibility bus (AT-SPI) as a screen reader or a voice tool sends them: an edit that a full
number box refuses is answered at once and its message opens after; an item it marks in a closed
list is the list's choice, told like the user's when the base is refused, and under an open
message box it changes nothing and opens no list."""

import time

from calculator import SIMPLE, Failure, expect, expect_kept
from expectations import BOX_LIMIT, TOO_LONG, WRONG_BASE
from keyboard_mouse import keys_for
from scenarios_simple import CONVERSION, CONVERTED, FROM_BASE, NUMBER, TO_BASE
from screen_reader import COMBO_BOX, TEXT, role_name

# The longest wait of a screen reader for the answer to its call.
ANSWERED_WITHIN = 0.2
FULL = "F" * BOX_LIMIT


def _accessible(program, role, label):
    """The program's object of a role named or described by label, read fresh from the bus."""
    # Imported here: the bus is known only once the suite's desktop has started.
    import pyatspi
    from gi.repository import Atspi

    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == program.process.pid:
            Atspi.Accessible.set_cache_mask(app, Atspi.Cache.NONE)
            found = pyatspi.findAllDescendants(
                app, lambda node: node.getRole() == role
                and label in (node.name, node.description))
            if len(found) != 1:
                raise Failure("%d of %s %r" % (len(found), role_name(role), label))
            return found[0]
    raise Failure("the program is not on the accessibility bus")


def _answered_at_once(call, what):
    """Makes the call; fails if its answer is an error or comes later than a screen reader
    waits."""
    from gi.repository import GLib

    started = time.monotonic()
    try:
        call()
    except GLib.Error as error:
        raise Failure("%s: no answer (%s) after %.2f s" % (what, error, time.monotonic() - started))
    took = time.monotonic() - started
    if took > ANSWERED_WITHIN:
        raise Failure("%s: answered after %.2f s" % (what, took))


def _items(program, list_label):
    """The items of a list, open or not."""
    return _accessible(program, COMBO_BOX, list_label)[0]


def _marked(program, list_label):
    """The items of a list that a screen reader reads as marked, with the list closed."""
    import pyatspi

    return [item.name for item in _items(program, list_label)
            if item.getState().contains(pyatspi.STATE_SELECTED)]


def _act(accessible, name, what):
    action = accessible.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if name not in names:
        raise Failure("%s: no action %r among %r" % (what, name, names))
    _answered_at_once(lambda: action.doAction(names.index(name)), what)


def _toggle(program, list_label, base):
    item = [node for node in _items(program, list_label) if node.name == str(base)][0]
    _act(item, "Toggle", "the toggle of %s in %s" % (base, list_label))


def a_refused_screen_reader_edit_is_answered_at_once(program):
    frame = program.window(SIMPLE).frame(CONVERSION)
    frame.choose(FROM_BASE, 16)
    frame.type_into(NUMBER, keys_for("1"))
    expect(lambda: frame.text(NUMBER), "1", "the number typed")
    box = _accessible(program, TEXT, NUMBER).queryEditableText()
    # A box as full as it can be is taken; one more character is not.
    _answered_at_once(lambda: box.setTextContents(FULL), "the edit that fills the box")
    expect(lambda: frame.text(NUMBER), FULL, "the full number")
    program.expect_no_message()
    _answered_at_once(lambda: box.insertText(0, "1", 1), "the insert into the full box")
    program.expect_message(*TOO_LONG)
    expect_kept(lambda: frame.text(NUMBER), FULL, "the full number after the refused insert")
    _answered_at_once(lambda: box.setTextContents("1" * 65537), "the edit past the limit")
    program.expect_message(*TOO_LONG)
    expect_kept(lambda: frame.text(NUMBER), FULL, "the full number after the refused edit")


def a_list_item_a_screen_reader_marks_is_the_lists_choice(program):
    frame = program.window(SIMPLE).frame(CONVERSION)
    frame.choose(FROM_BASE, 16)
    frame.type_into(NUMBER, keys_for("FF"))
    frame.choose(TO_BASE, 2)
    # Taken as the user's choice: the conversion writes in base 10.
    _toggle(program, TO_BASE, 10)
    expect(lambda: _marked(program, TO_BASE), ["10"], "the marked target base")
    frame.press("Перевести")
    expect(lambda: frame.text(CONVERTED), "255", "FF in base 16 written in base 10")
    # "FF" does not fit base 2: told as the user's choice is, and set back.
    _toggle(program, FROM_BASE, 2)
    program.expect_message(*WRONG_BASE)
    expect(lambda: _marked(program, FROM_BASE), ["16"], "the marked source base once set back")
    expect(lambda: frame.chosen(FROM_BASE), "16", "the source base once set back")


def a_list_under_an_open_message_neither_changes_nor_opens(program):
    frame = program.window(SIMPLE).frame(CONVERSION)
    frame.choose(FROM_BASE, 16)
    frame.type_into(NUMBER, keys_for("FF"))
    frame.choose(TO_BASE, 10)
    frame.choose(FROM_BASE, 2)
    program.message()
    import pyatspi

    def target_list():
        return (_marked(program, TO_BASE),
                _items(program, TO_BASE).getState().contains(pyatspi.STATE_SHOWING))

    _toggle(program, TO_BASE, 8)
    expect_kept(target_list, (["10"], False), "the target base list after a toggle under the box")
    combo = _accessible(program, COMBO_BOX, TO_BASE)
    for action in ("Press", "ShowMenu"):
        _act(combo, action, "%s on the target base list" % action)
        expect_kept(target_list, (["10"], False),
                    "the target base list after %s under the box" % action)
    program.expect_message(*WRONG_BASE)
    expect_kept(lambda: _marked(program, TO_BASE), ["10"], "the marked target base")
    frame.press("Перевести")
    expect(lambda: frame.text(CONVERTED), "255", "FF in base 16 written in base 10")


SCENARIOS = [
    a_refused_screen_reader_edit_is_answered_at_once,
    a_list_item_a_screen_reader_marks_is_the_lists_choice,
    a_list_under_an_open_message_neither_changes_nor_opens,
]
