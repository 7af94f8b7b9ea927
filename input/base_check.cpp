// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/base_check.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/number_rules.h"
#include "input/base_lists.h"
#include "input/messages.h"

namespace Functions {
namespace {

int IndexFromCaption(const std::string& caption) {
  int index = 0;
  std::from_chars(caption.data(), caption.data() + caption.size(), index);
  return index;
}

}  // namespace

bool FitsBase(std::string_view text, int base) {
  // Only the ASCII digits and letters A-F and a-f have a value above 0, so the bytes of a longer
  // character, all 0x80 or more, never make a base unfit.
  return std::all_of(text.begin(), text.end(), [base](char byte) {
    return DigitValue(static_cast<unsigned char>(byte)) < base;
  });
}

bool CheckBaseChoice(Toolkit::Desktop& desktop, Toolkit::ComboBox& list,
                     const Toolkit::TextBox& box, Toolkit::Label& acceptedIndex) {
  const int chosen = list.ListIndex();
  if (FitsBase(box.Text(), BaseLists::BaseAt(chosen))) {
    acceptedIndex.SetCaption(std::to_string(chosen));
    return true;
  }
  desktop.MessageBox(Messages::kWrongBase);
  // Setting the list back raises its Click again, which checks the restored base, nested.
  const int accepted = IndexFromCaption(acceptedIndex.Caption());
  if (list.ListIndex() != accepted) list.SetListIndex(accepted);
  return false;
}

}  // namespace Functions
