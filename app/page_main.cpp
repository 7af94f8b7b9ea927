// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator in a web page: both windows on the page's DOM, the simple one shown first.

#include <emscripten/val.h>

#include "app/application.h"
#include "web/page_desktop.h"
#include "web/page_form.h"

namespace {

// The program of the page, which lives as long as the page: main returns to the browser's event
// loop at once, and every event of the page reaches the windows from there.
struct PageProgram {
  PageProgram()
      : desktop(emscripten::val::global("document")
                    .call<emscripten::val>("getElementById", emscripten::val("radixel"))),
        application(desktop),
        simple(application.Simple().Window(), desktop),
        extended(application.Extended().Window(), desktop) {
    application.Start();
  }

  WebToolkit::PageDesktop desktop;
  Application application;
  WebToolkit::PageForm simple;
  WebToolkit::PageForm extended;
};

}  // namespace

int main() {
  static PageProgram program;
  return 0;
}
