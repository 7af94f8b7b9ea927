// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>
#include <utility>

#include "engine/failures.h"
#include "extended/calculate.h"
#include "extended/cool.h"
#include "input/announcements.h"
#include "input/base_lists.h"
#include "input/box_limits.h"
#include "input/failure_message.h"
#include "input/messages.h"

namespace {

// A number in the equation line: its text with its base in square brackets, 12[10].
std::string WithBase(const std::string& number, const std::string& base) {
  return number + "[" + base + "]";
}

// The equation line after a command: an operand is written o[b], or (o[b]) when negative;
// "+", "-" and "=" append it with their sign, "*" and "/" wrap the whole line with it in one
// more pair of parentheses, also when the line was empty.
std::string EquationLine(const std::string& line, const std::string& operand, int base, char sign) {
  std::string piece = WithBase(operand, std::to_string(base));
  if (operand.starts_with('-')) piece = "(" + piece + ")";
  if (sign == '*' || sign == '/') return "(" + line + piece + ")" + sign;
  return line + piece + sign;
}

bool BothBasesChosen(const Cool& cool) {
  return cool.Combo3.ListIndex() >= 0 && cool.Combo4.ListIndex() >= 0;
}

}  // namespace

Cool::Evaluation Cool::Evaluate(char sign) {
  const std::string operand = Text3.Text().empty() ? "0" : Text3.Text();
  // Everything is worked out before a control changes: the user mends the operand and presses
  // again, so nothing of a refused command may stay.
  std::optional<std::string> running;  // none when the division fails
  try {
    running = Functions::Calculate(*this, operand);
  } catch (const Functions::DivisionFailure&) {
  } catch (const Functions::EngineFailure& failure) {
    desktop_.MessageBox(Messages::ForFailure(failure));
    return {Outcome::kRefused, ""};
  }
  const std::string line =
      EquationLine(Ans.Text(), operand, BaseLists::BaseAt(Combo3.ListIndex()), sign);
  // "=" goes on to append the running result with the base it is written in, both of which a
  // failed division leaves as they were; the line has to hold that too.
  std::string result;
  if (sign == '=') {
    result = running ? WithBase(*running, std::to_string(BaseLists::BaseAt(Combo4.ListIndex())))
                     : WithBase(Text4.Text(), SS.Caption());
  }
  if (!Functions::FitsEquationLine(line + result)) {
    desktop_.MessageBox(Messages::kOutOfRange);
    return {Outcome::kRefused, ""};
  }
  if (Text3.Text().empty()) Text3.SetText("0");
  Ans.SetText(line);
  if (running) {
    Functions::WriteRunningResult(*this, std::move(*running));
  } else {
    // The division trap ends only the evaluation: the command carries on with the running result
    // as it was, and the line keeps what the command added.
    desktop_.MessageBox(Messages::kDivisionByZero);
    return {Outcome::kDivisionFailed, std::move(result)};
  }
  return {Outcome::kEvaluated, std::move(result)};
}

void Cool::RunOperator(char sign) {
  if (!BothBasesChosen(*this)) {
    desktop_.MessageBox(Messages::kChooseBase);
    return;
  }
  const Outcome outcome = Evaluate(sign).outcome;
  if (outcome == Outcome::kRefused) return;
  T.SetCaption(std::string(1, sign));
  // A failed division has told its message, and the running result is as it was.
  if (outcome == Outcome::kEvaluated) {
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
  if (evaluation.outcome == Outcome::kRefused) return;
  T.SetCaption("");
  Text3.SetText("");
  Ans.SetText(Ans.Text() + evaluation.result);
  for (Toolkit::Button* key : {&Command2, &Command4, &Command5, &Command6}) {
    key->SetEnabled(false);
  }
  DisableKeypad();
  Combo3.SetEnabled(false);
  Combo4.SetEnabled(false);
  if (evaluation.outcome == Outcome::kEvaluated) {
    desktop_.Announce(Announcements::Results(window_, {&Text4, &Ans}));
  }
}
