// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

namespace Toolkit {
namespace {

// Fills a window's controls and menus from their tables and takes the window through load, show,
// hide and close. SetControls keeps the rows and then applies each one here, where the row's kind
// decides the cast, so it must match the control's real type. The window's state is kept with or
// without a peer, which is told of showing and hiding only while attached.
void ApplyInitialState(const ControlRow& entry) {
  Control& control = *entry.control;
  switch (entry.kind) {
    case ControlKind::Button:
      static_cast<Button&>(control).SetCaption(entry.caption);
      break;
    case ControlKind::Frame:
      static_cast<Frame&>(control).SetCaption(entry.caption);
      break;
    case ControlKind::Label:
      static_cast<Label&>(control).SetCaption(entry.caption);
      break;
    case ControlKind::TextBox:
      static_cast<TextBox&>(control).SetText(entry.caption);
      static_cast<TextBox&>(control).SetLocked((entry.style & kLocked) != 0);
      break;
    case ControlKind::ComboBox:
      // Sets a caption, not an index, so the list starts with no choice and raises no Click.
      static_cast<ComboBox&>(control).SetText(entry.caption);
      break;
  }
  control.SetEnabled((entry.style & kDisabled) == 0);
  control.SetVisible((entry.style & kInvisible) == 0);
}

}  // namespace

std::string_view ScreenReaderName(const ControlRow& row) {
  if (!row.accessibleName.empty()) return row.accessibleName;
  if (row.kind == ControlKind::TextBox || row.kind == ControlKind::ComboBox) return row.tooltip;
  return {};
}

std::string_view ScreenReaderDescription(const ControlRow& row) {
  return row.accessibleDescription.empty() ? row.tooltip : row.accessibleDescription;
}

Form::Form(std::string name, std::string caption, int clientWidth, int clientHeight)
    : name_(std::move(name)),
      caption_(std::move(caption)),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight) {}

void Form::SetControls(std::vector<ControlRow> controls) {
  controls_ = std::move(controls);
  // Reads the member, because the parameter has been moved from.
  for (const ControlRow& entry : controls_) ApplyInitialState(entry);
}

void Form::SetMenus(std::vector<MenuRow> menus) {
  menus_ = std::move(menus);
  for (const MenuRow& menu : menus_) menu.item->SetCaption(menu.caption);
}

void Form::Show() {
  if (!loaded_) {
    // Set before the handler runs, so a Show() called from within Load does not run Load again.
    loaded_ = true;
    if (load_) load_();
  }
  visible_ = true;
  if (peer_) peer_->ShowWindow();
}

void Form::Hide() {
  visible_ = false;
  if (peer_) peer_->HideWindow();
}

void Form::UserClose() {
  // Leaves visible_ alone; it changes only if the handler calls Hide().
  if (unload_) unload_();
}

}  // namespace Toolkit
