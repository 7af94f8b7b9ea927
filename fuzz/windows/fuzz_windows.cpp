// Random sequences of user events on both windows, on the test double. After every event the
// windows must still be in a state that the system's own rules can reach.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

#include "app/application.h"
#include "fuzz/windows/event_source.h"
#include "fuzz/windows/invariants.h"
#include "tests/support/desktop_double.h"

namespace {

// The controls of the visible window that a user can reach.
struct ReachableControls {
  std::vector<Toolkit::Button*> buttons;
  std::vector<Toolkit::ComboBox*> lists;
  std::vector<Toolkit::TextBox*> boxes;
  std::vector<Toolkit::MenuItem*> menus;
};

ReachableControls ControlsOf(Toolkit::Form& form) {
  ReachableControls reachable;
  for (const Toolkit::ControlRow& entry : form.Controls()) {
    if (!entry.control->Visible()) continue;
    if (entry.kind == Toolkit::ControlKind::Button) {
      reachable.buttons.push_back(static_cast<Toolkit::Button*>(entry.control));
    } else if (entry.kind == Toolkit::ControlKind::ComboBox) {
      reachable.lists.push_back(static_cast<Toolkit::ComboBox*>(entry.control));
    } else if (entry.kind == Toolkit::ControlKind::TextBox) {
      reachable.boxes.push_back(static_cast<Toolkit::TextBox*>(entry.control));
    }
  }
  for (const Toolkit::MenuRow& menu : form.Menus()) reachable.menus.push_back(menu.item);
  return reachable;
}

template <typename T>
T* Pick(EventSource& events, const std::vector<T*>& items) {
  return items.empty() ? nullptr : items[events.Byte() % items.size()];
}

class Session {
 public:
  Session() : app_(desktop_) { app_.Start(); }

  void Run(EventSource& events) {
    while (!events.Empty() && !desktop_.Ended()) {
      const std::size_t shownBefore = desktop_.Messages().size();
      bool mayEnd = false;
      try {
        mayEnd = RunEvent(events);
      } catch (const std::exception& escaped) {
        std::fprintf(stderr, "escaped: %s\n", escaped.what());
        Check(false, "an exception escaped a handler");
      } catch (...) {
        Check(false, "an exception escaped a handler");
      }
      Check(!desktop_.Ended() || mayEnd, "the program ended without Закрыть or a close");
      CheckMessages(desktop_.Messages(), shownBefore);
      chain_.AfterEvent(app_.Extended(), desktop_, shownBefore);
      if (!recalled_) CheckOneCommaPerBox(app_);
    }
  }

 private:
  Toolkit::Form& VisibleWindow() {
    return app_.Simple().Window().Visible() ? app_.Simple().Window() : app_.Extended().Window();
  }

  // Runs one user event on the visible window; returns whether it may end the program.
  bool RunEvent(EventSource& events) {
    Toolkit::Form& form = VisibleWindow();
    const ReachableControls reachable = ControlsOf(form);
    switch (events.Byte() % 6) {
      case 0:
      case 1:
        if (Toolkit::TextBox* box = Pick(events, reachable.boxes)) {
          const KeyPress key = events.Key();
          TypeKey(*box, key.code, key.character);
        }
        return false;
      case 2:
        if (Toolkit::Button* button = Pick(events, reachable.buttons)) return Click(form, *button);
        return false;
      case 3:
        if (Toolkit::ComboBox* list = Pick(events, reachable.lists)) {
          list->UserChoose(static_cast<int>(events.Byte() % 16) - 1);
        }
        return false;
      case 4:
        desktop_.PutOnClipboard(events.Text());
        return false;
      default:
        if (events.Byte() % 8 == 0) {
          form.UserClose();
          return true;
        }
        if (Toolkit::MenuItem* menu = Pick(events, reachable.menus)) menu->UserClick();
        return false;
    }
  }

  bool Click(Toolkit::Form& form, Toolkit::Button& button) {
    if (&form == &app_.Extended().Window()) chain_.BeforeClick(app_.Extended(), button);
    recalled_ = recalled_ || (button.Enabled() && button.Caption() == "MR");
    button.UserClick();
    return button.Caption() == "Закрыть";
  }

  DesktopDouble desktop_;
  Application app_;
  ChainWatch chain_;
  bool recalled_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EventSource events(data, size);
  Session session;
  session.Run(events);
  return 0;
}
