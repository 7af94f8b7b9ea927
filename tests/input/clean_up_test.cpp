// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "engine/utf8_characters.h"
#include "input/clean_up.h"

namespace {

namespace Key = Toolkit::Key;
using CleanUp = std::function<void(Toolkit::TextBox&)>;

// Checks how leading zeros are removed from a number box and how a leading comma gets its zero.
// The constants wrap the clean-up procedures as functions of a box alone, with the key already
// fixed, so the tables can pair each row with the procedure to run. The first test compares the
// text and the caret; the second attaches a counting peer to see how often the box is written.
const CleanUp kDigitLoop = [](Toolkit::TextBox& box) {
  Functions::StripLeadingZeros(box, Key::Digit(5));
};
// The comma key switches the loop off: 007 stays 007, because a zero in front may be the one the
// new comma needs.
const CleanUp kCommaLoop = [](Toolkit::TextBox& box) {
  Functions::StripLeadingZeros(box, Key::Comma);
};
const CleanUp kSignLoop = [](Toolkit::TextBox& box) {
  Functions::StripLeadingZerosAfterSign(box, Key::Digit(5));
};
const CleanUp kSignCommaLoop = [](Toolkit::TextBox& box) {
  Functions::StripLeadingZerosAfterSign(box, Key::Comma);
};
// Unlike the bare loops, the two normalizing procedures take no key and also put the missing zero
// before a comma: ,5 becomes 0,5, and for an operand -,5 becomes -0,5.
const CleanUp kInput = [](Toolkit::TextBox& box) { Functions::NormalizeInput(box); };
const CleanUp kOperand = [](Toolkit::TextBox& box) { Functions::NormalizeOperand(box); };

struct CleanUpRow {
  const char* name;
  const CleanUp& cleanUp;
  const char* before;
  const char* after;
};

TEST(CleanUp, ResultsAndCaret) {
  const CleanUpRow rows[] = {
      {"a lone zero goes", kInput, "0", ""},
      {"every leading zero goes", kInput, "007", "7"},
      {"a zero before the comma stays", kInput, "0,5", "0,5"},
      {"only the last zero before the comma stays", kInput, "00,5", "0,5"},
      {"a leading comma gets its zero", kInput, ",5", "0,5"},
      {"a comma alone gets its zero", kInput, ",", "0,"},
      {"a second comma is no digit", kInput, ",,", "0,,"},
      {"a leading minus is left alone", kInput, "-05", "-05"},
      {"a letter in front stops the clean-up", kInput, "A0", "A0"},
      {"an empty text stays empty", kInput, "", ""},
      {"the digit loop drops zeros", kDigitLoop, "007", "7"},
      {"the digit loop leaves a leading comma", kDigitLoop, ",5", ",5"},
      {"the digit loop keeps the zero before a comma", kDigitLoop, "00,5", "0,5"},
      {"the loops skip the comma key", kCommaLoop, "007", "007"},
      {"the sign loop drops zeros behind the sign", kSignLoop, "-007", "-7"},
      {"the sign loop empties a signed zero", kSignLoop, "-0", "-"},
      {"the sign loop keeps -0 before a comma", kSignLoop, "-0,5", "-0,5"},
      {"the sign loop works plainly without a sign", kSignLoop, "007", "7"},
      {"the sign loop leaves a comma behind the sign", kSignLoop, "-,5", "-,5"},
      {"the sign loop skips the comma key", kSignCommaLoop, "-007", "-007"},
      {"the operand clean-up empties a signed zero", kOperand, "-0", "-"},
      {"the operand clean-up drops zeros behind the sign", kOperand, "-007", "-7"},
      {"the operand clean-up keeps -0 before a comma", kOperand, "-0,5", "-0,5"},
      {"a comma behind the sign gets its zero", kOperand, "-,5", "-0,5"},
      {"a comma alone behind the sign gets its zero", kOperand, "-,", "-0,"},
      {"the sign alone stays", kOperand, "-", "-"},
      {"an unsigned operand is cleaned plainly", kOperand, "00,5", "0,5"},
      {"an unsigned leading comma gets its zero", kOperand, ",5", "0,5"},
      {"a second minus is not a zero", kOperand, "--0", "--0"},
      {"the caret counts characters", kInput, ",Жё", "0,Жё"},
  };
  for (const CleanUpRow& row : rows) {
    SCOPED_TRACE(row.name);
    Toolkit::TextBox box;
    box.SetText(row.before);
    // Position 1 tells a moved caret from an untouched one in rows such as ,5, where the caret
    // must end at 3.
    box.SetSelStart(1);
    row.cleanUp(box);
    EXPECT_EQ(box.Text(), row.after);
    // As a std::string the text is compared by content with row.before; two const char pointers
    // would be compared by address.
    const std::string after = row.after;
    // A clean-up that changes the text puts the caret at its end; one that changes nothing
    // leaves the caret where it was.
    const std::size_t caret = after == row.before ? 1 : Functions::Utf8::CharacterCount(after);
    // The end is counted in characters: 0,Жё ends at 4, although it takes 6 bytes in UTF-8.
    EXPECT_EQ(box.SelStart(), caret);
  }
}

// Counts the writes that reach the toolkit's side of a box.
class CountingPeer : public Toolkit::ControlPeer {
 public:
  void ShowText(const std::string&) override { ++texts; }
  void ShowCaret(std::size_t) override { ++carets; }
  int texts = 0;
  int carets = 0;
};

TEST(CleanUp, WritesTheBoxOncePerCallAndNotAtAllWithoutAChange) {
  struct Row {
    const char* name;
    const CleanUp& cleanUp;
    // A std::string holds the rows built at run time from a thousand zeros.
    std::string before;
    const char* after;
    int writes;
  };
  const Row rows[] = {
      {"a thousand zeros in one write", kDigitLoop, std::string(1000, '0') + "1", "1", 1},
      {"zeros and the comma's zero in one write", kInput, std::string(1000, '0') + "1", "1", 1},
      {"zeros behind the sign in one write", kSignLoop, "-" + std::string(1000, '0') + "1", "-1",
       1},
      {"zeros and the comma's zero behind the sign", kOperand, "-000,5", "-0,5", 1},
      {"nothing to clean, nothing written", kInput, "0,5", "0,5", 0},
      {"nothing to clean behind the sign", kOperand, "-0,5", "-0,5", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Toolkit::TextBox box;
    box.SetText(row.before);
    CountingPeer peer;
    // The peer is attached after the starting text is set, so that write is not counted and the
    // counters begin at 0 for the clean-up.
    box.Attach(&peer);
    row.cleanUp(box);
    // The peer is declared after the box and so destroyed first; detaching it keeps the box from
    // holding a pointer to a dead object.
    box.Attach(nullptr);
    EXPECT_EQ(box.Text(), row.after);
    // One write for a thousand zeros means the loop works on a copy of the text and stores the
    // result once, not once per zero.
    EXPECT_EQ(peer.texts, row.writes);
    EXPECT_EQ(peer.carets, row.writes);
  }
}

}  // namespace
