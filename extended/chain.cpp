// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "engine/failures.h"
#include "extended/calculate.h"
#include "extended/cool.h"
#include "input/announcements.h"
#include "input/base_lists.h"
#include "input/failure_message.h"
#include "input/messages.h"

namespace {

// The equation line after a command: an operand is written o[b], or (o[b]) when negative;
// "+", "-" and "=" append it with their sign, "*" and "/" wrap the whole line with it in one
// more pair of parentheses, also when the line was empty.
std::string EquationLine(const std::string& line, const std::string& operand, int base, char sign) {
  std::string piece = operand + "[" + std::to_string(base) + "]";
  if (operand.starts_with('-')) piece = "(" + piece + ")";
  if (sign == '*' || sign == '/') return "(" + line + piece + ")" + sign;
  return line + piece + sign;
}

bool BothBasesChosen(const Cool& cool) {
  return cool.Combo3.ListIndex() >= 0 && cool.Combo4.ListIndex() >= 0;
}

}  // namespace

Cool::Evaluation Cool::Evaluate(char sign) {
  const std::string operandBefore = Text3.Text();
  const std::string lineBefore = Ans.Text();
  if (operandBefore.empty()) Text3.SetText("0");
  Ans.SetText(EquationLine(lineBefore, Text3.Text(), BaseLists::BaseAt(Combo3.ListIndex()), sign));
  try {
    Functions::Calculate(*this);
  } catch (const Functions::DivisionFailure&) {
    // The division trap ends only the evaluation: the command carries on with the running result
    // as it was, and the line keeps what the command added.
    desktop_.MessageBox(Messages::kDivisionByZero);
    return Evaluation::kDivisionFailed;
  } catch (const Functions::EngineFailure& failure) {
    // The user mends the operand and presses again, so nothing of this command may stay.
    Text3.SetText(operandBefore);
    Ans.SetText(lineBefore);
    desktop_.MessageBox(Messages::ForFailure(failure));
    return Evaluation::kRefused;
  }
  return Evaluation::kEvaluated;
}

void Cool::RunOperator(char sign) {
  if (!BothBasesChosen(*this)) {
    desktop_.MessageBox(Messages::kChooseBase);
    return;
  }
  const Evaluation evaluation = Evaluate(sign);
  if (evaluation == Evaluation::kRefused) return;
  T.SetCaption(std::string(1, sign));
  // A failed division has told its message, and the running result is as it was.
  if (evaluation == Evaluation::kEvaluated) {
    desktop_.Announce(Announcements::Results(window_, {&Text4}));
  }
}

void Cool::Command4_Click() { RunOperator('+'); }

void Cool::Command2_Click() { RunOperator('-'); }

void Cool::Command6_Click() { RunOperator('*'); }

void Cool::Command5_Click() { RunOperator('/'); }

void Cool::Command1_Click() {
  // "-" is disabled exactly while the chain stands finished.
  if (!Command2.Enabled()) {
    desktop_.MessageBox(Messages::kClearFirst);
    return;
  }
  if (!BothBasesChosen(*this)) {
    desktop_.MessageBox(Messages::kChooseBaseWarning);
    return;
  }
  const Evaluation evaluation = Evaluate('=');
  if (evaluation == Evaluation::kRefused) return;
  T.SetCaption("");
  Text3.SetText("");
  Ans.SetText(Ans.Text() + Text4.Text() + "[" +
              std::to_string(BaseLists::BaseAt(Combo4.ListIndex())) + "]");
  for (Toolkit::Button* key : {&Command2, &Command4, &Command5, &Command6}) {
    key->SetEnabled(false);
  }
  DisableKeypad();
  Combo3.SetEnabled(false);
  Combo4.SetEnabled(false);
  if (evaluation == Evaluation::kEvaluated) {
    desktop_.Announce(Announcements::Results(window_, {&Text4, &Ans}));
  }
}
