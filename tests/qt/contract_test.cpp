// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's shared rules hold on the test double and on the Qt binding alike: every case runs
// once through the double's user calls and once through real Qt widgets.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "input/base_lists.h"
#include "qt/qt_form.h"
#include "tests/qt/small_form.h"
#include "tests/support/qt_program.h"
#include "tests/support/recording_desktop.h"

namespace {

// The user's actions and what the window shows, on one toolkit.
class Kit {
 public:
  // The test owns its kit through a pointer to this base, so the destructor must be virtual for
  // the Qt kit to destroy its window.
  virtual ~Kit() = default;
  virtual void Choose(int index) = 0;
  virtual void Click() = 0;
  virtual int ShownIndex() const = 0;
  virtual std::string ShownListText() const = 0;
  virtual std::string ShownBoxText() const = 0;
  virtual bool ShownVisible() const = 0;
};

// On the test double.
class DoubleKit : public Kit {
 public:
  explicit DoubleKit(SmallForm& small) : small_(small) {}
  void Choose(int index) override { small_.Combo1.UserChoose(index); }
  void Click() override { small_.Command1.UserClick(); }
  // The double has no widgets, so what it shows is the state of the controls themselves. On Qt the
  // same questions go to the widgets, which proves that the state reached them.
  int ShownIndex() const override { return small_.Combo1.ListIndex(); }
  std::string ShownListText() const override { return small_.Combo1.Text(); }
  std::string ShownBoxText() const override { return small_.Text1.Text(); }
  bool ShownVisible() const override { return small_.form.Visible(); }

 private:
  SmallForm& small_;
};

// On real widgets: the list is chosen from its open popup with the mouse.
class QtKit : public Kit {
 public:
  explicit QtKit(SmallForm& small) : form_(small.form, desktop_) {}
  // The leading :: selects the free helper. Without it the name would mean this method, which
  // takes other arguments.
  void Choose(int index) override { ::Choose(form_, "Combo1", index); }
  void Click() override { ::Click(form_, "Command1"); }
  int ShownIndex() const override { return List()->currentIndex(); }
  std::string ShownListText() const override {
    const QComboBox* list = List();
    // With no item chosen the combo box has no current text, and a caption set by code appears as
    // its placeholder. Reading both gives the one text that the user sees.
    return (list->currentIndex() < 0 ? list->placeholderText() : list->currentText()).toStdString();
  }
  std::string ShownBoxText() const override {
    return Find<QLineEdit>(form_, "Text1")->text().toStdString();
  }
  // Before the first Show there is no window yet, and that counts as not visible.
  bool ShownVisible() const override { return form_.Window() && form_.Window()->isVisible(); }

 private:
  QComboBox* List() const { return Find<QComboBox>(form_, "Combo1"); }

  // Members are built in this order and destroyed in reverse, so the desktop exists before the
  // form that is given it and outlives that form.
  RecordingDesktop desktop_;
  QtToolkit::QtForm form_;
};

}  // namespace

class ContractTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase_data();
  void init();
  void cleanup();

  void showLoadsOnceAndHideKeepsTheControls();
  void choosingAnItemRaisesClickAlsoForTheSameItem();
  void settingTheIndexFromCodeRaisesClickNestedOnlyWhenItChanges();
  void aRefusedChoiceIsSetBackInANestedClick();
  void aListTextSetShowsTheCaptionWithNoChoiceAndNoEvent();
  void aDisabledListOrButtonRaisesNothing();

 private:
  std::unique_ptr<SmallForm> small_;
  std::unique_ptr<Kit> kit_;
};

// Every case runs on both toolkits.
void ContractTest::initTestCase_data() {
  // This table is global: Qt Test runs every test function once for each of its rows, so a new
  // case needs no table of its own.
  QTest::addColumn<bool>("onQt");
  QTest::newRow("test double") << false;
  QTest::newRow("Qt widgets") << true;
}

// Qt Test calls this before each run of a case, so counters and lists start fresh. The kit is
// built on the form and must come second.
void ContractTest::init() {
  QFETCH_GLOBAL(bool, onQt);
  small_ = std::make_unique<SmallForm>();
  if (onQt) {
    kit_ = std::make_unique<QtKit>(*small_);
  } else {
    kit_ = std::make_unique<DoubleKit>(*small_);
  }
}

