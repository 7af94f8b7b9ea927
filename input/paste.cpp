// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/paste.h"

#include <algorithm>
#include <string>

#include "engine/utf8_characters.h"
#include "input/box_limits.h"
#include "input/messages.h"
#include "input/visible_text.h"
#include "toolkit/text_limit.h"

namespace Functions {

void PasteIntoNumberBox(Toolkit::Desktop& desktop, Toolkit::TextBox& box,
                        const Toolkit::Paste& paste) {
  const std::string& text = box.Text();
  const std::size_t to = std::min(paste.to, Utf8::CharacterCount(text));
  const std::size_t from = std::min(paste.from, to);
  const std::size_t fromByte = Utf8::ByteOffsetOfCharacter(text, from);
  const std::size_t toByte = Utf8::ByteOffsetOfCharacter(text, to);
  const std::string pasted = VisibleText(paste.text, Toolkit::kMostBoxCharacters);
  std::string pastedIn;
  pastedIn.reserve(text.size() - (toByte - fromByte) + pasted.size());
  pastedIn.append(text, 0, fromByte).append(pasted).append(text, toByte);
  if (!FitsNumberBox(pastedIn)) {
    if (!paste.dropped) desktop.MessageBox(Messages::kOutOfRange);
    return;
  }
  box.SetText(std::move(pastedIn));
  box.SetSelStart(from + Utf8::CharacterCount(pasted));
}

}  // namespace Functions
