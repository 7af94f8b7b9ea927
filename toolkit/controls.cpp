// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

namespace Toolkit {

// Holds the state of each control and passes it both ways between the logic and the toolkit. A
// setter stores the value first and then mirrors it to the peer, if one is attached; it works on a
// disabled or locked control too. The User* calls that check these states do so before they store
// anything or run a handler.
void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (peer_) peer_->ShowEnabled(enabled);
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  if (peer_) peer_->ShowVisible(visible);
}

void TextBox::SetText(std::string text) {
  text_ = std::move(text);
  if (peer_) peer_->ShowText(text_);
}

void TextBox::SetLocked(bool locked) {
  locked_ = locked;
  if (peer_) peer_->ShowLocked(locked);
}

void TextBox::SetSelStart(std::size_t characters) {
  selStart_ = characters;
  if (peer_) peer_->ShowCaret(characters);
}

void TextBox::UserKeyDown(KeyCode key) {
  keyCharacter_.clear();
  if (Enabled() && keyDown_) keyDown_(key);
  typed_.clear();
}

bool TextBox::UserEdited(std::string text, std::size_t caret) {
  if (!Enabled() || (locked_ && !FiltersKeys())) return false;
  text_ = std::move(text);
  selStart_ = caret;
  return true;
}

void TextBox::UserPaste(const Paste& paste) {
  if (Enabled() && paste_) paste_(paste);
}

void ComboBox::SetListIndex(int index) {
  // Setting the current index raises no Click. As the index is stored before Click runs, a handler
  // that sets the same index again returns here instead of recursing.
  if (index == listIndex_) return;
  listIndex_ = index;
  if (peer_) peer_->ShowListIndex(index);
  if (click_) click_();
}

const std::string& ComboBox::Text() const {
  // An index past the end counts as no choice: with three items, index 3 yields the caption. The
  // sign is tested before the cast, which would turn -1 into a huge number.
  const bool chosen = listIndex_ >= 0 && static_cast<std::size_t>(listIndex_) < items_.size();
  return chosen ? items_[static_cast<std::size_t>(listIndex_)] : caption_;
}

void ComboBox::SetText(std::string caption) {
  caption_ = std::move(caption);
  listIndex_ = -1;
  if (peer_) peer_->ShowText(caption_);
}

void ComboBox::UserChoose(int index) {
  if (!Enabled()) return;
  listIndex_ = index;
  if (peer_) peer_->ShowListIndex(index);
  if (click_) click_();
}

void Button::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (peer_) peer_->ShowText(caption_);
}

void Button::UserClick() {
  if (Enabled() && click_) click_();
}

void Label::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (peer_) peer_->ShowText(caption_);
}

void Frame::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (peer_) peer_->ShowText(caption_);
}

}  // namespace Toolkit
