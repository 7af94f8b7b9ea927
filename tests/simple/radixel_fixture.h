// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The simple window on the test double, with a Modes double that counts the switches.

#include <string_view>

#include "input/base_lists.h"
#include "simple/radixel.h"
#include "tests/support/desktop_double.h"

class ModesDouble : public Toolkit::Modes {
 public:
  void SwitchToExtended() override { ++toExtended; }
  void SwitchToSimple() override { ++toSimple; }
  int toExtended = 0;
  int toSimple = 0;
};

class RadixelFixture {
 protected:
  RadixelFixture() { window.Window().Show(); }

  // The user chooses a base in a list.
  static void Choose(Toolkit::ComboBox& list, int base) {
    list.UserChoose(BaseLists::IndexOf(base));
  }
  // Fills a number box through its keys: the text is typed after the starting "0" goes.
  static void Type(Toolkit::TextBox& box, std::string_view keys) { TypeKeys(box, keys); }

  // Number A and number B with their bases, and the base of the result.
  void Operands(std::string_view a, int baseA, std::string_view b, int baseB, int result) {
    Choose(window.Combo3, baseA);
    Choose(window.Combo5, baseB);
    Choose(window.Combo4, result);
    Type(window.Text3, a);
    Type(window.Text5, b);
  }

  DesktopDouble desktop;
  ModesDouble modes;
  Radixel window{desktop, modes};
};
