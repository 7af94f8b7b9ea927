// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/qt/small_form.h"

#include "input/base_lists.h"

// The controls are passed by address and the handlers capture this, so a SmallForm has to stay at
// one address for as long as its window can raise events.
SmallForm::SmallForm() {
  Combo1.SetItems({"2", "3", "4"});
  form.SetControls({
      {&Frame1, Toolkit::ControlKind::Frame, "Frame1", "", "Рамка", "", {120, 120, 4200, 2400}},
      {&Combo1,
       Toolkit::ControlKind::ComboBox,
       "Combo1",
       "Frame1",
       BaseLists::kSourceCaption,
       "Система счисления",
       {240, 360, 1335, 315}},
      {&Text1,
       Toolkit::ControlKind::TextBox,
       "Text1",
       "Frame1",
       "0",
       "Число",
       {240, 960, 2655, 375}},
      {&Command1,
       Toolkit::ControlKind::Button,
       "Command1",
       "Frame1",
       "Нажать",
       "Кнопка",
       {240, 1560, 1215, 375}},
  });
  form.SetMenus({
      {&mnuView, "mnuView", "", "Режим", ""},
      {&mnuOther, "mnuOther", "mnuView", "Другой", "Ctrl+R"},
      {&help, "help", "", "Справка", ""},
  });
  form.OnLoad([this] { ++loads; });
  Command1.OnClick([this] { ++buttonClicks; });
  mnuOther.OnClick([this] { ++menuClicks; });
  // The index is recorded before it is judged, so an outer Click stands ahead of the nested one:
  // with refusedIndex 2, choosing item 2 records 2, then SetListIndex(0) raises a second Click
  // inside this one that records 0.
  Combo1.OnClick([this] {
    listClicks.push_back(Combo1.ListIndex());
    if (Combo1.ListIndex() == refusedIndex) Combo1.SetListIndex(0);
  });
  Text1.OnKeyDown([this](Toolkit::KeyCode key) { keyDowns.push_back(key); });
}
