// SPDX-License-Identifier: GPL-3.0-or-later
// Each step at the limits as a user meets it on X: the key or the click made through the X
// server (XTEST), timed to the last damage of the window that it redraws (DAMAGE), 15 samples a
// step, interleaved in a shuffled order each round with a reference step: a key typed into a
// bare line edit. Prints each step's median and worst, its samples over a frame and the ratio
// of its median to the reference's. Run on an X display:
//
//     xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/bench/bench_frames [rounds]

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/limits/steps_at_the_limits.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kFrameMs = 1000.0 / 60;
// A window is drawn once no damage came for this long.
constexpr auto kQuiet = std::chrono::milliseconds(150);
constexpr auto kMostWait = std::chrono::seconds(5);
constexpr xcb_keysym_t kControlKeysym = 0xffe3;  // Control_L

// The window system as a user's input and the screen's output: fake input through XTEST and the
// damage of the watched windows.
class XObserver {
 public:
  XObserver() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_) != 0) qFatal("no X display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) qFatal("the X server has no DAMAGE");
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(
        connection_,
        xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }
  ~XObserver() { xcb_disconnect(connection_); }
  XObserver(const XObserver&) = delete;
  XObserver& operator=(const XObserver&) = delete;

  void Watch(xcb_window_t window) {
    if (std::find(watched_.begin(), watched_.end(), window) != watched_.end()) return;
    watched_.push_back(window);
    xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(connection_);
  }

  // Whether a damage came since the last look.
  bool Damaged() {
    bool damaged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      damaged = damaged || (event->response_type & 0x7f) == damageEvent_;
      free(event);
    }
    return damaged;
  }

  // Blocks until a damage came and then none for the quiet time; returns when the last came.
  Clock::time_point LastDamageAfter(Clock::time_point sent) {
    Clock::time_point last = sent;
    bool any = false;
    const int fd = xcb_get_file_descriptor(connection_);
    while (Clock::now() - sent < kMostWait) {
      if (Damaged()) {
        last = Clock::now();
        any = true;
      }
      if (any && Clock::now() - last >= kQuiet) break;
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(fd, &readable);
      timeval wait{0, 2000};
      select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    return any ? last : Clock::time_point{};
  }

  void MovePointer(QPoint at) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 0);
    xcb_flush(connection_);
  }
  void Click() {
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
  }
  void Key(xcb_keysym_t keysym, bool withControl) {
    const xcb_keycode_t control = Keycode(kControlKeysym);
    const xcb_keycode_t key = Keycode(keysym);
    if (withControl) Fake(XCB_KEY_PRESS, control);
    Fake(XCB_KEY_PRESS, key);
    Fake(XCB_KEY_RELEASE, key);
    if (withControl) Fake(XCB_KEY_RELEASE, control);
    xcb_flush(connection_);
  }

 private:
  void Fake(uint8_t type, xcb_keycode_t code) {
    xcb_test_fake_input(connection_, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  }

  xcb_keycode_t Keycode(xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> mapping(
        xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr),
        &free);
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int code = 0; code < count; ++code) {
      for (int level = 0; level < mapping->keysyms_per_keycode; ++level) {
        if (keysyms[code * mapping->keysyms_per_keycode + level] == keysym) {
          return static_cast<xcb_keycode_t>(setup->min_keycode + code);
        }
      }
    }
    qFatal("no key for keysym %x", keysym);
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  uint8_t damageEvent_ = 0;
  std::vector<xcb_window_t> watched_;
};

// The Qt program runs its event loop while another thread waits for the last damage.
double TimeToLastDamage(XObserver& x, const std::function<void()>& send) {
  QEventLoop loop;
  Clock::time_point sent;
  Clock::time_point last;
  std::atomic<bool> done = false;
  std::thread watcher([&] {
    sent = Clock::now();
    send();
    last = x.LastDamageAfter(sent);
    done = true;
    QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
  });
  if (!done) loop.exec();
  watcher.join();
  if (last == Clock::time_point{}) return -1;
  return Milliseconds(last - sent).count();
}

