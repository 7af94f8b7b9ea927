// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text echoed to the terminal as coreutils quote a file name in a message: always quoted,
// so that it can be pasted back into a shell, and with every byte that is no printable UTF-8
// written as an escape, so that an argument cannot move the cursor or colour the terminal.

#include <string>
#include <string_view>

namespace CommandLine {

// 'foo', "it's", 'it'\''s $x', ''$'\377\033''[31mred'.
std::string ShellQuoted(std::string_view text);

}  // namespace CommandLine
