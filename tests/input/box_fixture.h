// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A number box with its base list and comma label on the test double, its key-down wired to
// one of the two procedures of the input discipline.

#include <string>

#include "input/base_lists.h"
#include "input/key_filter.h"
#include "tests/support/desktop_double.h"

enum class BoxKind { Simple, Operand };

struct NumberBoxFixture {
  explicit NumberBoxFixture(BoxKind kind) {
    list.SetItems(BaseLists::Items());
    box.SetText("0");
    comma.SetCaption("0");
    box.SetLocked(kind == BoxKind::Operand);
    box.OnKeyDown([this, kind](Toolkit::KeyCode key) {
      if (kind == BoxKind::Simple)
        Functions::SimpleBoxKeyDown(desktop, number, key);
      else
        Functions::OperandBoxKeyDown(desktop, number, key);
    });
  }

  void Choose(int base) { list.SetListIndex(BaseLists::IndexOf(base)); }
  void Set(std::string text, std::size_t caret) {
    box.SetText(std::move(text));
    box.SetSelStart(caret);
  }

  DesktopDouble desktop;
  Toolkit::TextBox box;
  Toolkit::ComboBox list;
  Toolkit::Label comma;
  Functions::NumberBox number{box, list, comma};
};
