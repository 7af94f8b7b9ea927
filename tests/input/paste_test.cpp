// SPDX-License-Identifier: GPL-3.0-or-later
// What enters a number box by a paste or by "MR" is what the box shows: the control and format
// characters are gone, every visible character stays, and the limit is counted on what remains.
// A paste goes in at its place unfiltered, or is refused whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/base_check.h"
#include "input/messages.h"
#include "input/paste.h"
#include "input/recall.h"
#include "input/visible_text.h"
#include "tests/input/box_fixture.h"
#include "toolkit/text_limit.h"

namespace {

using Toolkit::kMostBoxCharacters;

struct VisibleRow {
  const char* name;
  std::string text;
  std::string visible;
};

TEST(VisibleTextTest, KeepsWhatABoxShowsAndNothingElse) {
  using namespace std::string_literals;
  const std::vector<VisibleRow> rows{
      {"a trailing line break", "FF\n", "FF"},
      {"NUL",
       "1\0"
       "2"s,
       "12"},
      {"line breaks and a tab inside", "1\r\n2\t3", "123"},
      {"a soft hyphen", "1\u00AD2", "12"},
      {"a zero-width space", "1\u200B2", "12"},
      {"a left-to-right mark", "\u200E12", "12"},
      {"a right-to-left override", "\u202E12", "12"},
      {"a word joiner", "1\u20602", "12"},
      {"a byte-order mark", "\uFEFF12", "12"},
      {"a DEL and a C1 control", "1\x7F\u00852", "12"},
      {"a tag character", "1\U000E00412", "12"},
      {"an emoji stays", "1\U0001F600F", "1\U0001F600F"},
      {"Cyrillic and a no-break space stay", "1\u0444\u00A02", "1\u0444\u00A02"},
      {"lower-case digits stay", "ff", "ff"},
      {"a byte that is no UTF-8 becomes the U+FFFD it shows as",
       "1\xFF"
       "2",
       "1\uFFFD2"},
      // A dropped control character never joins the bytes around it into a character.
      {"C2 01 8E is not U+008E", "\xC2\x01\x8E", "\uFFFD\uFFFD"},
      {"E2 01 80 01 8B is not U+200B", "\xE2\x01\x80\x01\x8B", "\uFFFD\uFFFD\uFFFD"},
      {"the bytes of the windows fuzzer's finding", "\x46\xDC\x8E\xC2\x01\x8E",
       "F\u070E\uFFFD\uFFFD"},
  };
  for (const VisibleRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Functions::VisibleText(row.text), row.visible);
  }
}

const ShownMessage kTooLong = Shown(Messages::kOutOfRange);

// A number box of the simple window with base 16 chosen, its pastes answered by the rule of the
// number boxes.
struct PasteFixture : NumberBoxFixture {
  PasteFixture() : NumberBoxFixture(BoxKind::Simple) {
    Choose(16);
    box.OnPaste([this](const Toolkit::Paste& paste) {
      Functions::PasteIntoNumberBox(desktop, box, paste);
    });
  }
};

struct PasteRow {
  const char* name;
  std::string before;
  Toolkit::Paste paste;
  std::string after;
  std::size_t caret;
};

TEST(PasteTest, GoesInAtItsPlaceWithTheCaretAfterIt) {
  const std::vector<PasteRow> rows{
      {"at the end", "FF", {"12", 2, 2}, "FF12", 4},
      {"at the start, not filtered", "FF", {"-9,9,", 0, 0}, "-9,9,FF", 5},
      {"in place of a range", "F0F", {"A", 1, 2}, "FAF", 2},
      {"nothing in place of a range deletes it", "F0F", {"", 0, 2}, "F", 0},
      {"the whole text replaced", "FF", {"12", 0, 2}, "12", 2},
      {"a place past the end is the end", "FF", {"1", 5, 9}, "FF1", 3},
      {"invisible characters go", "FF", {"\u200B1\n", 1, 1}, "F1F", 2},
      {"after a character of several bytes", "1\u0444F", {"2", 2, 2}, "1\u04442F", 3},
      // The places and the caret count characters, of two, three and four bytes alike.
      {"characters of two bytes",
       "\u0416\u0416",
       {"\u0444\u0444", 1, 1},
       "\u0416\u0444\u0444\u0416",
       3},
      {"characters of three bytes in place of one",
       "\u20AC\u20AC\u20AC",
       {"\u20BD\u20BD", 1, 2},
       "\u20AC\u20BD\u20BD\u20AC",
       3},
      {"characters of four bytes",
       "\U0001F600F",
       {"\U0001F601\U0001F602", 1, 1},
       "\U0001F600\U0001F601\U0001F602F",
       3},
  };
  for (const PasteRow& row : rows) {
    SCOPED_TRACE(row.name);
    PasteFixture number;
    number.Set(row.before, 0);
    number.box.UserPaste(row.paste);
    EXPECT_EQ(number.box.Text(), row.after);
    EXPECT_EQ(number.box.SelStart(), row.caret);
    EXPECT_TRUE(number.desktop.Messages().empty());
  }
}

