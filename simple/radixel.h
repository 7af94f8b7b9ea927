// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The simple window "Обычный калькулятор": a conversion frame and a two-number frame.
// An event travels: a control raises Click or KeyDown -> the Radixel handler named after it ->
// Functions::ToDecimal / FromDecimal, or the input discipline of the number boxes.

#include "toolkit/controls.h"
#include "toolkit/desktop.h"
#include "toolkit/form.h"
#include "toolkit/modes.h"

class Radixel {
 public:
  Radixel(Toolkit::Desktop& desktop, Toolkit::Modes& modes);
  Radixel(const Radixel&) = delete;
  Radixel& operator=(const Radixel&) = delete;

  Toolkit::Form& Window() { return window_; }

  // Event handlers, named after control and event.
  void Command1_Click();   // "Перевести"
  void Command2_Click();   // "-"
  void Command3_Click();   // "Очистить" of the conversion frame
  void Command4_Click();   // "+"
  void Command5_Click();   // "/"
  void Command6_Click();   // "*"
  void Command7_Click();   // "Очистить" of the two-number frame
  void Command8_Click();   // "MS" of the two-number frame
  void Command9_Click();   // "Закрыть"
  void Command10_Click();  // "MS" of the conversion frame
  void Command11_Click();  // "MR"
  void Combo1_Click();
  void Combo3_Click();
  void Combo5_Click();
  void Text1_KeyDown(Toolkit::KeyCode key);
  void Text3_KeyDown(Toolkit::KeyCode key);
  void Text5_KeyDown(Toolkit::KeyCode key);
  void Text1_Paste(const Toolkit::Paste& paste);
  void Text3_Paste(const Toolkit::Paste& paste);
  void Text5_Paste(const Toolkit::Paste& paste);
  void mnuShir_Click();
  void Form_Unload();

  // Controls, by their designer names.
  Toolkit::Button Command9;
  Toolkit::Frame Frame2;
  Toolkit::Button Command8, Command7, Command6, Command5, Command4, Command2;
  Toolkit::TextBox Text5;
  Toolkit::ComboBox Combo5;
  Toolkit::TextBox Text4, Text3;
  Toolkit::ComboBox Combo4, Combo3;
  Toolkit::Label Label3, Label8, Label7, Label6;
  Toolkit::Frame Frame1;
  Toolkit::Button Command11;
  Toolkit::TextBox m1;  // the memory shared by both frames
  Toolkit::ComboBox Combo1;
  Toolkit::Button Command10, Command3;
  Toolkit::ComboBox Combo2;
  Toolkit::TextBox Text1, Text2;
  Toolkit::Button Command1;
  Toolkit::Label Label2, Label1;
  // Hidden state: accepted-index labels (lab, l1, l2) and comma labels (test, t1, t2).
  Toolkit::Label l2, l1, t1, t2, test, lab;

  Toolkit::MenuItem mnuView, mnuSimple, mnuShir, help;

 private:
  void WireEvents();
  // "MS" of either frame.
  void StoreResult(const Toolkit::TextBox& result);

  Toolkit::Desktop& desktop_;
  Toolkit::Modes& modes_;
  Toolkit::Form window_;
};
