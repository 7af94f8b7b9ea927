# SPDX-License-Identifier: GPL-3.0-or-later
"""The simple window in the page: conversion, two-number arithmetic, the base choices, and the
keys of the US and Russian layouts."""

from expectations import (DIVISION_BY_ZERO, FRACTION, LOWER_CASE, NO_BASE, REFUSED_CHOICE,
                          RUSSIAN_LAYOUT, THREE_BASES, WRONG_BASE)
from page import END, RADIXEL, expect, expect_kept, russian_key, us_keys

# The buttons of the two-number frame by their signs.
SIGN_BUTTONS = {"+": "Command4", "-": "Command2", "*": "Command6", "/": "Command5"}


def _convert(window, example, keys):
    window.choose("Combo1", example["from"])
    window.type_into("Text1", keys)
    window.choose("Combo2", example["to"])
    window.press("Command1")


def conversion_with_a_fraction(page):
    window = page.window(RADIXEL)
    _convert(window, FRACTION, us_keys(FRACTION["number"]))
    expect(lambda: window.text("Text1"), FRACTION["number"], "the number typed")
    expect(lambda: window.text("Text2"), FRACTION["converted"], "17,4 in base 8 written in base 2")
    # A screen reader hears the result from the live region.
    expect(lambda: any(FRACTION["converted"] in line for line in page.announcements()), True,
           "the result in the live region")


def arithmetic_in_three_bases(page):
    window = page.window(RADIXEL)
    window.press("Command4")
    page.expect_message(*NO_BASE)

    window.choose("Combo3", THREE_BASES["a_base"])
    window.type_into("Text3", us_keys(THREE_BASES["a"]))
    window.choose("Combo5", THREE_BASES["b_base"])
    window.type_into("Text5", us_keys(THREE_BASES["b"]))
    window.choose("Combo4", THREE_BASES["result_base"])
    for sign, result in THREE_BASES["results"]:
        window.press(SIGN_BUTTONS[sign])
        expect(lambda: (window.text("Text4"), window.text("Label8")), (result, sign),
               "1E[16] %s 17[8] in base 2 and its sign" % sign)


def division_by_zero_is_refused(page):
    window = page.window(RADIXEL)
    for base_list in ("Combo3", "Combo5", "Combo4"):
        window.choose(base_list, 10)
    window.type_into("Text3", us_keys("5"))
    window.press("Command4")
    expect(lambda: window.text("Text4"), "5", "5 + 0")
    window.press("Command5")
    page.expect_message(*DIVISION_BY_ZERO)
    expect_kept(lambda: (window.text("Text4"), window.text("Label8")), ("5", "+"),
                "the result and the sign after the refused division")


def refused_base_choice_is_set_back(page):
    window = page.window(RADIXEL)
    window.choose("Combo1", REFUSED_CHOICE["base"])
    window.type_into("Text1", us_keys(REFUSED_CHOICE["number"]))
    window.choose("Combo1", REFUSED_CHOICE["refused"])
    page.expect_message(*WRONG_BASE)
    page.expect_no_message()
    expect(lambda: window.chosen("Combo1"), str(REFUSED_CHOICE["base"]), "the source base set back")
    window.choose("Combo2", 10)
    window.press("Command1")
    expect(lambda: window.text("Text2"), REFUSED_CHOICE["converted"],
           "1F read in the base set back")


def keys_on_the_us_and_russian_layouts(page):
    window = page.window(RADIXEL)
    # The letter keys without Shift type capital digits.
    _convert(window, LOWER_CASE, us_keys(LOWER_CASE["typed"]))
    expect(lambda: (window.text("Text1"), window.text("Text2")),
           (LOWER_CASE["number"], LOWER_CASE["converted"]), "ff,8 typed and written in base 10")

    # The physical key decides: the keys of A, of the Latin comma and of 1 type ф, б and 1 on the
    # Russian layout, and "A,1" in the box.
    window.press("Command3")
    keys = [russian_key("KeyA", 65), russian_key("Comma", 188), russian_key("Digit1", 49)]
    _convert(window, RUSSIAN_LAYOUT, keys)
    expect(lambda: (window.text("Text1"), window.text("Text2")),
           (RUSSIAN_LAYOUT["number"], RUSSIAN_LAYOUT["converted"]),
           "A,1 typed on the Russian layout and written in base 10")
    # Shift and 3 type № on this layout: the key of 3 types 3.
    window.type_into("Text1", [])
    page.keys(END, russian_key("Digit3", 51, shift=True))
    expect(lambda: window.text("Text1"), RUSSIAN_LAYOUT["number"] + "3",
           "the number after Shift and 3 on the Russian layout")
    # A phone's on-screen keyboard sends keys with no physical code: the character decides.
    page.keys(("b", "", 0, "b", 0), ("7", "", 0, "7", 0))
    expect(lambda: window.text("Text1"), RUSSIAN_LAYOUT["number"] + "3B7",
           "the number after keys without a physical code")


SCENARIOS = [
    conversion_with_a_fraction,
    arithmetic_in_three_bases,
    division_by_zero_is_refused,
    refused_base_choice_is_set_back,
    keys_on_the_us_and_russian_layouts,
]
