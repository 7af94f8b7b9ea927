// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>

#include "engine/utf8_characters.h"
#include "extended/cool.h"
#include "input/announcements.h"
#include "input/base_lists.h"
#include "input/box_limits.h"
#include "input/messages.h"
#include "input/paste.h"
#include "input/recall.h"
#include "input/sign.h"

// None of these commands cleans the input box or checks it against the input base.

// A full input box takes no comma and no sign, without a word, as it takes no key that adds one;
// the sign still goes away.
void Cool::Command29_Click() {
  if (Text3.Text().find(',') == std::string::npos && !Functions::IsFull(Text3)) {
    Text3.SetText(Text3.Text() + ",");
  }
  AnnounceInput();
}

void Cool::Command30_Click() {
  Functions::ToggleSign(Text3);
  AnnounceInput();
}

// Removes the last character, a whole UTF-8 sequence of text recalled from the clipboard too.
void Cool::Command27_Click() {
  const std::string& text = Text3.Text();
  if (!text.empty()) {
    const std::size_t count = Functions::Utf8::CharacterCount(text);
    Text3.SetText(text.substr(0, Functions::Utf8::ByteOffsetOfCharacter(text, count - 1)));
  }
  AnnounceInput();
}

// A paste is not filtered; it goes in at its place as the box's rules take it.
void Cool::Text3_Paste(const Toolkit::Paste& paste) {
  Functions::PasteIntoNumberBox(desktop_, Text3, paste);
}

void Cool::Command28_Click() {
  Text3.SetText("");
  AnnounceInput();
}

// Back to the start of a new chain; SS, lab, test, Label1 and the clipboard stay.
void Cool::Command7_Click() {
  Text3.SetText("0");
  Text4.SetText("");
  Combo3.SetText(BaseLists::kSourceCaption);
  Combo4.SetText(BaseLists::kTargetCaption);
  T.SetCaption("");
  Ans.SetText("");
  for (Toolkit::Button* key : {&Command2, &Command4, &Command5, &Command6}) {
    key->SetEnabled(true);
  }
  DisableKeypad();
  Combo3.SetEnabled(true);
  Combo4.SetEnabled(true);
  desktop_.Announce(std::string(Announcements::kCleared));
}

// The memory is the clipboard's text: the running result as shown, in the result base.
void Cool::Command8_Click() {
  desktop_.ClipboardClear();
  desktop_.ClipboardSetText(Text4.Text());
  Label1.SetCaption(Text4.Text());
  desktop_.Announce(Announcements::Stored(Label1.Caption()));
}

// Any clipboard text goes in unchecked against the input base. A read that failed brought no
// text at all, so the box keeps what the user typed, and the user is told.
void Cool::Command26_Click() {
  const std::optional<std::string> text = desktop_.ClipboardGetText();
  if (!text) {
    desktop_.MessageBox(Messages::kClipboardNotRead);
    return;
  }
  Functions::RecallInto(desktop_, Text3, *text);
}

void Cool::Command25_Click() {
  desktop_.ClipboardClear();
  Label1.SetCaption("");
  desktop_.Announce(std::string(Announcements::kMemoryCleared));
}
