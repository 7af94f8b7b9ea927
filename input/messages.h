// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every message the system shows, with its title and style.

#include "toolkit/desktop.h"

namespace Messages {

using Toolkit::Message;

// A key typed into a number box whose base list has no base.
inline constexpr Message kChooseBaseBeforeTyping{"Перед началом работы выберите систему счисления!",
                                                 "Ошибка", Toolkit::kOkCancel};
// A base choice that the digits already typed do not fit.
inline constexpr Message kWrongBase{"Выбрана некорректная система счисления!", "Ошибка",
                                    Toolkit::kWarning};
// A command run while one of its base lists has no base.
inline constexpr Message kChooseBase{"Выберите систему счисления", "Ошибка", Toolkit::kOkOnly};
// The same, from the extended window's "=".
inline constexpr Message kChooseBaseWarning{"Выберите систему счисления", "Ошибка",
                                            Toolkit::kWarning};
// Any failure of a division.
inline constexpr Message kDivisionByZero{"Делить на ноль нельзя!", "Логическая ошибка",
                                         Toolkit::kOkOnly};
// "=" after the chain has ended.
inline constexpr Message kClearFirst{
    "Нажмите сначала кнопку 'Очистить' перед тем, как начать дальнейшие вычисления", "Ошибка",
    Toolkit::kInformation};
// An engine overflow outside a division, and a text longer than its box or the equation line holds.
inline constexpr Message kOutOfRange{"Число выходит за пределы допустимого диапазона!", "Ошибка",
                                     Toolkit::kWarning};
// "MR" whose read of the clipboard failed: its owner stopped answering or went away mid-read.
inline constexpr Message kClipboardNotRead{"Не удалось прочитать буфер обмена", "Ошибка",
                                           Toolkit::kWarning};
// Decimal text that cannot be read, outside a division.
inline constexpr Message kInvalidNumber{"Введено некорректное число!", "Ошибка", Toolkit::kWarning};

}  // namespace Messages
