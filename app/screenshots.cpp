// SPDX-License-Identifier: GPL-3.0-or-later
// Renders both windows on the offscreen platform into PNG files: the simple window with results,
// and the extended one with base 10 chosen for input.

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "app/program_on_qt.h"
#include "qt/qt_desktop.h"
#include "simple/radixel.h"

namespace {

bool Save(const QtToolkit::QtForm& form, const QDir& folder, const char* name) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  const bool saved = form.Window()->grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

// 17,4 from base 8 in base 2, and 12 + 5 in base 10 with the sum in base 2.
void ShowResults(Radixel& window) {
  window.Combo1.UserChoose(6);
  window.Text1.SetText("17,4");
  window.Combo2.UserChoose(0);
  window.Command1.UserClick();
  window.Combo3.UserChoose(8);
  window.Text3.SetText("12");
  window.Combo5.UserChoose(8);
  window.Text5.SetText("5");
  window.Combo4.UserChoose(0);
  window.Command4.UserClick();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder for the PNG files>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;

  QtToolkit::QtDesktop desktop;
  ProgramOnQt program(desktop);
  ShowResults(program.application.Simple());
  bool saved = Save(program.simple, folder, "radixel-results.png");
  program.application.SwitchToExtended();
  program.application.Extended().Combo3.UserChoose(8);  // base 10
  saved = Save(program.extended, folder, "cool-keypad.png") && saved;
  return saved ? 0 : 1;
}
