# SPDX-License-Identifier: GPL-3.0-or-later
"""The routes into a number box besides its filtered keys. A screen reader's or a voice tool's
edit, sent through the accessibility bus (AT-SPI EditableText) as such a tool sends it, is taken as
the same text pasted there, without the characters the box does not show, and refused while a
message box is open. A dead key does not compose: the letter after it acts as its own key."""

from calculator import SIMPLE, expect, expect_kept
from expectations import WRONG_BASE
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
    program.expect_message(*WRONG_BASE)
    expect_kept(lambda: frame.text(NUMBER), "FF", "the number once the message is closed")
    frame.choose(TO_BASE, 10)
    frame.press("Перевести")
    expect(lambda: frame.text(CONVERTED), "255", "FF in base 16 written in base 10")


def a_dead_key_and_a_letter_act_as_the_letter_key(program):
    frame = _number_in_base_16(program, "1")
    # On the US international layout the key of the apostrophe is the dead acute: with E it
    # would compose "é".
    # The number box keeps the focus: a second click there would select its text.
    with program.keyboard.layout("us(intl)"):
        program.window(SIMPLE).keys("apostrophe", "e", "apostrophe", "g")
    expect(lambda: frame.text(NUMBER), "1E", "the number after the dead keys")
    program.expect_no_message()


SCENARIOS = [
    a_screen_reader_edit_is_a_paste,
    a_screen_reader_edit_under_an_open_message_is_refused,
    a_dead_key_and_a_letter_act_as_the_letter_key,
]
