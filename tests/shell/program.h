#pragma once

// The whole program on the Qt binding, with message boxes recorded instead of shown.

#include "app/application.h"
#include "qt/qt_desktop.h"
#include "qt/qt_form.h"

struct Program {
  Program() { application.Start(); }

  QtToolkit::QtDesktop desktop{QtToolkit::QtDesktop::Boxes::Recorded};
  Application application{desktop};
  QtToolkit::QtForm simple{application.Simple().Window(), desktop};
  QtToolkit::QtForm extended{application.Extended().Window(), desktop};
};
