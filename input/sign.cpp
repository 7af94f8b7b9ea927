// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/sign.h"

#include "input/box_limits.h"
#include "input/caret_write.h"

namespace Functions {

bool StartsWithSign(const std::string& text) { return !text.empty() && text.front() == '-'; }

void ToggleSign(Toolkit::TextBox& box) {
  const std::string& text = box.Text();
  if (StartsWithSign(text)) {
    WriteWithCaretAtEnd(box, text.substr(1));
  } else if (!IsFull(box)) {
    WriteWithCaretAtEnd(box, "-" + text);
  }
}

}  // namespace Functions
