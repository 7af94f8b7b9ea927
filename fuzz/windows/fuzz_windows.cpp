// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of user events on both windows, on the test double. After every event the
// windows must still be in a state that the system's own rules can reach. Now and then an event
// comes while a message box is open, as a screen reader's press or edit can; a screen reader's
// edit, like any paste, is a paste of random text at a random place of a random box.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/utf8_characters.h"
#include "fuzz/windows/event_source.h"
#include "fuzz/windows/invariants.h"
#include "tests/support/desktop_double.h"
#include "toolkit/text_limit.h"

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

// A long clipboard text, the pattern that EventSource repeats, brought to the limit of a number
// box, one character below it or one past it: "MR" then fills the box, and the keys and keypad
// buttons meet a full box.
std::string AroundTheBoxLimit(const std::string& longText, std::uint8_t choice) {
  const std::size_t characters = Toolkit::kMostBoxCharacters - 1 + choice % 3;
  std::string text = longText;
  while (Functions::Utf8::CharacterCount(text) < characters) text += longText;
  return text.substr(0, Functions::Utf8::ByteOffsetOfCharacter(text, characters));
}

// EventSource's texts are short, or some tens of kilobytes.
constexpr std::size_t kShortText = 32;

template <typename T>
T* Pick(EventSource& events, const std::vector<T*>& items) {
  return items.empty() ? nullptr : items[events.Byte() % items.size()];
}

// One user event, read from the input before it runs.
struct Event {
  std::function<void()> run = [] {};
  const Toolkit::Control* target = nullptr;  // the button clicked or the list chosen
  const Toolkit::TextBox* pasted = nullptr;  // the box pasted into
  bool mayEnd = false;                       // "Закрыть" or closing the window
  bool recallsWithOpenBox = false;           // the next event comes under this one's box
};

class Session {
 public:
  Session() : app_(desktop_), watch_(app_, desktop_) { app_.Start(); }

  void Run(EventSource& events) {
    while (!events.Empty() && !desktop_.Ended()) {
      Event event = NextEvent(events);
      if (event.recallsWithOpenBox) {
        // Read on the window that shows now; delivered inside the first box of the next event.
        const Event underBox = NextEvent(events);
        desktop_.DeliverWhileNextBoxIsOpen(underBox.run);
        event = NextEvent(events);
      }
      watch_.Pasting(event.pasted);
      watch_.Before(event.target);
      try {
        desktop_.Deliver(event.run);
      } catch (const std::exception& escaped) {
        std::fprintf(stderr, "escaped: %s\n", escaped.what());
        Check(false, "an exception escaped a handler");
      } catch (...) {
        Check(false, "an exception escaped a handler");
      }
      desktop_.DeliverWhileNextBoxIsOpen(nullptr);
      Check(!desktop_.Ended() || event.mayEnd, "the program ended without Закрыть or a close");
      watch_.After();
    }
  }

 private:
  Toolkit::Form& VisibleWindow() {
    return app_.Simple().Window().Visible() ? app_.Simple().Window() : app_.Extended().Window();
  }

  Event NextEvent(EventSource& events) {
    Toolkit::Form& form = VisibleWindow();
    const ReachableControls reachable = ControlsOf(form);
    Event event;
    switch (events.Byte() % 8) {
      case 0:
      case 1:
        if (Toolkit::TextBox* box = Pick(events, reachable.boxes)) {
          const KeyPress key = events.Key();
          event.run = [box, key] { TypeKey(*box, key.code, key.character); };
        }
        break;
      case 2:
        if (Toolkit::Button* button = Pick(events, reachable.buttons)) {
          event.run = [button] { button->UserClick(); };
          event.target = button;
          event.mayEnd = button->Caption() == "Закрыть";
        }
        break;
      case 3:
        // A user chooses one of the fifteen bases; only code sets no choice.
        if (Toolkit::ComboBox* list = Pick(events, reachable.lists)) {
          const int index = events.Byte() % 15;
          event.run = [list, index] { list->UserChoose(index); };
          event.target = list;
        }
        break;
      case 4: {
        std::string text = events.Text();
        if (text.size() > kShortText) text = AroundTheBoxLimit(text, events.Byte());
        event.run = [this, text = std::move(text)] { desktop_.PutOnClipboard(text); };
        break;
      }
      case 5:
        event.recallsWithOpenBox = true;
        break;
      case 6:
        if (Toolkit::TextBox* box = Pick(events, reachable.boxes)) {
          event.run = [box, paste = events.Paste()] { box->UserPaste(paste); };
          event.pasted = box;
        }
        break;
      default:
        if (events.Byte() % 8 == 0) {
          event.run = [&form] { form.UserClose(); };
          event.mayEnd = true;
        } else if (Toolkit::MenuItem* menu = Pick(events, reachable.menus)) {
          event.run = [menu] { menu->UserClick(); };
        }
        break;
    }
    return event;
  }

  DesktopDouble desktop_;
  Application app_;
  Watch watch_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EventSource events(data, size);
  Session session;
  session.Run(events);
  return 0;
}