// A lock holds the key that set it and nothing after: whatever key came before, "2A" pasted
// behind "1F" is taken, and the next key is judged by the key filter again.
TEST(PasteTest, NoLockRefusesIt) {
  namespace Key = Toolkit::Key;
  struct Row {
    const char* name;
    BoxKind kind;
    int base;  // 0: none chosen
    std::vector<Toolkit::KeyCode> keys;
  };
  const std::vector<Row> rows{
      {"the extended input box, locked at start", BoxKind::Operand, 0, {}},
      {"a key with no base chosen", BoxKind::Simple, 0, {Key::Digit(1)}},
      {"the input box after a key with no base chosen", BoxKind::Operand, 0, {Key::End}},
      {"a refused key", BoxKind::Simple, 16, {Key::Letter('G')}},
      {"a moving key", BoxKind::Simple, 16, {Key::Digit(1), Key::End}},
      {"the input box after a refused key", BoxKind::Operand, 16, {Key::Left}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NumberBoxFixture number(row.kind);
    if (row.base != 0) number.Choose(row.base);
    number.box.OnPaste([&number](const Toolkit::Paste& paste) {
      Functions::PasteIntoNumberBox(number.desktop, number.box, paste);
    });
    number.Set("1F", 2);
    for (const Toolkit::KeyCode key : row.keys) TypeKey(number.box, key);
    number.Set("1F", 2);
    ASSERT_TRUE(number.box.Locked());
    number.desktop.TakeMessages();

    number.box.UserPaste({"2A", 2, 2});
    EXPECT_EQ(number.box.Text(), "1F2A");
    EXPECT_EQ(number.box.SelStart(), 4U);
    EXPECT_TRUE(number.desktop.Messages().empty());

    TypeKey(number.box, Key::Letter('G'), "G");
    EXPECT_EQ(number.box.Text(), "1F2A");
    EXPECT_TRUE(number.box.Locked());
  }
}

TEST(PasteTest, ADisabledBoxRefusesIt) {
  PasteFixture disabled;
  disabled.Set("FF", 1);
  disabled.box.SetEnabled(false);
  disabled.box.UserPaste({"12", 0, 0});
  EXPECT_EQ(disabled.box.Text(), "FF");
  EXPECT_TRUE(disabled.desktop.Messages().empty());
}

// The message of a refused base choice is open while the paste comes.
TEST(PasteTest, NothingIsPastedUnderAnOpenMessageBox) {
  PasteFixture number;
  number.Set("FF", 2);
  Toolkit::Label accepted;
  accepted.SetCaption(std::to_string(BaseLists::IndexOf(16)));
  number.desktop.DeliverWhileNextBoxIsOpen([&] { number.box.UserPaste({"999", 0, 0}); });
  number.list.SetListIndex(BaseLists::IndexOf(2));
  EXPECT_FALSE(Functions::CheckBaseChoice(number.desktop, number.list, number.box, accepted));
  EXPECT_EQ(number.desktop.DeliveredWhileOpen(), 1);
  EXPECT_EQ(number.box.Text(), "FF");
}

TEST(PasteTest, TheLimitIsCountedOnWhatRemains) {
  const std::string full(kMostBoxCharacters, 'F');
  PasteFixture fits;
  fits.Set("", 0);
  fits.box.UserPaste({full + "\r\n\u200B", 0, 0});
  EXPECT_EQ(fits.box.Text(), full);
  // Replacing a character keeps a full box as long as it was.
  fits.box.UserPaste({"1", 0, 1});
  EXPECT_EQ(fits.box.Text(), "1" + full.substr(1));
  EXPECT_TRUE(fits.desktop.Messages().empty());

  PasteFixture tooLong;
  tooLong.Set(full, 0);
  tooLong.box.UserPaste({"1", 0, 0});
  EXPECT_EQ(tooLong.box.Text(), full);
  EXPECT_EQ(tooLong.desktop.TakeMessages(), std::vector<ShownMessage>{kTooLong});
  // A drop is refused without a word, as a refused key is.
  tooLong.box.UserPaste({"1", 0, 0, true});
  EXPECT_EQ(tooLong.box.Text(), full);
  EXPECT_TRUE(tooLong.desktop.Messages().empty());
}

// A box of characters of one to four bytes each is full at the same count of characters.
TEST(PasteTest, TheLimitCountsCharactersOfAnySize) {
  for (const std::string character : {"1", "\u0444", "\u20AC", "\U0001F600"}) {
    SCOPED_TRACE(character.size());
    std::string almost;
    for (std::size_t count = 1; count < kMostBoxCharacters; ++count) almost += character;
    PasteFixture number;
    number.Set(almost, 0);
    number.box.UserPaste({character, 0, 0});
    const std::string full = character + almost;
    EXPECT_TRUE(number.box.Text() == full) << number.box.Text().size() << " bytes";
    EXPECT_TRUE(number.desktop.Messages().empty());
    number.box.UserPaste({character, 0, 0});
    EXPECT_TRUE(number.box.Text() == full) << number.box.Text().size() << " bytes";
    EXPECT_EQ(number.desktop.TakeMessages(), std::vector<ShownMessage>{kTooLong});
  }
}

TEST(RecallTest, PutsInTheVisibleCharactersUpToTheLimit) {
  const std::string full(kMostBoxCharacters, 'F');
  using namespace std::string_literals;
  PasteFixture number;
  Functions::RecallInto(number.desktop, number.box,
                        "\u200F1\0"
                        "2F\n"s);
  EXPECT_EQ(number.box.Text(), "12F");
  Functions::RecallInto(number.desktop, number.box, full + "\n");
  EXPECT_EQ(number.box.Text(), full);
  EXPECT_TRUE(number.desktop.Messages().empty());

  Functions::RecallInto(number.desktop, number.box, "1" + full);
  EXPECT_EQ(number.box.Text(), full);
  EXPECT_EQ(number.desktop.Messages(), std::vector<ShownMessage>{kTooLong});

  // Only what shows counts: a text far longer than the limit in zero-width spaces still fits.
  std::string spaced;
  for (std::size_t count = 0; count < 2 * kMostBoxCharacters; ++count) spaced += "\u200B";
  Functions::RecallInto(number.desktop, number.box, spaced + "1A" + spaced);
  EXPECT_EQ(number.box.Text(), "1A");
  EXPECT_EQ(number.desktop.Messages(), std::vector<ShownMessage>{kTooLong});
}

}  // namespace
