// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/recall.h"

#include <string>

#include "input/announcements.h"
#include "input/box_limits.h"
#include "input/messages.h"
#include "input/visible_text.h"
#include "toolkit/text_limit.h"

namespace Functions {

void RecallInto(Toolkit::Desktop& desktop, Toolkit::TextBox& box, std::string_view recalled) {
  // Past the box's limit the rest of a huge clipboard text need not be read: it is refused anyway.
  std::string visible = VisibleText(recalled, Toolkit::kMostBoxCharacters);
  if (!FitsNumberBox(visible)) {
    desktop.MessageBox(Messages::kOutOfRange);
    return;
  }
  box.SetText(std::move(visible));
  desktop.Announce(Announcements::Recalled(box.Text()));
}

}  // namespace Functions
