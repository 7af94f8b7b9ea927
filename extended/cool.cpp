// SPDX-License-Identifier: GPL-3.0-or-later
#include "extended/cool.h"

#include "input/base_lists.h"

using Toolkit::kBordered;
using Toolkit::kCentred;
using Toolkit::kDisabled;
using Toolkit::kInvisible;
using Toolkit::kLargeFont;
using Toolkit::kLocked;
using Toolkit::kMultiLine;
using Toolkit::kPlain;
using Toolkit::kRightAligned;

namespace {

// Builds the extended window and connects its events. The constructor fills the two base lists,
// hands the form a table of controls with their parents, texts, positions and styles, adds menus
// and tab order, and wires the handlers last. The labels styled kStateLabel are invisible and keep
// state as caption text: WriteRunningResult stores the base of Text4 in SS, and Calculate parses
// it back when Text4 isn't empty. Text4 and SS start empty, so the first operand of a chain
// becomes the running result without SS being read.
constexpr unsigned kStateLabel = kInvisible | kCentred | kLargeFont;
// These two captions stand in the lists until a base is chosen. Command7_Click puts the same
// constants back, so a cleared window shows what a new one does.
constexpr const char* kSource = BaseLists::kSourceCaption;
constexpr const char* kTarget = BaseLists::kTargetCaption;

}  // namespace

