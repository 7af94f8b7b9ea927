// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "input/announcements.h"
#include "input/base_lists.h"
#include "input/recall.h"
#include "simple/radixel.h"

// The clears give a frame its start-up look; the hidden labels and the memory stay as they are.

void Radixel::Command3_Click() {
  Text1.SetText("0");
  Text2.SetText("");
  Combo1.SetText(BaseLists::kSourceCaption);
  Combo2.SetText(BaseLists::kTargetCaption);
  desktop_.Announce(std::string(Announcements::kCleared));
}

void Radixel::Command7_Click() {
  Text3.SetText("0");
  Text4.SetText("");
  Text5.SetText("0");
  Combo3.SetText(BaseLists::kSourceCaption);
  Combo4.SetText(BaseLists::kTargetCaption);
  Combo5.SetText(BaseLists::kSourceCaption);
  Label8.SetCaption("");
  desktop_.Announce(std::string(Announcements::kCleared));
}

// "MS" of either frame: the result goes on the clipboard and into the shared memory m1.
void Radixel::StoreResult(const Toolkit::TextBox& result) {
  desktop_.ClipboardClear();
  desktop_.ClipboardSetText(result.Text());
  m1.SetText(result.Text());
  desktop_.Announce(Announcements::Stored(m1.Text()));
}

void Radixel::Command10_Click() { StoreResult(Text2); }

void Radixel::Command8_Click() { StoreResult(Text4); }

// "MR" reads the memory, never the clipboard, and puts it into Text1 unchecked.
void Radixel::Command11_Click() { Functions::RecallInto(desktop_, Text1, m1.Text()); }
