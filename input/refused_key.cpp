// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/refused_key.h"

#include "input/announcements.h"

namespace Functions {
namespace {

namespace Key = Toolkit::Key;

bool HasComma(const Toolkit::TextBox& box) { return box.Text().find(',') != std::string::npos; }

bool HasSign(const Toolkit::TextBox& box) { return box.Text().starts_with('-'); }

bool Acted(const Toolkit::TextBox& box, Toolkit::KeyCode key, BeforeKey before) {
  if (!box.Locked()) return true;
  if (key == Key::Comma) return !before.comma && HasComma(box);
  if (key == Key::Minus || key == Key::KeypadMinus) return before.sign != HasSign(box);
  return false;
}

}  // namespace

BeforeKey Before(const Toolkit::TextBox& box) { return {HasComma(box), HasSign(box)}; }

void TellRefusedKey(Toolkit::Desktop& desktop, const Toolkit::TextBox& box, Toolkit::KeyCode key,
                    BeforeKey before) {
  if (box.Typed().empty() || Acted(box, key, before)) return;
  desktop.Announce(Announcements::RefusedKey(box.Typed()));
}

}  // namespace Functions
