// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The peers of the text boxes: a one-line <input>, or a <textarea> for the equation line.

#include "toolkit/controls.h"
#include "web/control_peers.h"

namespace WebToolkit {

// A one-line box. A box with a key filter (a number box) takes text only through its keys and
// the paste road: a key is judged by the logic before it acts, a key without a physical code (a
// phone's keyboard) by the character it inserts, text that arrives whole is a paste, and no
// composition of an input method stays in it.
class LineBoxPeer : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void ShowText(const std::string& text) override;
  void ShowEnabled(bool enabled) override;
  void ShowLocked(bool locked) override;
  void ShowCaret(std::size_t characters) override;
  bool OnEvent(const val& event) override;

 protected:
  val Create() override;

 private:
  Toolkit::TextBox& Box() const;
  bool KeyDown(const val& event);
  bool BeforeInput(const val& event);
  void Input(const val& event);
  // The key goes to the box's key-down through the gate; whether it ran.
  bool JudgeKey(Toolkit::KeyCode key, const std::string& typed);
  // After a judged key of a phone or an input method: types its character, or the key character
  // that the key-down chose, unless the box is locked now. Whether it typed.
  bool TypeJudged(const std::string& typed);
  // Types over the selection, as an edit of the user.
  void TypeCharacter(const std::string& character);
  void Paste(const std::string& text, bool dropped);
  void CaretMoved();
  void ShowLogicText();
  // A physical key has been judged and may act on the text.
  bool keyJudged_ = false;
};

// The equation line: several lines, wrapped anywhere.
class MultiLinePeer : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void ShowText(const std::string& text) override;
  void ShowEnabled(bool enabled) override;
  void ShowLocked(bool locked) override;
  void ShowCaret(std::size_t characters) override;
  bool OnEvent(const val& event) override;

 protected:
  val Create() override;

 private:
  Toolkit::TextBox& Box() const;
};

}  // namespace WebToolkit
