# SPDX-License-Identifier: GPL-3.0-or-later
"""What the calculator shows and says, wherever it runs: the desktop suite and the page's suite
both read their expected texts from here, so that each text has one home. Plain Python: it
knows no toolkit, no accessibility bus and no browser."""

SIMPLE = "Обычный калькулятор"
EXTENDED = "Расширенный калькулятор"

# The simple window: its frames, and its boxes and lists by the names a screen reader reads.
CONVERSION = "Перевод числа из одной системы счисления в другую"
ARITHMETIC = "Числовой калькулятор для двух чисел в заданных системах счисления"
NUMBER = "Исходное число"
FROM_BASE = "Система счисления исходного числа"
TO_BASE = "Система счисления конечного числа"
CONVERTED = "Полученный в результате перевода результат"
A, A_BASE = "Первое исходное число", "Система счисления первого исходного числа"
B, B_BASE = "Второе исходное число", "Система счисления второго исходного числа"
RESULT = "Результат в заданной системе счисления:"
RESULT_BASE = "Система счисления  конечного результата"
SIGNS = ("+", "-", "*", "/")

# The extended window.
KEYPAD = "Числовой калькулятор"
INPUT = "Исходное число"
INPUT_BASE = "Система счисления исходного числа"
RUNNING = "Текущий результат"
RUNNING_BASE = "Система счисления  конечного результата"
EQUATION = "Строка уравнения"

# Message boxes: (title, prompt).
NO_BASE = ("Ошибка", "Выберите систему счисления")
WRONG_BASE = ("Ошибка", "Выбрана некорректная система счисления!")
DIVISION_BY_ZERO = ("Логическая ошибка", "Делить на ноль нельзя!")
TOO_LONG = ("Ошибка", "Число выходит за пределы допустимого диапазона!")
NOT_READ = ("Ошибка", "Не удалось прочитать буфер обмена")
CLEAR_FIRST = ("Ошибка",
               "Нажмите сначала кнопку 'Очистить' перед тем, как начать дальнейшие вычисления")

# What a screen reader is told of a refused typed key, and of the input box after a keypad key.
REFUSED_KEY = "Символ не принят: "
INPUT_HOLDS = "Исходное число: "

# The most characters a number box holds.
BOX_LIMIT = 65536

# Worked examples, each with its answer worked out by hand.
# 17,4 in base 8 is 15,5, written in base 2 with the fraction digits a result shows.
FRACTION = {"from": 8, "number": "17,4", "to": 2, "converted": "1111,100000000000"}
# The letter keys without Shift type capital digits: "ff,8" is FF,8, 255,5 in base 10.
LOWER_CASE = {"from": 16, "typed": "ff,8", "number": "FF,8", "to": 10,
              "converted": "255,500000000000"}
# The keys of A, of the Latin comma and of 1 type "A,1" on any layout; in base 16 it is 10,0625.
RUSSIAN_LAYOUT = {"from": 16, "number": "A,1", "to": 10, "converted": "10,062500000000"}
# 1E in base 16 is 30 and 17 in base 8 is 15; the results are written in base 2.
THREE_BASES = {"a": "1E", "a_base": 16, "b": "17", "b_base": 8, "result_base": 2,
               "results": (("+", "101101"), ("-", "1111"), ("*", "111000010"), ("/", "10"))}
# 1F is refused by base 10 once typed in base 16, and read in the base set back it is 31.
REFUSED_CHOICE = {"base": 16, "number": "1F", "refused": 10, "converted": "31"}
# A chain in base 10, its running result in base 2: 12 + 5, times 3.
CHAIN = {
    "input_base": 10, "running_base": 2,
    "after_plus": ("12[10]+", "1100"),
    "after_times": ("(12[10]+5[10])*", "10001"),
    "finished": ("(12[10]+5[10])*3[10]=110011[2]", "110011"),
}
# F in base 16 is 15 in base 10; "MS" stores the result, "MR" reads what another program put.
MEMORY = {"input_base": 16, "running_base": 10, "equation": "F[16]=15[10]", "stored": "15",
          "put": "1F"}

