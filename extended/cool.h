// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The extended window "Расширенный калькулятор": a keypad, an operation chain evaluated from
// left to right, and an equation line that shows the base of every number.
// An event travels: a keypad or operator button raises Click -> the Cool handler named after
// it -> Functions::NormalizeOperand, or Functions::Calculate, which reads these controls, and
// Functions::WriteRunningResult.

#include <string>

#include "toolkit/controls.h"
#include "toolkit/desktop.h"
#include "toolkit/form.h"
#include "toolkit/modes.h"

class Cool {
 public:
  Cool(Toolkit::Desktop& desktop, Toolkit::Modes& modes);
  Cool(const Cool&) = delete;
  Cool& operator=(const Cool&) = delete;

  Toolkit::Form& Window() { return window_; }

  // Event handlers, named after control and event.
  void Form_Load();
  void Form_Unload();
  void Command1_Click();   // "="
  void Command2_Click();   // "-"
  void Command4_Click();   // "+"
  void Command5_Click();   // "/"
  void Command6_Click();   // "*"
  void Command7_Click();   // "Очистить"
  void Command8_Click();   // "MS"
  void Command9_Click();   // "Закрыть"
  void Command18_Click();  // digit "0"
  // The other fifteen digit keys share one handler; the digit is fixed when the key is wired.
  void DigitKey_Click(char digit);
  void Command25_Click();  // "MC"
  void Command26_Click();  // "MR"
  void Command27_Click();  // "C"
  void Command28_Click();  // "CE"
  void Command29_Click();  // ","
  void Command30_Click();  // "+/-"
  void Combo3_Click();
  void Text3_KeyDown(Toolkit::KeyCode key);
  void Text3_Paste(const Toolkit::Paste& paste);
  void mnuSimple_Click();

  // The keypad's table: the digit key that appends the digit of this value (0..15).
  Toolkit::Button& DigitKey(int value);

  // Controls, by their designer names.
  Toolkit::Button Command30;
  Toolkit::Frame Frame1;
  Toolkit::TextBox Ans;  // the equation line
  Toolkit::Button Command28, Command24, Command23, Command22, Command21, Command9;
  Toolkit::Frame Frame2;
  Toolkit::Button Command29, Command27, Command26, Command25, Command20, Command19, Command18,
      Command17, Command16, Command15, Command14, Command13, Command12, Command11, Command10,
      Command3, Command1;
  Toolkit::ComboBox Combo3, Combo4;  // input base, result base
  Toolkit::TextBox Text3, Text4;     // operand, running result
  Toolkit::Button Command2, Command4, Command5, Command6, Command7, Command8;
  Toolkit::Label Label2, Label1, T, Label4, Label5, Label6;
  // Hidden state: accepted index of Combo3, comma state of Text3, base of the running result.
  Toolkit::Label lab, test, SS;

  Toolkit::MenuItem mnuview, mnuSimple, mnuWide, Help;

 private:
  void WireEvents();
  // Disables the sixteen digit keys, "," and "+/-", in the order of the digit values 1..9, 0, A..F.
  void DisableKeypad();
  // Enables the keypad for an accepted input base: the keys of digits below the base.
  void EnableKeypadFor(int base);
  // Tells screen readers what the input box holds once a keypad or editing key has acted, or
  // refused to: the key keeps the focus, so nothing else would say it.
  void AnnounceInput();
  // An operator button: records the operand, evaluates the pending operator, becomes pending.
  void RunOperator(char sign);
  // How an evaluation ended; only an evaluated one has a new running result to announce.
  enum class Outcome { kRefused, kDivisionFailed, kEvaluated };
  struct Evaluation {
    Outcome outcome;
    // What "=" appends once it has evaluated: the running result with the base it is written in,
    // the very text that the line's limit was judged with. Empty for an operator.
    std::string result;
  };
  // Counts an empty input box as 0, records it with the command's sign in the equation line and
  // evaluates. A failed division is told and the command goes on. Any other engine failure, or a
  // line that would grow past Toolkit::kMostLineCharacters with what the command appends, is
  // told before anything changes, and refuses the command.
  Evaluation Evaluate(char sign);

  Toolkit::Desktop& desktop_;
  Toolkit::Modes& modes_;
  Toolkit::Form window_;
};
