// SPDX-License-Identifier: GPL-3.0-or-later
#include "simple/radixel.h"

#include <string>

#include "input/base_check.h"
#include "input/base_lists.h"
#include "input/key_filter.h"
#include "input/paste.h"

using Toolkit::kCentred;
using Toolkit::kDisabled;
using Toolkit::kInvisible;
using Toolkit::kLargeFont;

namespace {

constexpr unsigned kStateLabel = kInvisible | kCentred | kLargeFont;
constexpr const char* kSource = BaseLists::kSourceCaption;
constexpr const char* kTarget = BaseLists::kTargetCaption;
constexpr const char* kConversionFrame = "Перевод числа из одной системы счисления в другую";
constexpr const char* kArithmeticFrame =
    "Числовой калькулятор для двух чисел в заданных системах счисления";
constexpr const char* kClearTip = "Очистить содержимое";
constexpr const char* kStoreTip = "Скопировать результат в буфер обмена";

// The description of a control that has a twin in the other frame: its tooltip and its frame.
std::string InFrame(const char* tooltip, const char* frame) {
  return std::string(tooltip) + ". " + frame;
}

}  // namespace

Radixel::Radixel(Toolkit::Desktop& desktop, Toolkit::Modes& modes)
    : desktop_(desktop), modes_(modes), window_("Radixel", "Обычный калькулятор", 6735, 6210) {
  for (Toolkit::ComboBox* list : {&Combo5, &Combo4, &Combo3, &Combo1, &Combo2})
    list->SetItems(BaseLists::Items());

  using enum Toolkit::ControlKind;
  // clang-format off
  window_.SetControls({
      {&Command9, Button, "Command9", "", "Закрыть", "Завершить работу приложения",
       {5520, 5640, 1095, 375}},
      {&Frame2, Frame, "Frame2", "", kArithmeticFrame, "", {120, 2520, 6495, 2895}},
      {&Command8, Button, "Command8", "Frame2", "MS", kStoreTip,
       {4200, 2160, 975, 375}, Toolkit::kPlain, "", InFrame(kStoreTip, kArithmeticFrame)},
      {&Command7, Button, "Command7", "Frame2", "Очистить", kClearTip,
       {4200, 1680, 975, 375}, Toolkit::kPlain, "", InFrame(kClearTip, kArithmeticFrame)},
      {&Command6, Button, "Command6", "Frame2", "*", "Перемножить числа А и В",
       {5400, 1680, 615, 375}},
      {&Command5, Button, "Command5", "Frame2", "/", "Разделить числа А и В",
       {5400, 2160, 615, 375}},
      {&Command4, Button, "Command4", "Frame2", "+", "Сложить числа А и В", {5400, 720, 615, 375}},
      {&Command2, Button, "Command2", "Frame2", "-", "Вычесть числа А и В", {5400, 1200, 615, 375}},
      {&Text5, TextBox, "Text5", "Frame2", "0", "Второе исходное число", {3000, 1200, 1215, 375}},
      {&Combo5, ComboBox, "Combo5", "Frame2", kSource, "Система счисления второго исходного числа",
       {4320, 1200, 855, 315}},
      {&Text4, TextBox, "Text4", "Frame2", "", "",
       {240, 2160, 2655, 375}, kDisabled, "Результат в заданной системе счисления:"},
      {&Text3, TextBox, "Text3", "Frame2", "0", "Первое исходное число", {240, 1200, 1215, 375}},
      {&Combo4, ComboBox, "Combo4", "Frame2", kTarget, "Система счисления  конечного результата",
       {3000, 2160, 855, 315}},
      {&Combo3, ComboBox, "Combo3", "Frame2", kSource, "Система счисления первого исходного числа",
       {1560, 1200, 855, 315}},
      {&Label3, Label, "Label3", "Frame2", "Результат в заданной системе счисления:", "",
       {240, 1800, 3255, 255}},
      {&Label8, Label, "Label8", "Frame2", "", "",
       {2520, 1200, 375, 375}, kCentred | kLargeFont | Toolkit::kNamedByCaption,
       "Знак операции"},
      {&Label7, Label, "Label7", "Frame2", "Исходное число B  в заданной системе счисления::", "",
       {3000, 480, 2175, 615}},
      {&Label6, Label, "Label6", "Frame2", "Исходное число A  в заданной системе счисления::", "",
       {240, 480, 2175, 615}},
      {&Frame1, Frame, "Frame1", "", kConversionFrame, "", {120, 120, 6495, 2175}},
      {&Command11, Button, "Command11", "Frame1", "MR", "Скопировать результат из буфера обмена",
       {3480, 1560, 735, 375}},
      {&m1, TextBox, "m1", "Frame1", "", "", {1320, 1560, 855, 405}, kInvisible},
      {&Combo1, ComboBox, "Combo1", "Frame1", kSource, "Система счисления исходного числа",
       {1560, 960, 855, 315}},
      {&Command10, Button, "Command10", "Frame1", "MS", kStoreTip,
       {4320, 1560, 735, 375}, Toolkit::kPlain, "", InFrame(kStoreTip, kConversionFrame)},
      {&Command3, Button, "Command3", "Frame1", "Очистить", kClearTip,
       {5160, 1560, 975, 375}, Toolkit::kPlain, "", InFrame(kClearTip, kConversionFrame)},
      {&Combo2, ComboBox, "Combo2", "Frame1", kTarget, "Система счисления конечного числа",
       {5160, 960, 975, 315}},
      {&Text1, TextBox, "Text1", "Frame1", "0", "Исходное число", {240, 960, 1215, 375}},
      {&Text2, TextBox, "Text2", "Frame1", "", "Полученный в результате перевода результат",
       {2520, 960, 2535, 375}, kDisabled},
      {&Command1, Button, "Command1", "Frame1", "Перевести",
       "Перевести исходное число из данной системы счисления в другую", {2400, 1560, 975, 375}},
      {&Label2, Label, "Label2", "Frame1", "Результат в заданной системе счисления:", "",
       {2640, 360, 3255, 255}},
      {&Label1, Label, "Label1", "Frame1", "Исходное число в заданной системе счисления:", "",
       {240, 360, 2295, 495}},
      {&l2, Label, "l2", "", "0", "", {3240, 5760, 375, 375}, kStateLabel},
      {&l1, Label, "l1", "", "0", "", {2640, 5760, 375, 375}, kStateLabel},
      {&t1, Label, "t1", "", "0", "", {2040, 5760, 375, 375}, kStateLabel},
      {&t2, Label, "t2", "", "0", "", {1440, 5760, 375, 375}, kStateLabel},
      {&test, Label, "test", "", "0", "", {240, 5760, 375, 375}, kStateLabel},
      {&lab, Label, "lab", "", "0", "", {840, 5760, 375, 375}, kStateLabel},
  });
  // clang-format on
  window_.SetMenus({
      {&mnuView, "mnuView", "", "Режим", ""},
      {&mnuSimple, "mnuSimple", "mnuView", "Обычный", "Ctrl+O"},
      {&mnuShir, "mnuShir", "mnuView", "Расширенный", "Ctrl+R"},
      {&help, "help", "", "Справка", ""},
  });
  // Each frame's task from its numbers to its commands; the result boxes take no input.
  window_.SetTabOrder({"Text1", "Combo1", "Combo2", "Command1", "Command11", "Command10",
                       "Command3", "Text3", "Combo3", "Text5", "Combo5", "Combo4", "Command4",
                       "Command2", "Command6", "Command5", "Command7", "Command8", "Command9"});
  WireEvents();
}

