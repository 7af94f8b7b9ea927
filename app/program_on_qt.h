// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one start of the program on Qt, for the calculator, its screenshots, the tests on real
// widgets and the benchmarks alike: the running Qt application set up for the calculator, and
// both windows on Qt widgets over a desktop, the simple one shown.

#include <QEvent>
#include <QObject>
#include <QTranslator>

#include "app/application.h"
#include "qt/active_window_from_keys.h"
#include "qt/qt_form.h"
#include "toolkit/desktop.h"

// The running Qt application as the calculator needs it while the program lives: only
// "Закрыть" or closing a window ends the program, its windows carry the name and the icon of
// its menu entry, Qt's own texts are Russian where the machine has them, and on Wayland the
// window with the keyboard stays Qt's active one when another program held it for a moment.
class QtApplicationSetUp {
 protected:
  QtApplicationSetUp();

 private:
  // Gives the windows the icon once the first of them is on the screen and drawn, so that
  // reading the PNGs delays neither; a window made later has it from the start.
  class IconAfterFirstDrawing : public QObject {
   public:
    IconAfterFirstDrawing();

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
  };

  QTranslator russian_;
  IconAfterFirstDrawing icon_;
  QtToolkit::ActiveWindowFromKeys activeWindowFromKeys_;
};

class ProgramOnQt : private QtApplicationSetUp {
 public:
  // Needs the Qt application; the desktop outlives the program. The extended window's widgets
  // are built at its first showing.
  explicit ProgramOnQt(Toolkit::Desktop& desktop);

  Application application;
  QtToolkit::QtForm simple;
  QtToolkit::QtForm extended;
};
