// The toolkit's shared rules hold on the test double and on the Qt binding alike: the same
// cases run once through the double's user calls and once through real Qt widgets.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "qt/qt_form.h"
#include "tests/shell/small_form.h"
#include "tests/shell/widget_actions.h"
#include "tests/support/desktop_double.h"
#include "tests/support/recording_desktop.h"

namespace {

// The user's actions and what the window shows, on the test double.
class DoubleToolkit {
 public:
  explicit DoubleToolkit(SmallForm& small) : small_(small) {}
  void Choose(int index) { small_.Combo1.UserChoose(index); }
  void Click() { small_.Command1.UserClick(); }
  int ShownIndex() const { return small_.Combo1.ListIndex(); }
  std::string ShownListText() const { return small_.Combo1.Text(); }
  std::string ShownBoxText() const { return small_.Text1.Text(); }
  bool ShownVisible() const { return small_.form.Visible(); }

 private:
  SmallForm& small_;
};

// The same on real widgets: the list is chosen from its open popup with the mouse.
class QtToolkitUnderTest {
 public:
  explicit QtToolkitUnderTest(SmallForm& small) : small_(small), form_(small.form, desktop_) {}

  // The widget is driven through its popup, not through setCurrentIndex, so Qt raises the signals
  // that a user's choice raises, also when the item is already current.
  void Choose(int index) { ChooseItem(Widget<QComboBox>("Combo1"), index); }
  void Click() { QTest::mouseClick(Widget<QPushButton>("Command1"), Qt::LeftButton); }
  int ShownIndex() const { return Widget<QComboBox>("Combo1")->currentIndex(); }
  std::string ShownListText() const {
    const QComboBox* list = Widget<QComboBox>("Combo1");
    // At index -1 a QComboBox has no current text, and the caption is drawn from its placeholder.
    // Reading the placeholder then lets this answer match the double's Text(), which gives the
    // caption in the same state.
    return (list->currentIndex() < 0 ? list->placeholderText() : list->currentText()).toStdString();
  }
  std::string ShownBoxText() const { return Widget<QLineEdit>("Text1")->text().toStdString(); }
  bool ShownVisible() const { return form_.Window() && form_.Window()->isVisible(); }

 private:
  template <class W>
  W* Widget(const char* name) const {
    W* widget = form_.Window()->findChild<W*>(QString::fromLatin1(name));
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // a pointer. EXPECT_NE records the missing control's name instead.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  SmallForm& small_;
  // Declared ahead of form_, which takes it in the constructor: members are built in this order
  // and destroyed in reverse, so the desktop outlives the form that was given it.
  RecordingDesktop desktop_;
  QtToolkit::QtForm form_;
};

template <class Kit>
class ContractTest : public ::testing::Test {
 protected:
  SmallForm small;
  // Has to follow small, because the kit keeps a reference to it and the Qt kit builds its form
  // from it at once.
  Kit kit{small};
};

using Toolkits = ::testing::Types<DoubleToolkit, QtToolkitUnderTest>;
// Each case below is compiled and run once per kit. The fixture is a template base, so its members
// are reached through this->.
TYPED_TEST_SUITE(ContractTest, Toolkits);

TYPED_TEST(ContractTest, ShowLoadsOnceAndHideKeepsTheControls) {
  EXPECT_EQ(this->small.loads, 0);
  this->small.form.Show();
  EXPECT_EQ(this->small.loads, 1);
  EXPECT_TRUE(this->kit.ShownVisible());
  this->kit.Choose(2);
  this->small.Text1.SetText("12");
  this->small.Command1.SetEnabled(false);

  this->small.form.Hide();
  EXPECT_FALSE(this->kit.ShownVisible());
  this->small.form.Show();
  EXPECT_EQ(this->small.loads, 1);
  EXPECT_TRUE(this->kit.ShownVisible());
  EXPECT_EQ(this->kit.ShownIndex(), 2);
  EXPECT_EQ(this->kit.ShownBoxText(), "12");
  // The button was disabled before the window was hidden. A real click that still counts nothing
  // shows that the second Show brought the disabled state back along with the index and the text.
  this->kit.Click();
  EXPECT_EQ(this->small.buttonClicks, 0);
}

TYPED_TEST(ContractTest, ChoosingAnItemRaisesClickAlsoForTheSameItem) {
  this->small.form.Show();
  this->kit.Choose(1);
  this->kit.Choose(1);
  // Two entries for one item: a user's choice raises Click even without a change, unlike
  // SetListIndex in the next case.
  EXPECT_EQ(this->small.listClicks, (std::vector<int>{1, 1}));
  EXPECT_EQ(this->kit.ShownIndex(), 1);
  EXPECT_EQ(this->kit.ShownListText(), "3");
}

TYPED_TEST(ContractTest, SettingTheIndexFromCodeRaisesClickNestedOnlyWhenItChanges) {
  this->small.form.Show();
  this->small.Combo1.SetListIndex(2);
  EXPECT_EQ(this->small.listClicks, (std::vector<int>{2}));  // ran before the set returned
  this->small.Combo1.SetListIndex(2);
  EXPECT_EQ(this->small.listClicks, (std::vector<int>{2}));
  EXPECT_EQ(this->kit.ShownIndex(), 2);
}

TYPED_TEST(ContractTest, ARefusedChoiceIsSetBackInANestedClick) {
  this->small.form.Show();
  this->small.refusedIndex = 2;
  this->kit.Choose(1);
  this->kit.Choose(2);
  // Choosing 1 records 1. Choosing 2 records 2, and the handler's SetListIndex(0) records 0 before
  // the outer Click ends. The checks that follow make sure that the widget also ends on 0 and does
  // not return to the item the user picked.
  EXPECT_EQ(this->small.listClicks, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(this->small.Combo1.ListIndex(), 0);
  EXPECT_EQ(this->kit.ShownIndex(), 0);
  EXPECT_EQ(this->kit.ShownListText(), "2");
}

TYPED_TEST(ContractTest, AListTextSetShowsTheCaptionWithNoChoiceAndNoEvent) {
  this->small.form.Show();
  EXPECT_EQ(this->kit.ShownListText(), "Из СС");
  this->kit.Choose(1);
  this->small.Combo1.SetText("В СС");
  // A caption takes the list out of any choice, so index 1 becomes -1. listClicks keeps its single
  // entry from the choice before, which shows that this change of index raises no Click.
  EXPECT_EQ(this->small.Combo1.ListIndex(), -1);
  EXPECT_EQ(this->kit.ShownIndex(), -1);
  EXPECT_EQ(this->kit.ShownListText(), "В СС");
  EXPECT_EQ(this->small.listClicks, (std::vector<int>{1}));
}

TYPED_TEST(ContractTest, ADisabledListOrButtonRaisesNothing) {
  this->small.form.Show();
  this->small.Combo1.SetEnabled(false);
  this->small.Command1.SetEnabled(false);
  this->kit.Choose(1);
  this->kit.Click();
  EXPECT_TRUE(this->small.listClicks.empty());
  EXPECT_EQ(this->small.buttonClicks, 0);
  // Nothing was chosen before the list was disabled, so -1 means that the attempt left the list as
  // it was.
  EXPECT_EQ(this->kit.ShownIndex(), -1);
}

}  // namespace
