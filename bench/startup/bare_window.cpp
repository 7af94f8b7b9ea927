// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window of the calculator's size and kind: a main window with a menu bar,
// thirty buttons, three lists and five line edits placed absolutely. It is the yardstick that
// the calculator's start-up time and memory are compared with.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>

namespace {

constexpr int kColumns = 6;

class BareWindow : public QMainWindow {
 public:
  BareWindow() {
    setWindowTitle(QStringLiteral("Bare window"));
    QMenu* mode = menuBar()->addMenu(QStringLiteral("Режим"));
    mode->addAction(QStringLiteral("Обычный"), QKeySequence(QStringLiteral("Ctrl+O")), [] {});
    mode->addAction(QStringLiteral("Расширенный"), QKeySequence(QStringLiteral("Ctrl+R")), [] {});
    menuBar()->addMenu(QStringLiteral("Справка"));
    setCentralWidget(&area_);
    PlaceEdits();
    PlaceLists();
    PlaceButtons();
    setFixedSize(490, 470);
  }

 private:
  void PlaceEdits() {
    for (std::size_t i = 0; i < edits_.size(); ++i) {
      edits_[i].setParent(&area_);
      edits_[i].setText(QStringLiteral("0"));
      edits_[i].setToolTip(QStringLiteral("Исходное число"));
      edits_[i].setGeometry(16, 16 + static_cast<int>(i) * 32, 160, 26);
    }
  }

  void PlaceLists() {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
      lists_[i].setParent(&area_);
      for (int base = 2; base <= 16; ++base) lists_[i].addItem(QString::number(base));
      lists_[i].setCurrentIndex(-1);
      lists_[i].setPlaceholderText(QStringLiteral("Из СС"));
      lists_[i].setGeometry(192, 16 + static_cast<int>(i) * 32, 90, 24);
    }
  }

  void PlaceButtons() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      const int row = static_cast<int>(i) / kColumns;
      const int column = static_cast<int>(i) % kColumns;
      buttons_[i].setParent(&area_);
      buttons_[i].setText(QString::number(i));
      buttons_[i].setToolTip(QStringLiteral("Цифра %1").arg(i));
      buttons_[i].setGeometry(16 + column * 76, 200 + row * 44, 68, 36);
    }
  }

  // Declared first, so that it outlives the controls placed on it.
  QWidget area_;
  std::array<QLineEdit, 5> edits_;
  std::array<QComboBox, 3> lists_;
  std::array<QPushButton, 30> buttons_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  BareWindow window;
  window.show();
  return app.exec();
}
