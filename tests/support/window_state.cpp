// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/window_state.h"

#include "toolkit/controls.h"

using Toolkit::ControlKind;

// Turns a window's control table into plain values that can be compared, and prints one such value
// as a line of text. StateOf walks the table in its own order and reads each control through const
// getters, so a snapshot raises no event. The states are copies, so one taken before a command
// stays as it was while the command changes the controls.
std::ostream& operator<<(std::ostream& out, const ControlState& state) {
  return out << state.name << "{\"" << state.text << "\" index " << state.listIndex
             << (state.enabled ? "" : " disabled") << (state.visible ? "" : " invisible")
             << (state.locked ? " locked" : "") << "}";
}

std::vector<ControlState> StateOf(const Toolkit::Form& window) {
  std::vector<ControlState> states;
  for (const Toolkit::ControlRow& entry : window.Controls()) {
    // The field left out, locked, keeps its default false; only a text box overwrites it below.
    ControlState state{entry.name, "", -1, entry.control->Enabled(), entry.control->Visible()};
    switch (entry.kind) {
      case ControlKind::Button:
        state.text = static_cast<const Toolkit::Button&>(*entry.control).Caption();
        break;
      case ControlKind::Frame:
        state.text = static_cast<const Toolkit::Frame&>(*entry.control).Caption();
        break;
      case ControlKind::Label:
        state.text = static_cast<const Toolkit::Label&>(*entry.control).Caption();
        break;
      case ControlKind::TextBox: {
        const auto& box = static_cast<const Toolkit::TextBox&>(*entry.control);
        state.text = box.Text();
        state.locked = box.Locked();
        break;
      }
      case ControlKind::ComboBox: {
        const auto& list = static_cast<const Toolkit::ComboBox&>(*entry.control);
        state.text = list.Text();
        // The text alone cannot tell a caption from a choice: a caption equal to item 0 reads the
        // same, but has index -1 instead of 0.
        state.listIndex = list.ListIndex();
        break;
      }
    }
    states.push_back(state);
  }
  return states;
}
