// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls of a window as the logic sees them: named properties and events.
// The rules that every toolkit must keep live here once; a toolkit only mirrors the state
// through a ControlPeer and reports the user's actions through the User* calls.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/key_codes.h"

namespace Toolkit {

// The toolkit's side of one control: shows what the logic sets. Every call has a default that
// does nothing, so a peer overrides only what its widget can show.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void ShowText(const std::string& /*text*/) {}
  virtual void ShowEnabled(bool /*enabled*/) {}
  virtual void ShowVisible(bool /*visible*/) {}
  virtual void ShowLocked(bool /*locked*/) {}
  virtual void ShowCaret(std::size_t /*characters*/) {}
  virtual void ShowListIndex(int /*index*/) {}
};

class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // The toolkit attaches one peer per control; nullptr detaches it.
  void Attach(ControlPeer* peer) { peer_ = peer; }

 protected:
  ControlPeer* peer_ = nullptr;

 private:
  bool enabled_ = true;
  bool visible_ = true;
};

// Text that the user puts into a box in place of the characters from `from` to `to` (counted
// from 0; equal for an insert): a paste by the keys, the menu or the mouse, a drop, or a screen
// reader's edit, which pastes its text, or nothing to delete.
struct Paste {
  std::string text;
  std::size_t from = 0;
  std::size_t to = 0;
  bool dropped = false;  // dragged in with the mouse
};

class TextBox : public Control {
 public:
  // A key-down carries the key code alone: no rule of the number boxes reads Shift, Ctrl or Alt.
  using KeyDownHandler = std::function<void(KeyCode key)>;
  using PasteHandler = std::function<void(const Paste& paste)>;

  const std::string& Text() const { return text_; }
  // Replaces the whole text and raises no event.
  void SetText(std::string text);
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  // The caret, in characters from the start of the text.
  std::size_t SelStart() const { return selStart_; }
  void SetSelStart(std::size_t characters);

  void OnKeyDown(KeyDownHandler handler) { keyDown_ = std::move(handler); }
  // A box whose keys pass a KeyDown handler takes typed text only through it: no input method
  // or compose sequence writes into it.
  bool FiltersKeys() const { return static_cast<bool>(keyDown_); }
  // The box's answer to a paste, which writes the box itself; a box without one takes none.
  void OnPaste(PasteHandler handler) { paste_ = std::move(handler); }
  // Set by a KeyDown handler: what the key types, if it acts, in place of the character the
  // keyboard gives for it. Every key-down starts with none (empty).
  void SetKeyCharacter(std::string character) { keyCharacter_ = std::move(character); }
  const std::string& KeyCharacter() const { return keyCharacter_; }
  // What the keyboard types for the key of the coming key-down, as the user pressed it: empty for
  // a key that types no character (an editing or moving key, a chord with Ctrl or Alt). The
  // toolkit tells it before the key-down, which forgets it once it has run.
  void UserTypes(std::string character) { typed_ = std::move(character); }
  const std::string& Typed() const { return typed_; }

  // A key pressed in the box, before it acts on the text; the toolkit then lets it type or delete
  // only when the box is not locked, typing the key character where the handler set one (a
  // locked key may still move the caret). A disabled box raises nothing.
  void UserKeyDown(KeyCode key);
  // The text after the user edited the box; raises no event. A disabled box keeps its text, and
  // so does a locked box without a KeyDown handler, such as the equation line. The lock of a box
  // whose keys pass its KeyDown handler holds the key that set it and nothing after: the toolkit
  // keeps that key off the text, and an edit that no key made (the menu's Delete) is taken.
  // Returns whether the box took the edit.
  bool UserEdited(std::string text, std::size_t caret);
  // A paste by the user: a disabled box refuses it, any other box hands it to its paste handler,
  // whatever key came before; a lock holds keys only.
  void UserPaste(const Paste& paste);
  // The user moved the caret without changing the text.
  void UserMovedCaret(std::size_t caret) { selStart_ = caret; }

 private:
  std::string text_;
  bool locked_ = false;
  std::size_t selStart_ = 0;
  std::string keyCharacter_;
  std::string typed_;
  KeyDownHandler keyDown_;
  PasteHandler paste_;
};

class ComboBox : public Control {
 public:
  using ClickHandler = std::function<void()>;

  void SetItems(std::vector<std::string> items) { items_ = std::move(items); }
  const std::vector<std::string>& Items() const { return items_; }
  int ListIndex() const { return listIndex_; }
  // A set that changes the index raises Click at once, nested in the caller.
  void SetListIndex(int index);
  // What the list's box shows: the chosen item, or the caption set while none is chosen.
  const std::string& Text() const;
  // Shows a caption that is no item: the list loses its choice, with no event.
  void SetText(std::string caption);

  void OnClick(ClickHandler handler) { click_ = std::move(handler); }
  // The user chose an item (also the one already chosen); raises Click.
  void UserChoose(int index);

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
  std::string caption_;
  ClickHandler click_;
};

class Button : public Control {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
  // A click by the user; a disabled button raises nothing.
  void UserClick();

 private:
  std::string caption_;
  std::function<void()> click_;
};

class Label : public Control {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 private:
  std::string caption_;
};

class Frame : public Control {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 private:
  std::string caption_;
};

// A menu entry; a top-level entry without items can still be clicked.
class MenuItem : public Button {};

}  // namespace Toolkit
