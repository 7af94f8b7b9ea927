# SPDX-License-Identifier: GPL-3.0-or-later
"""The extended window: a chain of operations, its equation line and the clipboard memory."""

import clipboard
from calculator import EXTENDED, SIMPLE, expect
from expectations import CHAIN, CLEAR_FIRST, EQUATION, INPUT, INPUT_BASE, MEMORY, RUNNING, SIGNS
from expectations import RUNNING_BASE as RESULT_BASE
from keyboard_mouse import keys_for


def open_extended(program):
    program.window(SIMPLE).keys("Control_L+r")
    return program.window(EXTENDED)


def pending(window):
    """The operator waiting for its operand, "" when none."""
    shown = [name for name in window.whole().labels() if name in SIGNS]
    return shown[0] if shown else ""


def a_chain_read_from_the_equation_line(program):
    window = open_extended(program)
    window.choose(INPUT_BASE, CHAIN["input_base"])
    window.choose(RESULT_BASE, CHAIN["running_base"])
    expect(lambda: (window.whole().enabled("9"), window.whole().enabled("A")), (True, False),
           "the digit keys 9 and A in base 10")

    window.press("1")
    window.press("2")
    expect(lambda: window.text(INPUT), "12", "the operand entered on the keypad")
    window.press("+")
    expect(lambda: (window.text(EQUATION), window.text(RUNNING)), CHAIN["after_plus"],
           "the equation line and the running result after +")
    expect(lambda: (window.text(INPUT), pending(window)), ("0", "+"), "the input and the operator")

    # The next operand comes from the keyboard rather than the keypad.
    window.type_into(INPUT, keys_for("5"))
    window.press("*")
    expect(lambda: (window.text(EQUATION), window.text(RUNNING)), CHAIN["after_times"],
           "the equation line and 12 + 5 in base 2 after *")

    window.press("3")
    window.press("=")
    expect(lambda: (window.text(EQUATION), window.text(RUNNING)), CHAIN["finished"],
           "the whole chain and (12 + 5) * 3 in base 2")
    expect(lambda: [window.whole().enabled(key) for key in ("+", "3", "=")], [False, False, True],
           "the operators, the keypad and = once the chain is finished")
    window.press("=")
    program.expect_message(*CLEAR_FIRST)


def a_negative_operand_typed_with_the_minus_keys(program):
    window = open_extended(program)
    window.choose(INPUT_BASE, 10)
    window.choose(RESULT_BASE, 10)
    # The minus keys of the main row and of the keypad toggle the sign in front of the operand.
    window.type_into(INPUT, keys_for("3") + ["minus"])
    expect(lambda: window.text(INPUT), "-3", "the operand after the minus key")
    window.press("+")
    expect(lambda: (window.text(EQUATION), window.text(RUNNING)), ("(-3[10])+", "-3"),
           "the equation line and the running result after -3 +")
    window.type_into(INPUT, keys_for("4") + ["KP_Subtract"])
    expect(lambda: window.text(INPUT), "-4", "the operand after the keypad minus")
    window.keys("KP_Subtract")
    expect(lambda: window.text(INPUT), "4", "the operand after the keypad minus again")
    window.press("*")
    expect(lambda: (window.text(EQUATION), window.text(RUNNING)), ("((-3[10])+4[10])*", "1"),
           "the equation line and the running result after 4 *")


def memory_through_the_clipboard(program):
    window = open_extended(program)
    window.choose(INPUT_BASE, MEMORY["input_base"])
    window.choose(RESULT_BASE, MEMORY["running_base"])
    window.press("F")
    window.press("=")
    expect(lambda: window.text(EQUATION), MEMORY["equation"], "F in base 16 written in base 10")

    window.press("MS")
    clipboard.expect(program.session, MEMORY["stored"], "the clipboard after MS")
    expect(lambda: MEMORY["stored"] in window.whole().labels(), True,
           "the memory display after MS")

    clipboard.put(program.session, MEMORY["put"])
    window.press("MR")
    expect(lambda: window.text(INPUT), MEMORY["put"],
           "the text another program put on the clipboard")

    window.press("MC")
    clipboard.expect(program.session, "", "the clipboard after MC")
    expect(lambda: MEMORY["stored"] in window.whole().labels(), False,
           "the memory display after MC")
    window.press("MR")
    expect(lambda: window.text(INPUT), "", "the input recalled from an empty clipboard")


def lower_case_hex_from_the_clipboard(program):
    window = open_extended(program)
    window.choose(INPUT_BASE, 16)
    window.choose(RESULT_BASE, 10)
    clipboard.put(program.session, "ff")
    window.press("MR")
    expect(lambda: window.text(INPUT), "ff", "the text another program put on the clipboard")
    window.press("=")
    expect(lambda: window.text(EQUATION), "ff[16]=255[10]", "ff read in base 16")


SCENARIOS = [
    a_chain_read_from_the_equation_line,
    a_negative_operand_typed_with_the_minus_keys,
    memory_through_the_clipboard,
    lower_case_hex_from_the_clipboard,
]
