# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader and a desktop shell make of the windows: a name and a role that tell every
control apart, one choice per list, a long result read in full, and the icon and class that tie
a window to its menu entry."""

import os
from collections import Counter

from calculator import EXTENDED, SIMPLE, Failure, expect
from keyboard_mouse import keys_for
from scenarios_extended import EQUATION, INPUT, INPUT_BASE, RUNNING, open_extended
from scenarios_extended import RESULT_BASE as RUNNING_BASE
from scenarios_simple import (A, A_BASE, ARITHMETIC, B, B_BASE, CONVERSION, CONVERTED, FROM_BASE,
                              NUMBER, RESULT, RESULT_BASE, TO_BASE)
from screen_reader import (BUTTON, COMBO_BOX, FILLER, LABEL, LIST, PANEL, TEXT, TOOL_TIP,
                           role_name)

DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                             "packaging", "org.radixel.Radixel.desktop")

CLEAR = (BUTTON, "Очистить", "Очистить содержимое")
STORE = (BUTTON, "MS", "Скопировать результат в буфер обмена")
CLOSE = (BUTTON, "Закрыть", "Завершить работу приложения")
SIGN = (LABEL, "Знак операции", "")


def _in_frame(control, frame):
    """A control with a twin in the other frame of the simple window: its frame is told after its
    tooltip."""
    role, name, tooltip = control
    return (role, name, "%s. %s" % (tooltip, frame))


def _named_by_tooltip(role, tooltip):
    return (role, tooltip, tooltip)


# (role, name, description) of every control a screen reader meets, by the frame that holds it;
# "" is the window itself. A description is the control's tooltip, or what tells twins apart.
SIMPLE_CONTROLS = {
    "": [(PANEL, CONVERSION, ""), (PANEL, ARITHMETIC, ""), CLOSE],
    CONVERSION: [
        (LABEL, "Исходное число в заданной системе счисления:", ""),
        (LABEL, "Результат в заданной системе счисления:", ""),
        _named_by_tooltip(TEXT, NUMBER),
        _named_by_tooltip(COMBO_BOX, FROM_BASE),
        _named_by_tooltip(TEXT, CONVERTED),
        _named_by_tooltip(COMBO_BOX, TO_BASE),
        (BUTTON, "Перевести", "Перевести исходное число из данной системы счисления в другую"),
        (BUTTON, "MR", "Скопировать результат из буфера обмена"),
        _in_frame(STORE, CONVERSION),
        _in_frame(CLEAR, CONVERSION),
    ],
    ARITHMETIC: [
        (LABEL, "Исходное число A  в заданной системе счисления::", ""),
        (LABEL, "Исходное число B  в заданной системе счисления::", ""),
        _named_by_tooltip(TEXT, A),
        _named_by_tooltip(COMBO_BOX, A_BASE),
        SIGN,
        _named_by_tooltip(TEXT, B),
        _named_by_tooltip(COMBO_BOX, B_BASE),
        (LABEL, RESULT, ""),
        (TEXT, RESULT, ""),
        _named_by_tooltip(COMBO_BOX, RESULT_BASE),
        (BUTTON, "+", "Сложить числа А и В"),
        (BUTTON, "-", "Вычесть числа А и В"),
        (BUTTON, "*", "Перемножить числа А и В"),
        (BUTTON, "/", "Разделить числа А и В"),
        _in_frame(CLEAR, ARITHMETIC),
        _in_frame(STORE, ARITHMETIC),
    ],
}

KEYPAD = "Числовой калькулятор"

EXTENDED_CONTROLS = {
    "": [(PANEL, KEYPAD, ""), (PANEL, EQUATION, ""), CLOSE,
         (BUTTON, "C", "Цифра 12"), (BUTTON, "D", "Цифра 13"),
         (BUTTON, "E", "Цифра 14"), (BUTTON, "F", "Цифра 15"),
         (BUTTON, "CE", "Очистить строку ввода"), (BUTTON, "+/-", "Знак отрицания")],
    KEYPAD: [
        (LABEL, "Исходное число в системе счисления:", ""),
        (LABEL, "В какой системе счисления:", ""),
        (LABEL, "Буфер обмена:", ""),
        _named_by_tooltip(TEXT, INPUT),
        _named_by_tooltip(COMBO_BOX, INPUT_BASE),
        (LABEL, "Содержимое буфера обмена", ""),
        SIGN,
        (LABEL, "=", ""),
        (TEXT, RUNNING, ""),
        _named_by_tooltip(COMBO_BOX, RUNNING_BASE),
        (BUTTON, "+", "Знак сложения"),
        (BUTTON, "-", "Знак вычитания"),
        (BUTTON, "*", "Знак умножить"),
        (BUTTON, "/", "Знак деления"),
        (BUTTON, "=", "Вычислить результат"),
        (BUTTON, "Удалить один символ", "Удалить один символ"),
        STORE,
        (BUTTON, "MC", "Очистить буфер обмена"),
        (BUTTON, "MR", "Скопировать из буфера обмена"),
        CLEAR,
        (BUTTON, ",", "Запятая, отделяющая целую часть от дробной"),
    ] + [(BUTTON, digit, "Цифра %d" % int(digit, 16)) for digit in "0123456789AB"],
    EQUATION: [(TEXT, EQUATION, "")],
}


def _controls_by_frame(window):
    """The controls in the accessibility tree: those of the window itself, then of each frame."""
    clients = [node for node in window.node.children() if node.role == FILLER]
    if len(clients) != 1:
        raise Failure("%s has %d client areas" % (window.title, len(clients)))
    frames = {"": clients[0].children()}
    for node in frames[""]:
        if node.role == PANEL:
            frames[node.name] = node.children()
    return frames


def _rows(nodes):
    return sorted((node.role, node.name, node.description) for node in nodes)


def _readable(rows):
    return [(role_name(role), name, description) for role, name, description in rows]


def _check_tree(window, expected):
    frames = _controls_by_frame(window)
    for frame, nodes in frames.items():
        # Every control of a frame says what it is, and none stands for the whole frame.
        shared = [row for row, count in Counter((n.role, n.name) for n in nodes).items()
                  if count > 1]
        if shared:
            raise Failure("controls of %r in %s share a name and role: %r"
                          % (frame, window.title,
                             [(role_name(role), name) for role, name in shared]))
        if frame and len(nodes) > 1:
            titled = [node for node in nodes if node.name == frame]
            if titled:
                raise Failure("controls in %s announced by the title of their frame %r: %r"
                              % (window.title, frame, titled))
    seen = {frame: _rows(nodes) for frame, nodes in frames.items()}
    wanted = {frame: sorted(rows) for frame, rows in expected.items()}
    for frame in sorted(set(seen) | set(wanted)):
        missing = sorted(set(wanted.get(frame, [])) - set(seen.get(frame, [])))
        extra = sorted(set(seen.get(frame, [])) - set(wanted.get(frame, [])))
        if missing or extra or seen.get(frame) != wanted.get(frame):
            raise Failure("the controls of %r in %s: missing %r, unexpected %r"
                          % (frame, window.title, _readable(missing), _readable(extra)))
    return frames


def every_control_has_a_name_and_role_of_its_own(program):
    _check_tree(program.window(SIMPLE), SIMPLE_CONTROLS)
    extended = open_extended(program)
    frames = _check_tree(extended, EXTENDED_CONTROLS)
    # The keypad is one block on the screen, its keys in two frames of the tree; the two keys
    # captioned "C" among them must not sound alike.
    buttons = Counter(node.name for nodes in frames.values() for node in nodes
                      if node.role == BUTTON)
    alike = [name for name, count in buttons.items() if count > 1]
    if alike:
        raise Failure("buttons of %s that sound alike: %r" % (EXTENDED, alike))


def _marked(area, list_label):
    """The items of a list that read as selected, read without opening the list."""
    items = area.list(list_label).find_all(LIST)[0]
    return [item.name for item in items.children() if item.has_state("selected")]


def lists_mark_only_their_own_choice(program):
    conversion = program.window(SIMPLE).frame(CONVERSION)
    conversion.choose(FROM_BASE, 16)
    conversion.type_into(NUMBER, keys_for("1F"))
    conversion.choose(FROM_BASE, 10)
    program.expect_message("Ошибка", "Выбрана некорректная система счисления!")
    expect(lambda: _marked(conversion, FROM_BASE), ["16"], "the items after the refused choice")
    conversion.choose(TO_BASE, 8)
    expect(lambda: _marked(conversion, TO_BASE), ["8"], "the items of the target list")
    conversion.press("Очистить")
    expect(lambda: (_marked(conversion, FROM_BASE), _marked(conversion, TO_BASE)), ([], []),
           "the items of both lists after Очистить")

    extended = open_extended(program)
    extended.choose(INPUT_BASE, 10)
    extended.choose(RUNNING_BASE, 2)
    extended.press("Очистить")
    whole = extended.whole()
    expect(lambda: (_marked(whole, INPUT_BASE), _marked(whole, RUNNING_BASE)), ([], []),
           "the items of both lists of %s after Очистить" % EXTENDED)


def _tooltip(program):
    shown = [node.name for node in program.app.children()
             if node.role == TOOL_TIP and node.showing]
    return shown[0] if shown else None


def a_long_result_is_read_from_its_tooltip(program):
    conversion = program.window(SIMPLE).frame(CONVERSION)
    conversion.choose(FROM_BASE, 10)
    conversion.type_into(NUMBER, keys_for("2147483647,5"))
    conversion.choose(TO_BASE, 2)
    conversion.press("Перевести")
    whole = "1111111111111111111111111111111,100000000000"
    expect(lambda: conversion.text(CONVERTED), whole, "2147483647,5 written in base 2")
    result = conversion.box(CONVERTED)
    if result.enabled:
        raise Failure("the result box can be edited")
    program.keyboard.hover(*result.centre())
    expect(lambda: _tooltip(program), CONVERTED + "\n" + whole, "the tooltip of the result")


def _entry(key):
    with open(DESKTOP_ENTRY, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith(key + "="):
                return line.rstrip("\n").split("=", 1)[1]
    raise Failure("the desktop entry has no %s" % key)


def _icon_sizes(icon):
    """The sizes in a _NET_WM_ICON: width, height and the pixels of each image, one after another."""
    sizes = []
    while len(icon) >= 2:
        width, height = icon[0], icon[1]
        if width <= 0 or height <= 0 or len(icon) < 2 + width * height:
            raise Failure("a broken window icon: %dx%d in %d values" % (width, height, len(icon)))
        sizes.append((width, height))
        icon = icon[2 + width * height:]
    return sizes


def windows_carry_the_icon_and_class_of_their_menu_entry(program):
    wm_class = _entry("StartupWMClass")
    for show in (lambda: program.window(SIMPLE), lambda: open_extended(program)):
        window = show()
        x_window = window.x_window()
        classes = x_window.get_wm_class()
        if classes is None or classes[1] != wm_class:
            raise Failure("%s has the class %r; its menu entry expects %r"
                          % (window.title, classes, wm_class))
        icon = program.keyboard.window_property(x_window, "_NET_WM_ICON")
        if not icon or not _icon_sizes(icon):
            raise Failure("%s has no icon" % window.title)


SCENARIOS = [
    every_control_has_a_name_and_role_of_its_own,
    lists_mark_only_their_own_choice,
    a_long_result_is_read_from_its_tooltip,
    windows_carry_the_icon_and_class_of_their_menu_entry,
]