Cool::Cool(Toolkit::Desktop& desktop, Toolkit::Modes& modes)
    : desktop_(desktop), modes_(modes), window_("Cool", "Расширенный калькулятор", 7365, 8265) {
  Combo3.SetItems(BaseLists::Items());
  Combo4.SetItems(BaseLists::Items());
  // The order is the window's definition order and the stacking order: the six keys of the
  // window that lie over Frame2 come before it in the list but are drawn in front of it.
  using enum Toolkit::ControlKind;
  // clang-format off
  window_.SetControls({
      {&Command30, Button, "Command30", "", "+/-", "Знак отрицания", {3360, 4200, 495, 375}},
      {&Frame1, Frame, "Frame1", "", "Строка уравнения", "", {120, 5160, 7095, 1815}},
      {&Ans, TextBox, "Ans", "Frame1", "", "",
       {120, 240, 6855, 1455}, kMultiLine | kLocked, "Строка уравнения"},
      {&Command28, Button, "Command28", "", "CE", "Очистить строку ввода", {5520, 1800, 975, 375}},
      {&Command24, Button, "Command24", "", "F", "Цифра 15", {4560, 2280, 495, 375}},
      {&Command23, Button, "Command23", "", "E", "Цифра 14", {3960, 2280, 495, 375}},
      {&Command22, Button, "Command22", "", "D", "Цифра 13", {3360, 2280, 495, 375}},
      {&Command21, Button, "Command21", "", "C", "Цифра 12", {2760, 2280, 495, 375}},
      {&Command9, Button, "Command9", "", "Закрыть", "Завершить работу приложения",
       {6120, 7440, 1095, 375}},
      {&Frame2, Frame, "Frame2", "", "Числовой калькулятор", "", {120, 120, 7095, 4815}},
      {&Command29, Button, "Command29", "Frame2", ",", "Запятая, отделяющая целую часть от дробной",
       {2640, 4080, 495, 375}},
      {&Command27, Button, "Command27", "Frame2", "C", "Удалить один символ",
       {5400, 2160, 975, 375}, kPlain, "Удалить один символ"},
      {&Command26, Button, "Command26", "Frame2", "MR", "Скопировать из буфера обмена",
       {5400, 3600, 975, 375}},
      {&Command25, Button, "Command25", "Frame2", "MC", "Очистить буфер обмена",
       {5400, 3120, 975, 375}},
      {&Command20, Button, "Command20", "Frame2", "B", "Цифра 11", {4440, 2640, 495, 375}},
      {&Command19, Button, "Command19", "Frame2", "A", "Цифра 10", {3840, 2640, 495, 375}},
      {&Command18, Button, "Command18", "Frame2", "0", "Цифра 0", {2640, 3600, 495, 375}},
      {&Command17, Button, "Command17", "Frame2", "9", "Цифра 9", {3240, 2640, 495, 375}},
      {&Command16, Button, "Command16", "Frame2", "8", "Цифра 8", {2640, 2640, 495, 375}},
      {&Command15, Button, "Command15", "Frame2", "7", "Цифра 7", {4440, 3120, 495, 375}},
      {&Command14, Button, "Command14", "Frame2", "6", "Цифра 6", {3840, 3120, 495, 375}},
      {&Command13, Button, "Command13", "Frame2", "5", "Цифра 5", {3240, 3120, 495, 375}},
      {&Command12, Button, "Command12", "Frame2", "4", "Цифра 4", {2640, 3120, 495, 375}},
      {&Command11, Button, "Command11", "Frame2", "3", "Цифра 3", {4440, 3600, 495, 375}},
      {&Command10, Button, "Command10", "Frame2", "2", "Цифра 2", {3840, 3600, 495, 375}},
      {&Command3, Button, "Command3", "Frame2", "1", "Цифра 1", {3240, 3600, 495, 375}},
      {&Command1, Button, "Command1", "Frame2", "=", "Вычислить результат", {720, 3120, 1215, 375}},
      {&Combo3, ComboBox, "Combo3", "Frame2", kSource, "Система счисления исходного числа",
       {3600, 960, 1335, 315}},
      {&Combo4, ComboBox, "Combo4", "Frame2", kTarget, "Система счисления  конечного результата",
       {3600, 1560, 1335, 315}},
      {&Text3, TextBox, "Text3", "Frame2", "0", "Исходное число", {720, 960, 2655, 375}, kLocked},
      {&Text4, TextBox, "Text4", "Frame2", "", "",
       {720, 1560, 2655, 375}, kDisabled, "Текущий результат"},
      {&Command2, Button, "Command2", "Frame2", "-", "Знак вычитания", {1440, 2160, 495, 375}},
      {&Command4, Button, "Command4", "Frame2", "+", "Знак сложения", {720, 2160, 495, 375}},
      {&Command5, Button, "Command5", "Frame2", "/", "Знак деления", {1440, 2640, 495, 375}},
      {&Command6, Button, "Command6", "Frame2", "*", "Знак умножить", {720, 2640, 495, 375}},
      {&Command7, Button, "Command7", "Frame2", "Очистить", "Очистить содержимое",
       {5400, 4080, 975, 375}},
      {&Command8, Button, "Command8", "Frame2", "MS", "Скопировать результат в буфер обмена",
       {5400, 2640, 975, 375}},
      {&Label2, Label, "Label2", "Frame2", "Буфер обмена:", "", {5400, 480, 975, 375}},
      {&Label1, Label, "Label1", "Frame2", "", "",
       {5400, 960, 975, 375}, kBordered, "Содержимое буфера обмена"},
      {&T, Label, "T", "Frame2", "", "",
       {360, 1200, 375, 375}, kCentred | kLargeFont | Toolkit::kNamedByCaption,
       "Знак операции"},
      {&Label4, Label, "Label4", "Frame2", "В какой системе счисления:", "",
       {3600, 480, 1575, 495}},
      {&Label5, Label, "Label5", "Frame2", "=", "",
       {360, 1560, 255, 255}, kRightAligned | kLargeFont},
      {&Label6, Label, "Label6", "Frame2", "Исходное число в системе счисления:", "",
       {720, 480, 2655, 495}},
      {&lab, Label, "lab", "", "0", "", {1680, 7560, 375, 375}, kStateLabel},
      {&test, Label, "test", "", "0", "", {1080, 7560, 375, 375}, kStateLabel},
      {&SS, Label, "SS", "", "", "", {360, 7560, 375, 375}, kStateLabel},
  });
  // clang-format on
  window_.SetMenus({
      {&mnuview, "mnuview", "", "Режим", ""},
      {&mnuSimple, "mnuSimple", "mnuview", "Обычный", "Ctrl+O"},
      {&mnuWide, "mnuWide", "mnuview", "Расширенный", "Ctrl+R"},
      {&Help, "Help", "", "Справка", ""},
  });
  // The bases, the keypad in its own order, the operators, the commands, the equation line.
  window_.SetTabOrder({"Text3",     "Combo3",    "Combo4",    "Command21", "Command22", "Command23",
                       "Command24", "Command16", "Command17", "Command19", "Command20", "Command12",
                       "Command13", "Command14", "Command15", "Command18", "Command3",  "Command10",
                       "Command11", "Command29", "Command30", "Command4",  "Command2",  "Command6",
                       "Command5",  "Command1",  "Command28", "Command27", "Command8",  "Command25",
                       "Command26", "Command7",  "Ans",       "Command9"});
  WireEvents();
}

