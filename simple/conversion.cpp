// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "engine/failures.h"
#include "engine/radix.h"
#include "input/announcements.h"
#include "input/base_lists.h"
#include "input/failure_message.h"
#include "input/messages.h"
#include "simple/radixel.h"

// "Перевести": the number of Text1 read in the base of Combo1, written in the base of Combo2.
void Radixel::Command1_Click() {
  const int source = Combo1.ListIndex();
  const int target = Combo2.ListIndex();
  if (source == -1 || target == -1) {
    desktop_.MessageBox(Messages::kChooseBase);
    return;
  }
  std::string converted;
  try {
    converted = Functions::FromDecimal(
        Functions::ToDecimal(Text1.Text(), BaseLists::BaseAt(source)), BaseLists::BaseAt(target));
  } catch (const Functions::EngineFailure& failure) {
    desktop_.MessageBox(Messages::ForFailure(failure));
    return;
  }
  Text2.SetText(std::move(converted));
  desktop_.Announce(Announcements::Results(window_, {&Text2}));
}