void Radixel::WireEvents() {
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Command3.OnClick([this] { Command3_Click(); });
  Command4.OnClick([this] { Command4_Click(); });
  Command5.OnClick([this] { Command5_Click(); });
  Command6.OnClick([this] { Command6_Click(); });
  Command7.OnClick([this] { Command7_Click(); });
  Command8.OnClick([this] { Command8_Click(); });
  Command9.OnClick([this] { Command9_Click(); });
  Command10.OnClick([this] { Command10_Click(); });
  Command11.OnClick([this] { Command11_Click(); });
  Combo1.OnClick([this] { Combo1_Click(); });
  Combo3.OnClick([this] { Combo3_Click(); });
  Combo5.OnClick([this] { Combo5_Click(); });
  Text1.OnKeyDown([this](Toolkit::KeyCode key) { Text1_KeyDown(key); });
  Text3.OnKeyDown([this](Toolkit::KeyCode key) { Text3_KeyDown(key); });
  Text5.OnKeyDown([this](Toolkit::KeyCode key) { Text5_KeyDown(key); });
  Text1.OnPaste([this](const Toolkit::Paste& paste) { Text1_Paste(paste); });
  Text3.OnPaste([this](const Toolkit::Paste& paste) { Text3_Paste(paste); });
  Text5.OnPaste([this](const Toolkit::Paste& paste) { Text5_Paste(paste); });
  mnuShir.OnClick([this] { mnuShir_Click(); });
  window_.OnUnload([this] { Form_Unload(); });
}

void Radixel::Command9_Click() { desktop_.EndProgram(); }

void Radixel::Form_Unload() { desktop_.EndProgram(); }

// The switch goes through modes_, so this class needs to know nothing of the extended window.
void Radixel::mnuShir_Click() { modes_.SwitchToExtended(); }

// The number boxes and their source-base lists: each box works with its own list and labels.

void Radixel::Text1_KeyDown(Toolkit::KeyCode key) {
  // The box, its list and its label must belong together, or keys typed in one box would be
  // handled with the state of another.
  Functions::SimpleBoxKeyDown(desktop_, {Text1, Combo1, test}, key);
}

void Radixel::Text3_KeyDown(Toolkit::KeyCode key) {
  // The numbers in the names do not line up: t1 goes with Text3 and Combo3, while Text1 uses test.
  Functions::SimpleBoxKeyDown(desktop_, {Text3, Combo3, t1}, key);
}

void Radixel::Text5_KeyDown(Toolkit::KeyCode key) {
  Functions::SimpleBoxKeyDown(desktop_, {Text5, Combo5, t2}, key);
}

void Radixel::Text1_Paste(const Toolkit::Paste& paste) {
  // Unlike the key handlers, this passes neither the list nor a label, so the chosen base plays no
  // part in the call. A number that the engine cannot read in its base is reported when a command
  // calls ToDecimal.
  Functions::PasteIntoNumberBox(desktop_, Text1, paste);
}

void Radixel::Text3_Paste(const Toolkit::Paste& paste) {
  Functions::PasteIntoNumberBox(desktop_, Text3, paste);
}

void Radixel::Text5_Paste(const Toolkit::Paste& paste) {
  Functions::PasteIntoNumberBox(desktop_, Text5, paste);
}

// Uses lab, not the test label of Text1_KeyDown. Each source box has two hidden labels, one for
// its list and one for its keys; for Text3 these are l1 and t1.
void Radixel::Combo1_Click() { Functions::CheckBaseChoice(desktop_, Combo1, Text1, lab); }

void Radixel::Combo3_Click() { Functions::CheckBaseChoice(desktop_, Combo3, Text3, l1); }

void Radixel::Combo5_Click() { Functions::CheckBaseChoice(desktop_, Combo5, Text5, l2); }
