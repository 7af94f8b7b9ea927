# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up, the "Режим" menu's switches with their shortcuts, and the ways the program ends."""

from calculator import EXTENDED, SIMPLE, Failure, expect, expect_kept
from keyboard_mouse import keys_for
from scenarios_extended import INPUT, INPUT_BASE, open_extended
from scenarios_simple import CONVERSION, FROM_BASE, NUMBER
from screen_reader import BUTTON, COMBO_BOX, LABEL, TEXT


def switching_keeps_both_windows_as_they_were(program):
    simple = program.window(SIMPLE)
    expect(program.visible_windows, [SIMPLE], "the windows shown at start-up")
    conversion = simple.frame(CONVERSION)
    conversion.choose(FROM_BASE, 8)
    conversion.type_into(NUMBER, keys_for("17"))
    simple.keys("Control_L+o")
    expect_kept(program.visible_windows, [SIMPLE], "the windows after Ctrl+O in the simple window")

    simple.keys("Control_L+r")
    extended = program.window(EXTENDED)
    expect(program.visible_windows, [EXTENDED], "the windows after Ctrl+R")
    expect(lambda: extended.whole().enabled("0"), False, "the keypad when first shown")
    extended.choose(INPUT_BASE, 16)
    extended.press("F")
    extended.keys("Control_L+r")
    expect_kept(program.visible_windows, [EXTENDED],
                "the windows after Ctrl+R in the extended window")

    extended.keys("Control_L+o")
    simple = program.window(SIMPLE)
    expect(program.visible_windows, [SIMPLE], "the windows after Ctrl+O")
    conversion = simple.frame(CONVERSION)
    expect(lambda: (conversion.text(NUMBER), conversion.chosen(FROM_BASE)), ("17", "8"),
           "the simple window shown again")

    simple.keys("Control_L+r")
    extended = program.window(EXTENDED)
    expect(lambda: (extended.text(INPUT), extended.chosen(INPUT_BASE),
                    extended.whole().enabled("F")),
           ("F", "16", True), "the extended window shown again")


def _check_names(window):
    """Every control a screen reader meets has a name; no hidden control is in the tree."""
    controls = [node for node in window.node.descendants()
                if node.role in (BUTTON, TEXT, COMBO_BOX, LABEL)]
    nameless = [node for node in controls if node.role != LABEL and not node.name]
    if nameless:
        raise Failure("controls without a name in %s: %r" % (window.title, nameless))
    # A box or a list is announced by its tooltip, which Qt gives as the description.
    misnamed = [node for node in controls if node.role in (TEXT, COMBO_BOX)
                and node.description and node.name != node.description]
    if misnamed:
        raise Failure("boxes and lists not named by their tooltips in %s: %r"
                      % (window.title, misnamed))
    # The window is on the screen, so a control that is not visible is a hidden state control.
    hidden = [node for node in controls if not node.has_state("visible")]
    if hidden:
        raise Failure("hidden controls exposed in %s: %r" % (window.title, hidden))


def every_control_is_named_for_a_screen_reader(program):
    _check_names(program.window(SIMPLE))
    _check_names(open_extended(program))


def _ending(title, way):
    def scenario(program):
        window = open_extended(program) if title == EXTENDED else program.window(SIMPLE)
        if way == "Закрыть":
            window.press("Закрыть")
        else:
            program.keyboard.close_window(window.x_window())
        if not program.ends_within():
            raise Failure("the program still runs after %s in %s" % (way, title))
        if program.process.returncode != 0:
            raise Failure("the program ended with status %d:\n%s"
                          % (program.process.returncode, program.log()[-3000:]))

    which = "simple" if title == SIMPLE else "extended"
    if way == "Закрыть":
        scenario.__name__ = "pressing_zakryt_in_the_%s_window_ends_the_program" % which
    else:
        scenario.__name__ = "closing_the_%s_window_ends_the_program" % which
    return scenario


SCENARIOS = [
    switching_keeps_both_windows_as_they_were,
    every_control_is_named_for_a_screen_reader,
] + [_ending(title, way) for title in (SIMPLE, EXTENDED) for way in ("Закрыть", "close button")]
