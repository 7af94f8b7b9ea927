// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/desktop_double.h"

#include <algorithm>

#include "engine/utf8_characters.h"

using Functions::Utf8::ByteOffsetOfCharacter;
using Functions::Utf8::CharacterCount;

// Stands in for a screen and a keyboard. Message boxes are recorded and return at once, after
// running an action queued for the time a box is open. Typing goes through the box's key handler
// first and then edits the text as a real box would.
void DesktopDouble::ShowMessageBox(const Toolkit::Message& message) {
  messages_.push_back(Shown(message));
  if (!whileOpen_) return;
  // The action is taken out before it runs, so a box that it opens itself does not deliver it
  // again.
  const std::function<void()> action = std::move(whileOpen_);
  whileOpen_ = nullptr;
  ++deliveredWhileOpen_;
  if (Deliver(action)) ++ranWhileOpen_;
}

std::vector<ShownMessage> DesktopDouble::TakeMessages() {
  std::vector<ShownMessage> taken;
  taken.swap(messages_);
  return taken;
}

namespace Key = Toolkit::Key;

void TypeKey(Toolkit::TextBox& box, Toolkit::KeyCode key, std::string_view character) {
  box.UserTypes(std::string(character));
  box.UserKeyDown(key);
  if (!box.KeyCharacter().empty()) character = box.KeyCharacter();
  if (box.Locked() || !box.Enabled()) return;
  std::string text = box.Text();
  std::size_t caret = std::min(box.SelStart(), CharacterCount(text));
  const std::size_t at = ByteOffsetOfCharacter(text, caret);
  if (key == Key::Backspace) {
    if (caret == 0) return;
    const std::size_t from = ByteOffsetOfCharacter(text, caret - 1);
    text.erase(from, at - from);
    --caret;
  } else if (key == Key::Delete) {
    text.erase(at, ByteOffsetOfCharacter(text, caret + 1) - at);
  } else if (!character.empty()) {
    text.insert(at, character);
    caret += CharacterCount(character);
  }
  box.UserEdited(std::move(text), caret);
}

namespace {

Toolkit::KeyCode KeyFor(char key) {
  if (key == ',') return Key::Comma;
  if (key == '-') return Key::Minus;
  if (key >= 'a' && key <= 'z') return Key::Letter(static_cast<char>(key - 'a' + 'A'));
  if (key >= 'A' && key <= 'Z') return Key::Letter(key);
  return Key::Digit(key - '0');
}

}  // namespace

void TypeKeys(Toolkit::TextBox& box, std::string_view keys) {
  for (char key : keys) TypeKey(box, KeyFor(key), std::string_view(&key, 1));
}
