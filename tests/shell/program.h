#pragma once

// The whole program on the Qt binding, with message boxes recorded instead of shown.

#include "app/application.h"
#include "qt/qt_form.h"
#include "tests/support/recording_desktop.h"

struct Program {
  Program() { application.Start(); }

  RecordingDesktop desktop;
  Application application{desktop};
  QtToolkit::QtForm simple{application.Simple().Window(), desktop};
  QtToolkit::QtForm extended{application.Extended().Window(), desktop};
};