// Every lambda captures this, so the object has to stay at its address for as long as its window
// can raise events; the deleted copy operations in the class help to keep that so.
void Cool::WireEvents() {
  // Form_Load disables the keypad; it stays that way until a choice in Combo3 is accepted and
  // EnableKeypadFor runs.
  window_.OnLoad([this] { Form_Load(); });
  window_.OnUnload([this] { Form_Unload(); });
  // "=" finishes the chain by disabling the four operator buttons, but stays enabled itself.
  // Pressed again, it finds Command2 disabled and asks for a clear instead of evaluating twice.
  Command1.OnClick([this] { Command1_Click(); });
  // The four operator handlers differ only in the sign they pass to RunOperator, which evaluates
  // the operator pending from before and then makes its own sign the pending one.
  Command2.OnClick([this] { Command2_Click(); });
  Command4.OnClick([this] { Command4_Click(); });
  Command5.OnClick([this] { Command5_Click(); });
  Command6.OnClick([this] { Command6_Click(); });
  // Command7_Click resets the whole chain and re-enables the operators, whereas Command28_Click
  // empties only the operand, which Evaluate then counts as 0.
  Command7.OnClick([this] { Command7_Click(); });
  Command8.OnClick([this] { Command8_Click(); });
  Command9.OnClick([this] { Command9_Click(); });
  // The "0" key has a handler of its own because the order of steps differs: it normalizes the
  // operand before appending, while DigitKey_Click appends first and normalizes afterwards.
  Command18.OnClick([this] { Command18_Click(); });
  Command25.OnClick([this] { Command25_Click(); });
  Command26.OnClick([this] { Command26_Click(); });
  Command27.OnClick([this] { Command27_Click(); });
  Command28.OnClick([this] { Command28_Click(); });
  Command29.OnClick([this] { Command29_Click(); });
  Command30.OnClick([this] { Command30_Click(); });
  // This handler can be entered again while it runs: when a choice is refused, setting the old one
  // back raises a nested Click. Combo4 needs no handler, since its index is read when an operator
  // or "=" is carried out.
  Combo3.OnClick([this] { Combo3_Click(); });
  // Text3 is created locked, so keys and pastes are handled by these two handlers, which apply the
  // rules of the number box.
  Text3.OnKeyDown([this](Toolkit::KeyCode key) { Text3_KeyDown(key); });
  Text3.OnPaste([this](const Toolkit::Paste& paste) { Text3_Paste(paste); });
  mnuSimple.OnClick([this] { mnuSimple_Click(); });
  // Each digit key appends its own digit, fixed here rather than read from its caption.
  Command3.OnClick([this] { DigitKey_Click('1'); });
  // The character must match the key's place in DigitKey's table, where Command10 is at index 2.
  // EnableKeypadFor works by that table: for base 8 it disables values 8 to 15, from Command16 on,
  // and a key wired to another digit could enter one the base lacks.
  Command10.OnClick([this] { DigitKey_Click('2'); });
  Command11.OnClick([this] { DigitKey_Click('3'); });
  Command12.OnClick([this] { DigitKey_Click('4'); });
  Command13.OnClick([this] { DigitKey_Click('5'); });
  Command14.OnClick([this] { DigitKey_Click('6'); });
  Command15.OnClick([this] { DigitKey_Click('7'); });
  Command16.OnClick([this] { DigitKey_Click('8'); });
  Command17.OnClick([this] { DigitKey_Click('9'); });
  // From value 10 on the digits are capital letters. The numbering skips Command18, which is the
  // "0" key, so value 10 is Command19.
  Command19.OnClick([this] { DigitKey_Click('A'); });
  Command20.OnClick([this] { DigitKey_Click('B'); });
  Command21.OnClick([this] { DigitKey_Click('C'); });
  Command22.OnClick([this] { DigitKey_Click('D'); });
  Command23.OnClick([this] { DigitKey_Click('E'); });
  Command24.OnClick([this] { DigitKey_Click('F'); });
}

// Closing the window ends the whole program, just as the "Закрыть" button does; it doesn't lead
// back to the simple mode.
void Cool::Form_Unload() { desktop_.EndProgram(); }

void Cool::Command9_Click() { desktop_.EndProgram(); }

// The change of mode is left to modes_; the operand, the chain and the bases aren't touched here.
void Cool::mnuSimple_Click() { modes_.SwitchToSimple(); }
