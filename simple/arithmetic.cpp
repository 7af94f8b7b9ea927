// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <optional>
#include <string>

#include "engine/failures.h"
#include "engine/radix.h"
#include "input/announcements.h"
#include "input/base_lists.h"
#include "input/failure_message.h"
#include "input/messages.h"
#include "simple/radixel.h"

namespace {

// The two numbers of the frame, read in their own bases, and the base of the result.
struct Operands {
  double a = 0;
  double b = 0;
  int resultBase = 2;
};

// Reads Combo3, Combo4 and Combo5 before testing any of them, then A and B; a missing base or a
// number the engine cannot read ends the command with its message.
std::optional<Operands> ReadOperands(Toolkit::Desktop& desktop, const Radixel& window) {
  const int baseA = window.Combo3.ListIndex();
  const int result = window.Combo4.ListIndex();
  const int baseB = window.Combo5.ListIndex();
  if (baseA == -1 || result == -1 || baseB == -1) {
    desktop.MessageBox(Messages::kChooseBase);
    return std::nullopt;
  }
  try {
    const double a = Functions::ToDecimal(window.Text3.Text(), BaseLists::BaseAt(baseA));
    const double b = Functions::ToDecimal(window.Text5.Text(), BaseLists::BaseAt(baseB));
    return Operands{a, b, BaseLists::BaseAt(result)};
  } catch (const Functions::EngineFailure& failure) {
    desktop.MessageBox(Messages::ForFailure(failure));
    return std::nullopt;
  }
}

// Five digits after the point; the default rounding mode sends a halfway value to the even
// neighbour. The halfway test is made on the quotient scaled by 100000 as a double.
double RoundToFiveDecimals(double value) { return std::nearbyint(value * 1e5) / 1e5; }

// The division trap: a zero divisor, a quotient beyond a double's range or a quotient the engine
// cannot write all give no text.
std::optional<std::string> Quotient(const Operands& operands) {
  if (operands.b == 0) return std::nullopt;
  const double quotient = operands.a / operands.b;
  if (!std::isfinite(quotient)) return std::nullopt;
  try {
    return Functions::FromDecimal(RoundToFiveDecimals(quotient), operands.resultBase);
  } catch (const Functions::EngineFailure&) {
    return std::nullopt;
  }
}

// Writes the result with `write`; Text4 and Label8 change only once the text is complete.
template <typename Write>
void Compute(Toolkit::Desktop& desktop, Radixel& window, const char* sign, Write write) {
  const std::optional<Operands> operands = ReadOperands(desktop, window);
  if (!operands) return;
  std::string text;
  try {
    text = write(*operands);
  } catch (const Functions::EngineFailure& failure) {
    desktop.MessageBox(Messages::ForFailure(failure));
    return;
  }
  window.Text4.SetText(std::move(text));
  window.Label8.SetCaption(sign);
  desktop.Announce(Announcements::Results(window.Window(), {&window.Text4}));
}

}  // namespace

void Radixel::Command4_Click() {
  Compute(desktop_, *this, "+", [](const Operands& operands) {
    return Functions::FromDecimal(operands.a + operands.b, operands.resultBase);
  });
}

void Radixel::Command2_Click() {
  Compute(desktop_, *this, "-", [](const Operands& operands) {
    return Functions::FromDecimal(operands.a - operands.b, operands.resultBase);
  });
}

void Radixel::Command6_Click() {
  Compute(desktop_, *this, "*", [](const Operands& operands) {
    return Functions::FromDecimal(operands.a * operands.b, operands.resultBase);
  });
}

void Radixel::Command5_Click() {
  const std::optional<Operands> operands = ReadOperands(desktop_, *this);
  if (!operands) return;
  const std::optional<std::string> text = Quotient(*operands);
  if (!text) {
    desktop_.MessageBox(Messages::kDivisionByZero);
    return;
  }
  Text4.SetText(*text);
  Label8.SetCaption("/");
  desktop_.Announce(Announcements::Results(window_, {&Text4}));
}
