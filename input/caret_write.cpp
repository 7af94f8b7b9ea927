// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/caret_write.h"

#include "engine/utf8_characters.h"

namespace Functions {

void WriteWithCaretAtEnd(Toolkit::TextBox& box, std::string text) {
  const std::size_t length = Utf8::CharacterCount(text);
  box.SetText(std::move(text));
  box.SetSelStart(length);
}

}  // namespace Functions
