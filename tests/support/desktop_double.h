// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The in-memory toolkit that the logic tests run on: it records every message box and every
// announcement, holds a clipboard, and types keys into a box the way a real text box lets an
// unlocked key act.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/shown_message.h"
#include "toolkit/controls.h"
#include "toolkit/desktop.h"

class DesktopDouble : public Toolkit::Desktop {
 public:
  void ClipboardClear() override {
    clipboard_.clear();
    unreadable_ = false;
  }
  void ClipboardSetText(const std::string& text) override {
    clipboard_ = text;
    unreadable_ = false;
  }
  std::optional<std::string> ClipboardGetText() override {
    if (unreadable_) return std::nullopt;
    return clipboard_;
  }
  void Announce(const std::string& text) override { announced_.push_back(text); }
  void EndProgram() override { ended_ = true; }
  bool Ended() const override { return ended_; }

  // What another program put on the clipboard.
  void PutOnClipboard(std::string text) {
    clipboard_ = std::move(text);
    unreadable_ = false;
  }
  // Another program announces a text on the clipboard and never gives it: every read fails.
  void PutUnreadableOnClipboard() { unreadable_ = true; }
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  // The messages shown so far, forgotten afterwards.
  std::vector<ShownMessage> TakeMessages();
  // What was announced to screen readers so far, in order.
  const std::vector<std::string>& Announced() const { return announced_; }

  // A user action, passed on the way every toolkit passes it; returns whether it ran.
  bool Deliver(const std::function<void()>& action) const { return PassUserAction(action); }
  // The next message box, while it is open, has `action` delivered as a user action of its own,
  // as when the user reaches a window while the box waits; nullptr takes it back.
  void DeliverWhileNextBoxIsOpen(std::function<void()> action) { whileOpen_ = std::move(action); }
  // How many actions were delivered while a box was open, and how many of them ran.
  int DeliveredWhileOpen() const { return deliveredWhileOpen_; }
  int RanWhileOpen() const { return ranWhileOpen_; }

 protected:
  void ShowMessageBox(const Toolkit::Message& message) override;

 private:
  std::vector<ShownMessage> messages_;
  std::vector<std::string> announced_;
  std::function<void()> whileOpen_;
  int deliveredWhileOpen_ = 0;
  int ranWhileOpen_ = 0;
  std::string clipboard_;
  bool unreadable_ = false;
  bool ended_ = false;
};

// Presses a key in a box: KeyDown runs first, then, if the box is unlocked, the key acts on the
// text at the caret. `character` is what the keyboard gives for the key (empty for Backspace,
// Delete and keys that type nothing); the key types the box's key character instead where the
// handler set one.
void TypeKey(Toolkit::TextBox& box, Toolkit::KeyCode key, std::string_view character = {});

// Types a string of keys, each giving its own character: digits, letters (a lower-case one is
// its letter key without Shift), ',' (the comma key), '-' (the minus key).
void TypeKeys(Toolkit::TextBox& box, std::string_view keys);
