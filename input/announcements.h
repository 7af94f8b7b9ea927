// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader hears when a command has written a result: the name the result box is
// known by and its new text, "Текущий результат: 1100". A text too long to listen to is told by
// its length and its first and last characters instead, an empty one as "пусто". A key that a
// number box refuses is told with the character it types.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace Announcements {

// Longer texts are told by their length and their ends.
inline constexpr std::size_t kLongestSpoken = 200;
// How many characters of each end of a long text are told.
inline constexpr std::size_t kEndCharacters = 10;

// The boxes of window, in order, each by its name and its text.
std::string Results(const Toolkit::Form& window,
                    std::initializer_list<const Toolkit::TextBox*> boxes);

// A text as it is told: whole, "пусто" when empty, or beyond kLongestSpoken characters
// "1030 символов, начало 1010101010, конец 0000000000".
std::string Told(std::string_view text);

// A key that a number box refused, by the character it types: "Символ не принят: 2".
std::string RefusedKey(std::string_view typed);

// "MS": what the memory now holds, "В памяти: 1F".
std::string Stored(std::string_view text);
// "MR": what went into the box, "Введено из памяти: 1F".
std::string Recalled(std::string_view text);
// "MC".
inline constexpr std::string_view kMemoryCleared = "Память очищена";
// "Очистить".
inline constexpr std::string_view kCleared = "Очищено";

}  // namespace Announcements
