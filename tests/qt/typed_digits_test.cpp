// SPDX-License-Identifier: GPL-3.0-or-later
// Digits typed into the four number boxes on the real widgets: whatever character the layout,
// Shift or Caps Lock make of a digit or letter key, the box shows the digit the key stands for.

#include <QLineEdit>
#include <QTest>

#include "tests/support/qt_program.h"

namespace {

struct NumberBox {
  const char* name;
  bool extended;
  const char* box;
  const char* list;
};

const NumberBox kBoxes[] = {
    {"Text1 of Radixel", false, "Text1", "Combo1"},
    {"Text3 of Radixel", false, "Text3", "Combo3"},
    {"Text5 of Radixel", false, "Text5", "Combo5"},
    {"Text3 of Cool", true, "Text3", "Combo3"},
};

// One key press as the platform reports it: the Qt key, the modifiers and the character typed.
struct Press {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  QString text;
};
using Presses = QList<Press>;

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr int kCyrillicEf = 0x424;  // Ф, on the key of A
constexpr int kCyrillicBe = 0x411;  // Б, on the comma key
constexpr int kCyrillicA = 0x410;   // А, on the key of F

QLineEdit* TypeInto(QtProgram& program, const NumberBox& number, int base, const Presses& presses) {
  if (number.extended) program.application.SwitchToExtended();
  const QtToolkit::QtForm& form = number.extended ? program.extended : program.simple;
  Choose(form, number.list, base - 2);
  auto* box = Find<QLineEdit>(form, number.box);
  for (const Press& press : presses) {
    QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(press.qtKey), press.text,
                        press.modifiers);
  }
  return box;
}

}  // namespace

Q_DECLARE_METATYPE(Presses)

class TypedDigitsTest : public QObject {
  Q_OBJECT

 private slots:
  void eachBoxGetsTheDigitOfTheKey_data();
  void eachBoxGetsTheDigitOfTheKey();
  void aNumberTypedOnARussianLayoutConverts();
};

void TypedDigitsTest::eachBoxGetsTheDigitOfTheKey_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("base");
  QTest::addColumn<Presses>("presses");
  QTest::addColumn<QString>("text");
  struct Row {
    const char* name;
    int base;
    Presses presses;
    QString text;
  };
  const Row rows[] = {
      {"letter keys without Shift", 16, {{Qt::Key_A, kNone, "a"}, {Qt::Key_B, kNone, "b"}}, "AB"},
      {"a letter key with Shift and Caps Lock", 16, {{Qt::Key_C, kShift, "c"}}, "C"},
      {"digit keys with Shift",
       10,
       {{Qt::Key_Exclam, kShift, "!"}, {Qt::Key_NumberSign, kShift, "#"}},
       "13"},
      {"a Russian layout",
       16,
       {{kCyrillicEf, kNone, "ф"}, {kCyrillicBe, kNone, "б"}, {Qt::Key_1, kNone, "1"}},
       "A,1"},
      {"a Russian layout with Shift",
       16,
       {{kCyrillicEf, kShift, "Ф"}, {kCyrillicA, kShift, "А"}},
       "AF"},
  };
  for (std::size_t box = 0; box < std::size(kBoxes); ++box) {
    for (const Row& row : rows) {
      QTest::addRow("%s, %s", kBoxes[box].name, row.name)
          << static_cast<int>(box) << row.base << row.presses << row.text;
    }
  }
}

void TypedDigitsTest::eachBoxGetsTheDigitOfTheKey() {
  QFETCH(int, box);
  QFETCH(int, base);
  QFETCH(Presses, presses);
  QFETCH(QString, text);
  QtProgram program;
  QCOMPARE(TypeInto(program, kBoxes[box], base, presses)->text(), text);
  QVERIFY(program.desktop.Messages().empty());
}

void TypedDigitsTest::aNumberTypedOnARussianLayoutConverts() {
  QtProgram program;
  TypeInto(program, kBoxes[0], 16,
           {{kCyrillicEf, kNone, "ф"}, {kCyrillicBe, kNone, "б"}, {Qt::Key_1, kNone, "1"}});
  Choose(program.simple, "Combo2", 8);  // base 10
  Click(program.simple, "Command1");
  QCOMPARE(Find<QLineEdit>(program.simple, "Text2")->text(), QStringLiteral("10,062500000000"));
}

QTEST_MAIN(TypedDigitsTest)
#include "typed_digits_test.moc"