CLEAR = ("button", "Очистить", "Очистить содержимое")
STORE = ("button", "MS", "Скопировать результат в буфер обмена")
CLOSE = ("button", "Закрыть", "Завершить работу приложения")
SIGN = ("label", "Знак операции", "")


def _named_by_tooltip(role, tooltip):
    return (role, tooltip, tooltip)


def _in_frame(control, frame):
    """A control with a twin in the other frame of the simple window: its frame is told after its
    tooltip."""
    role, name, tooltip = control
    return (role, name, "%s. %s" % (tooltip, frame))


# (role, name, description) of every control a screen reader meets, by the frame that holds it;
# "" is the window itself. A description is the control's tooltip, or what tells twins apart. The
# roles are words that each suite maps to its own: "panel", "label", "text", "combo box", "button".
SIMPLE_CONTROLS = {
    "": [("panel", CONVERSION, ""), ("panel", ARITHMETIC, ""), CLOSE],
    CONVERSION: [
        ("label", "Исходное число в заданной системе счисления:", ""),
        ("label", "Результат в заданной системе счисления:", ""),
        _named_by_tooltip("text", NUMBER),
        _named_by_tooltip("combo box", FROM_BASE),
        _named_by_tooltip("text", CONVERTED),
        _named_by_tooltip("combo box", TO_BASE),
        ("button", "Перевести", "Перевести исходное число из данной системы счисления в другую"),
        ("button", "MR", "Скопировать результат из буфера обмена"),
        _in_frame(STORE, CONVERSION),
        _in_frame(CLEAR, CONVERSION),
    ],
    ARITHMETIC: [
        ("label", "Исходное число A  в заданной системе счисления::", ""),
        ("label", "Исходное число B  в заданной системе счисления::", ""),
        _named_by_tooltip("text", A),
        _named_by_tooltip("combo box", A_BASE),
        SIGN,
        _named_by_tooltip("text", B),
        _named_by_tooltip("combo box", B_BASE),
        ("label", RESULT, ""),
        ("text", RESULT, ""),
        _named_by_tooltip("combo box", RESULT_BASE),
        ("button", "+", "Сложить числа А и В"),
        ("button", "-", "Вычесть числа А и В"),
        ("button", "*", "Перемножить числа А и В"),
        ("button", "/", "Разделить числа А и В"),
        _in_frame(CLEAR, ARITHMETIC),
        _in_frame(STORE, ARITHMETIC),
    ],
}

EXTENDED_CONTROLS = {
    "": [("panel", KEYPAD, ""), ("panel", EQUATION, ""), CLOSE,
         ("button", "C", "Цифра 12"), ("button", "D", "Цифра 13"),
         ("button", "E", "Цифра 14"), ("button", "F", "Цифра 15"),
         ("button", "CE", "Очистить строку ввода"), ("button", "+/-", "Знак отрицания")],
    KEYPAD: [
        ("label", "Исходное число в системе счисления:", ""),
        ("label", "В какой системе счисления:", ""),
        ("label", "Буфер обмена:", ""),
        _named_by_tooltip("text", INPUT),
        _named_by_tooltip("combo box", INPUT_BASE),
        ("label", "Содержимое буфера обмена", ""),
        SIGN,
        ("label", "=", ""),
        ("text", RUNNING, ""),
        _named_by_tooltip("combo box", RUNNING_BASE),
        ("button", "+", "Знак сложения"),
        ("button", "-", "Знак вычитания"),
        ("button", "*", "Знак умножить"),
        ("button", "/", "Знак деления"),
        ("button", "=", "Вычислить результат"),
        ("button", "Удалить один символ", "Удалить один символ"),
        STORE,
        ("button", "MC", "Очистить буфер обмена"),
        ("button", "MR", "Скопировать из буфера обмена"),
        CLEAR,
        ("button", ",", "Запятая, отделяющая целую часть от дробной"),
    ] + [("button", digit, "Цифра %d" % int(digit, 16)) for digit in "0123456789AB"],
    EQUATION: [("text", EQUATION, "")],
}


def with_roles(controls, roles):
    """The table with each role word replaced by roles[word]."""
    return {frame: [(roles[role], name, description) for role, name, description in rows]
            for frame, rows in controls.items()}
