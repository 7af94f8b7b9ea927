# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's or a voice tool's edit of a number box, sent through the accessibility bus
(AT-SPI EditableText) as such a tool sends it: taken as the same text pasted there, without the
characters the box does not show, and refused while a message box is open."""

from calculator import SIMPLE, expect, expect_kept
from keyboard_mouse import keys_for
from scenarios_simple import CONVERSION, CONVERTED, FROM_BASE, NUMBER, TO_BASE


def _edit(frame, label):
    """The box's editable text on the accessibility bus: the object that the suite's nodes read,
    asked for the interface through which a screen reader writes."""
    return frame.box(label)._acc.queryEditableText()


def _number_in_base_16(program, keys):
    frame = program.window(SIMPLE).frame(CONVERSION)
    frame.choose(FROM_BASE, 16)
    frame.type_into(NUMBER, keys_for(keys))
    expect(lambda: frame.text(NUMBER), keys, "the number typed")
    return frame


def a_screen_reader_edit_is_a_paste(program):
    frame = _number_in_base_16(program, "FF")
    _edit(frame, NUMBER).setTextContents("12")
    expect(lambda: frame.text(NUMBER), "12", "the number after a screen reader set it")
    frame.choose(TO_BASE, 10)
    frame.press("Перевести")
    expect(lambda: frame.text(CONVERTED), "18", "12 in base 16 written in base 10")

    # A zero-width space and a line break are not shown, so they do not go in.
    _edit(frame, NUMBER).insertText(2, "\u200b3\n", 3)
    expect(lambda: frame.text(NUMBER), "123", "the number after a screen reader's insert")
    frame.press("Перевести")
    expect(lambda: frame.text(CONVERTED), "291", "123 in base 16 written in base 10")


def a_screen_reader_edit_under_an_open_message_is_refused(program):
    frame = _number_in_base_16(program, "FF")
    # Base 2 does not fit "FF": the refusal waits in its message box.
    frame.choose(FROM_BASE, 2)
    program.message()
    _edit(frame, NUMBER).insertText(0, "999", 3)
    expect_kept(lambda: frame.text(NUMBER), "FF", "the number under the open message box")
    program.expect_message("Ошибка", "Выбрана некорректная система счисления!")
    expect_kept(lambda: frame.text(NUMBER), "FF", "the number once the message is closed")
    frame.choose(TO_BASE, 10)
    frame.press("Перевести")
    expect(lambda: frame.text(CONVERTED), "255", "FF in base 16 written in base 10")


SCENARIOS = [
    a_screen_reader_edit_is_a_paste,
    a_screen_reader_edit_under_an_open_message_is_refused,
]
