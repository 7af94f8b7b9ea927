# SPDX-License-Identifier: GPL-3.0-or-later
"""The simple window: conversion, two-number arithmetic, base choices and its memory."""

import clipboard
from calculator import SIMPLE, expect, expect_kept
from expectations import (A, A_BASE, ARITHMETIC, B, B_BASE, CONVERSION, CONVERTED,  # noqa: F401
                          DIVISION_BY_ZERO, FRACTION, FROM_BASE, LOWER_CASE, NO_BASE, NUMBER,
                          REFUSED_CHOICE, RESULT, RESULT_BASE, RUSSIAN_LAYOUT, SIGNS, THREE_BASES,
                          TO_BASE, WRONG_BASE)
from keyboard_mouse import keypad_keys_for, keys_for


def _convert(frame, from_base, keys, to_base):
    frame.choose(FROM_BASE, from_base)
    frame.type_into(NUMBER, keys)
    frame.choose(TO_BASE, to_base)
    frame.press("Перевести")


def _sign(frame):
    """The operator sign shown between A and B, "" when none."""
    shown = [name for name in frame.labels() if name in SIGNS]
    return shown[0] if shown else ""


def conversion_typed_on_the_main_row(program):
    frame = program.window(SIMPLE).frame(CONVERSION)
    _convert(frame, FRACTION["from"], keys_for(FRACTION["number"]), FRACTION["to"])
    expect(lambda: frame.text(NUMBER), FRACTION["number"], "the number typed")
    expect(lambda: frame.text(CONVERTED), FRACTION["converted"],
           "17,4 in base 8 written in base 2")


def conversion_typed_on_the_keypad(program):
    frame = program.window(SIMPLE).frame(CONVERSION)
    # The keypad has no comma of its own: its decimal point is refused, as are digits of base 8.
    keys = keypad_keys_for("17") + ["KP_Decimal", "KP_8", "comma"] + keypad_keys_for("49")
    _convert(frame, FRACTION["from"], keys, FRACTION["to"])
    expect(lambda: frame.text(NUMBER), FRACTION["number"], "the number typed on the keypad")
    expect(lambda: frame.text(CONVERTED), FRACTION["converted"],
           "17,4 in base 8 written in base 2")


def letter_keys_type_capital_digits(program):
    frame = program.window(SIMPLE).frame(CONVERSION)
    # The letter keys without Shift, which type f on their own.
    _convert(frame, LOWER_CASE["from"], keys_for(LOWER_CASE["typed"]), LOWER_CASE["to"])
    expect(lambda: frame.text(NUMBER), LOWER_CASE["number"], "the number typed without Shift")
    expect(lambda: frame.text(CONVERTED), LOWER_CASE["converted"],
           "FF,8 in base 16 written in base 10")


def digits_typed_on_a_russian_layout(program):
    frame = program.window(SIMPLE).frame(CONVERSION)
    frame.choose(FROM_BASE, RUSSIAN_LAYOUT["from"])
    with program.keyboard.layout("ru"):
        # The keys of A, of the Latin comma and of 1, which type ф, б and 1 on this layout.
        frame.type_into(NUMBER, ["a", "comma", "1"])
        expect(lambda: frame.text(NUMBER), RUSSIAN_LAYOUT["number"],
               "the number typed on the Russian layout")
        frame.choose(TO_BASE, RUSSIAN_LAYOUT["to"])
        frame.press("Перевести")
        expect(lambda: frame.text(CONVERTED), RUSSIAN_LAYOUT["converted"],
               "A,1 in base 16 written in base 10")
        # Shift and 3 type № on this layout.
        frame.type_into(NUMBER, ["Shift+3"])
        expect(lambda: frame.text(NUMBER), "A,13", "the number after Shift and 3")


def arithmetic_in_three_bases(program):
    window = program.window(SIMPLE)
    frame = window.frame(ARITHMETIC)
    frame.press("+")
    program.expect_message(*NO_BASE)

    frame.choose(A_BASE, THREE_BASES["a_base"])
    frame.type_into(A, keys_for(THREE_BASES["a"]))
    frame.choose(B_BASE, THREE_BASES["b_base"])
    frame.type_into(B, keys_for(THREE_BASES["b"]))
    frame.choose(RESULT_BASE, THREE_BASES["result_base"])
    for sign, result in THREE_BASES["results"]:
        frame.press(sign)
        expect(lambda: frame.text(RESULT), result, "1E[16] %s 17[8] in base 2" % sign)
        expect(lambda: _sign(frame), sign, "the sign shown for " + sign)


def division_by_zero_is_refused(program):
    frame = program.window(SIMPLE).frame(ARITHMETIC)
    for base_list in (A_BASE, B_BASE, RESULT_BASE):
        frame.choose(base_list, 10)
    frame.type_into(A, keys_for("5"))
    frame.press("+")
    expect(lambda: frame.text(RESULT), "5", "5 + 0")

    frame.press("/")
    program.expect_message(*DIVISION_BY_ZERO)
    expect_kept(lambda: frame.text(RESULT), "5", "the result after the refused division")
    expect_kept(lambda: _sign(frame), "+", "the sign after the refused division")


def refused_base_choice_is_set_back(program):
    frame = program.window(SIMPLE).frame(CONVERSION)
    frame.choose(FROM_BASE, REFUSED_CHOICE["base"])
    frame.type_into(NUMBER, keys_for(REFUSED_CHOICE["number"]))
    frame.choose(FROM_BASE, REFUSED_CHOICE["refused"])
    program.expect_message(*WRONG_BASE)
    program.expect_no_message()
    expect(lambda: frame.chosen(FROM_BASE), str(REFUSED_CHOICE["base"]), "the source base set back")
    frame.choose(TO_BASE, 10)
    frame.press("Перевести")
    expect(lambda: frame.text(CONVERTED), REFUSED_CHOICE["converted"],
           "1F read in the base set back")


def memory_store_puts_the_result_on_the_clipboard(program):
    window = program.window(SIMPLE)
    conversion, arithmetic = window.frame(CONVERSION), window.frame(ARITHMETIC)
    _convert(conversion, 8, keys_for("17,4"), 2)
    expect(lambda: conversion.text(CONVERTED), "1111,100000000000", "the conversion")
    conversion.press("MS")
    clipboard.expect(program.session, "1111,100000000000", "the clipboard after MS")

    for base_list, base in ((A_BASE, 10), (B_BASE, 10), (RESULT_BASE, 16)):
        arithmetic.choose(base_list, base)
    arithmetic.type_into(A, keys_for("250"))
    arithmetic.type_into(B, keys_for("5"))
    arithmetic.press("+")
    expect(lambda: arithmetic.text(RESULT), "FF", "250 + 5 in base 16")
    arithmetic.press("MS")
    clipboard.expect(program.session, "FF", "the clipboard after the second MS")

    # The window recalls from its own memory, not from what another program put on the clipboard.
    clipboard.put(program.session, "777")
    conversion.press("MR")
    expect(lambda: conversion.text(NUMBER), "FF", "the number recalled by MR")


SCENARIOS = [
    conversion_typed_on_the_main_row,
    conversion_typed_on_the_keypad,
    letter_keys_type_capital_digits,
    digits_typed_on_a_russian_layout,
    arithmetic_in_three_bases,
    division_by_zero_is_refused,
    refused_base_choice_is_set_back,
    memory_store_puts_the_result_on_the_clipboard,
]