// Waits until the windows are drawn: no damage for the quiet time.
void Settle(XObserver& x) {
  Clock::time_point last = Clock::now();
  while (Clock::now() - last < kQuiet) {
    QTest::qWait(10);
    if (x.Damaged()) last = Clock::now();
  }
}

xcb_keysym_t KeysymOf(Qt::Key key) {
  // The keys of the steps are digits and Latin letters, whose keysyms are their lower case.
  return static_cast<xcb_keysym_t>(QChar(key).toLower().unicode());
}

void WatchWindows(XObserver& x, QtProgram& program) {
  for (const QtToolkit::QtForm* form : {&program.simple, &program.extended}) {
    // A hidden window that a switch shows is watched too, once it has its X window.
    if (form->Window() != nullptr && form->Window()->internalWinId() != 0) {
      x.Watch(static_cast<xcb_window_t>(form->Window()->internalWinId()));
    }
  }
}

double OneSample(XObserver& x, const Limits::Step& step) {
  QtProgram program;
  Limits::OpenInBases16And2(program);
  step.before(program);
  const QtToolkit::QtForm& form = Limits::FormOf(program, step.act);
  Limits::Activate(form);
  QWidget* target = Limits::TargetOf(program, step.act);
  const bool click = step.act.kind == Limits::Action::Kind::kClick;
  if (step.act.control != nullptr && !click) target->setFocus();
  WatchWindows(x, program);
  if (click) x.MovePointer(target->mapToGlobal(target->rect().center()));
  Settle(x);
  const double ms = TimeToLastDamage(x, [&] {
    if (click) {
      x.Click();
    } else {
      x.Key(KeysymOf(step.act.key), step.act.kind == Limits::Action::Kind::kShortcut);
    }
  });
  return ms;
}

double ReferenceSample(XObserver& x, QLineEdit& edit) {
  edit.setText(QStringLiteral("0"));
  edit.activateWindow();
  edit.setFocus();
  if (!QTest::qWaitForWindowActive(&edit)) qFatal("the line edit did not become active");
  Settle(x);
  return TimeToLastDamage(x, [&] { x.Key(KeysymOf(Qt::Key_5), false); });
}

struct Samples {
  std::string name;
  std::vector<double> ms;
};

void Report(const std::vector<Samples>& all) {
  const auto median = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  };
  const double reference = median(all.front().ms);
  std::printf("%-40s %9s %9s %11s %9s\n", "step", "median", "worst", "over frame", "ratio");
  for (const Samples& samples : all) {
    const double worst = *std::max_element(samples.ms.begin(), samples.ms.end());
    const auto over = std::count_if(samples.ms.begin(), samples.ms.end(),
                                    [](double ms) { return ms > kFrameMs || ms < 0; });
    std::printf("%-40s %6.1f ms %6.1f ms %5td of %-3zu %8.1fx\n", samples.name.c_str(),
                median(samples.ms), worst, over, samples.ms.size(), median(samples.ms) / reference);
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  // A blinking caret would damage the window on its own.
  QApplication::setCursorFlashTime(0);
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  XObserver x;
  QLineEdit reference;
  reference.setGeometry(1200, 40, 160, 26);
  reference.show();
  if (!QTest::qWaitForWindowExposed(&reference)) qFatal("the line edit was not shown");
  x.Watch(static_cast<xcb_window_t>(reference.winId()));

  const std::vector<Limits::Step> steps = Limits::StepsAtTheLimits();
  std::vector<Samples> all{{"reference: a key into a bare line edit", {}}};
  for (const Limits::Step& step : steps) all.push_back({step.name, {}});
  std::vector<std::size_t> order(all.size());
  for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
  std::mt19937 shuffle(35);
  for (int round = 0; round < rounds; ++round) {
    std::shuffle(order.begin(), order.end(), shuffle);
    for (const std::size_t index : order) {
      all[index].ms.push_back(index == 0 ? ReferenceSample(x, reference)
                                         : OneSample(x, steps[index - 1]));
    }
    std::fprintf(stderr, "round %d of %d\n", round + 1, rounds);
  }
  Report(all);
  return 0;
}