// The Qt window goes before the form it shows.
void ContractTest::cleanup() {
  kit_.reset();
  small_.reset();
}

void ContractTest::showLoadsOnceAndHideKeepsTheControls() {
  SmallForm& small = *small_;
  QCOMPARE(small.loads, 0);
  small.form.Show();
  QCOMPARE(small.loads, 1);
  QVERIFY(kit_->ShownVisible());
  kit_->Choose(2);
  small.Text1.SetText("12");
  small.Command1.SetEnabled(false);

  small.form.Hide();
  QVERIFY(!kit_->ShownVisible());
  small.form.Show();
  QCOMPARE(small.loads, 1);
  QVERIFY(kit_->ShownVisible());
  QCOMPARE(kit_->ShownIndex(), 2);
  QCOMPARE(kit_->ShownBoxText(), "12");
  // The button was disabled before the window was hidden. A click that raises nothing shows that
  // this state survived, along with the chosen item and the text.
  kit_->Click();
  QCOMPARE(small.buttonClicks, 0);
}

void ContractTest::choosingAnItemRaisesClickAlsoForTheSameItem() {
  small_->form.Show();
  kit_->Choose(1);
  kit_->Choose(1);
  // Each entry is the index chosen when Click ran, so two entries of 1 show that choosing the
  // current item again counts as a click.
  QCOMPARE(small_->listClicks, (std::vector<int>{1, 1}));
  QCOMPARE(kit_->ShownIndex(), 1);
  QCOMPARE(kit_->ShownListText(), "3");
}

void ContractTest::settingTheIndexFromCodeRaisesClickNestedOnlyWhenItChanges() {
  small_->form.Show();
  small_->Combo1.SetListIndex(2);
  QCOMPARE(small_->listClicks, (std::vector<int>{2}));  // ran before the set returned
  // The index is already 2, so this set raises nothing. A handler that sets the same index again
  // therefore cannot call itself without end.
  small_->Combo1.SetListIndex(2);
  QCOMPARE(small_->listClicks, (std::vector<int>{2}));
  QCOMPARE(kit_->ShownIndex(), 2);
}

void ContractTest::aRefusedChoiceIsSetBackInANestedClick() {
  small_->form.Show();
  small_->refusedIndex = 2;
  kit_->Choose(1);
  kit_->Choose(2);
  // The handler notes the index first and then sets a refused choice back to 0. Choosing 1 adds 1,
  // and choosing 2 adds 2 and, from inside that handler, 0.
  QCOMPARE(small_->listClicks, (std::vector<int>{1, 2, 0}));
  QCOMPARE(small_->Combo1.ListIndex(), 0);
  QCOMPARE(kit_->ShownIndex(), 0);
  QCOMPARE(kit_->ShownListText(), "2");
}

void ContractTest::aListTextSetShowsTheCaptionWithNoChoiceAndNoEvent() {
  small_->form.Show();
  QCOMPARE(kit_->ShownListText(), BaseLists::kSourceCaption);
  kit_->Choose(1);
  small_->Combo1.SetText(BaseLists::kTargetCaption);
  // Setting a caption drops the choice, so the index goes from 1 to -1. No Click reports this, and
  // the list of clicks still holds just the user's own.
  QCOMPARE(small_->Combo1.ListIndex(), -1);
  QCOMPARE(kit_->ShownIndex(), -1);
  QCOMPARE(kit_->ShownListText(), BaseLists::kTargetCaption);
  QCOMPARE(small_->listClicks, (std::vector<int>{1}));
}

void ContractTest::aDisabledListOrButtonRaisesNothing() {
  small_->form.Show();
  small_->Combo1.SetEnabled(false);
  small_->Command1.SetEnabled(false);
  kit_->Choose(1);
  kit_->Click();
  QVERIFY(small_->listClicks.empty());
  QCOMPARE(small_->buttonClicks, 0);
  // The choice must have no effect at all: an index other than -1 would mean that the list had
  // changed without telling the program.
  QCOMPARE(kit_->ShownIndex(), -1);
}

QTEST_MAIN(ContractTest)
#include "contract_test.moc"
