// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/windows/invariants.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/failures.h"
#include "engine/radix.h"
#include "engine/utf8_characters.h"
#include "input/base_lists.h"
#include "input/messages.h"
#include "toolkit/text_limit.h"

// Ends in abort rather than an exception, so no catch around the checks or the handlers can
// swallow a finding, and it works the same in builds that drop assert.
void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

namespace {

// After stops on any message outside this list, so a new message of the program must be added here
// before the fuzzer can meet it.
constexpr std::array<const Toolkit::Message*, 8> kOwnMessages{&Messages::kChooseBaseBeforeTyping,
                                                              &Messages::kWrongBase,
                                                              &Messages::kChooseBase,
                                                              &Messages::kChooseBaseWarning,
                                                              &Messages::kDivisionByZero,
                                                              &Messages::kClearFirst,
                                                              &Messages::kOutOfRange,
                                                              &Messages::kInvalidNumber};

// Compares what was displayed, not the address of the message, because the desktop double records
// shown messages in its own form.
bool IsOwn(const ShownMessage& shown) {
  return std::any_of(kOwnMessages.begin(), kOwnMessages.end(),
                     [&](const Toolkit::Message* own) { return Shown(*own) == shown; });
}

// Both iterators must belong to one string, so this needs Text() to return a reference and not a
// copy.
bool AtMostOneComma(const Toolkit::TextBox& box) {
  return std::count(box.Text().begin(), box.Text().end(), ',') <= 1;
}

bool IsOperator(const std::string& text) {
  return text == "+" || text == "-" || text == "*" || text == "/";
}

// The length and digit tests come before std::stoi so that it can neither throw nor overflow. "16"
// passes; "1", "17" and "1a" do not.
bool NamesABase(const std::string& text) {
  if (text.empty() || text.size() > 2 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const int base = std::stoi(text);
  return base >= 2 && base <= 16;
}

// Takes `piece` off the front of `rest`; false when `rest` does not begin with it.
bool TakeFront(std::string_view& rest, std::string_view piece) {
  // A mismatch leaves `rest` untouched. An empty piece matches at once, which the first evaluation
  // needs, when the old equation line is still empty.
  if (!rest.starts_with(piece)) return false;
  rest.remove_prefix(piece.size());
  return true;
}

// Takes `piece` off the back of `rest`; false when `rest` does not end with it.
bool TakeBack(std::string_view& rest, std::string_view piece) {
  if (!rest.ends_with(piece)) return false;
  rest.remove_suffix(piece.size());
  return true;
}

// These two texts end the exemption that CheckCommas gives to a box filled by "MR" or a paste.
bool Emptied(const Toolkit::TextBox& box) { return box.Text().empty() || box.Text() == "0"; }

// Steps by whole UTF-8 characters, since the later bytes of a long character mean nothing when
// tested alone.
bool HoldsOnlyVisibleCharacters(const Toolkit::TextBox& box) {
  const std::string& text = box.Text();
  for (std::size_t offset = 0; offset < text.size();
       offset += Functions::Utf8::CharacterLength(text, offset)) {
    if (Functions::Utf8::IsControlOrFormat(Functions::Utf8::CharacterAt(text, offset))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Searches only from the message count that Before stored, so a message of an earlier event cannot
// excuse or fail this one.
bool Watch::Showed(const Toolkit::Message& message) const {
  const auto& shown = desktop_.Messages();
  return std::find(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore_), shown.end(),
                   Shown(message)) != shown.end();
}

// Division by zero is left out on purpose: it lets the command go on, while these two messages
// require a full rollback.
bool Watch::ShowedEngineFailure() const {
  return Showed(Messages::kOutOfRange) || Showed(Messages::kInvalidNumber);
}

// Reads the window as it is now: in Before that is the window the event meets, in After the one it
// leaves showing.
bool Watch::OnExtended() const { return app_.Extended().Window().Visible(); }

// Must run before the event, because "=" disables the very buttons and lists that are tested here;
// Before keeps the answer in sign_ for the later checks.
char Watch::EvaluatingSign() const {
  Cool& cool = app_.Extended();
  if (target_ == nullptr || !target_->Enabled() || !OnExtended()) return 0;
  if (cool.Combo3.ListIndex() < 0 || cool.Combo4.ListIndex() < 0) return 0;
  if (target_ == &cool.Command4) return '+';
  if (target_ == &cool.Command2) return '-';
  if (target_ == &cool.Command6) return '*';
  if (target_ == &cool.Command5) return '/';
  // An enabled Command2 stands for an open chain, so a second "=" after a finished one counts as
  // no evaluation.
  if (target_ == &cool.Command1 && cool.Command2.Enabled()) return '=';
  return 0;
}

// Counts the enabled digit keys and takes the count as the base, which holds only if they are the
// lowest ones. Keys 0 to 7 give 8; keys 0 to 6 with 9 also count 8, but key 7 is off and the
// prefix check fails. No enabled key means no base.
std::optional<int> Watch::KeypadBase() const {
  Cool& cool = app_.Extended();
  std::array<const Toolkit::Button*, 16> keys{};
  for (int value = 0; value < 16; ++value)
    keys[static_cast<std::size_t>(value)] = &cool.DigitKey(value);
  const auto enabled =
      std::count_if(keys.begin(), keys.end(), [](const auto* key) { return key->Enabled(); });
  const bool prefix = std::all_of(keys.begin(), keys.begin() + enabled,
                                  [](const auto* key) { return key->Enabled(); });
  Check(prefix, "the enabled digit keys are those of the values below a base");
  Check(cool.Command29.Enabled() == (enabled > 0) && cool.Command30.Enabled() == (enabled > 0),
        "\",\" and \"+/-\" are enabled with the keypad");
  if (enabled == 0) return std::nullopt;
  Check(enabled >= 2, "a keypad for a base has at least the digits 0 and 1");
  return static_cast<int>(enabled);
}

void Watch::Pasting(const Toolkit::TextBox* box) {
  pasted_ = box;
  // Whatever key locked the box before: a lock holds keys only.
  pastedTakes_ = box != nullptr && box->Enabled();
}

// Stores the state that the checks in After compare with, so it must run directly before the
// event. target_ and the message count come first, as the helpers called further down read them.
void Watch::Before(const Toolkit::Control* target) {
  target_ = target;
  shownBefore_ = desktop_.Messages().size();
  simpleBefore_ = StateOf(app_.Simple().Window());
  extendedBefore_ = StateOf(app_.Extended().Window());
  Cool& cool = app_.Extended();
  sign_ = EvaluatingSign();
  // An empty operand box counts as "0", and the equation line is expected to record it so.
  operandBefore_ = cool.Text3.Text().empty() ? "0" : cool.Text3.Text();
  inputBaseBefore_ = BaseLists::BaseAt(cool.Combo3.ListIndex());
  resultBaseBefore_ = BaseLists::BaseAt(cool.Combo4.ListIndex());
  lineBefore_ = cool.Ans.Text();
  runningBefore_ = cool.Text4.Text();
  runningBaseBefore_ = cool.SS.Caption();
  pendingBefore_ = cool.T.Caption();
  chainOpenBefore_ = cool.Command2.Enabled();
  clearingBefore_ = OnExtended() && target == &cool.Command7;
  // A window not yet loaded counts as having its keypad off, so an event that loads it must leave
  // the digit keys disabled.
  keypadBefore_ = cool.Window().Loaded() ? KeypadBase() : std::nullopt;
}

// Runs the checks from the general to the special. Once the program has ended, the windows are no
// longer examined, and the checks of the extended window's chain need that window loaded.
void Watch::After() {
  const auto& shown = desktop_.Messages();
  for (std::size_t i = shownBefore_; i < shown.size(); ++i) {
    Check(IsOwn(shown[i]), "a message that is not one of the system's own");
  }
  Check(desktop_.RanWhileOpen() == 0, "a user action ran while a message box was open");
  if (desktop_.Ended()) return;
  CheckOneWindowShows();
  CheckRollback();
  CheckAcceptedIndexes();
  CheckCommas();
  CheckPaste();
  CheckVisibleNumberBoxes();
  pasted_ = nullptr;
  CheckLimits();
  if (!app_.Extended().Window().Loaded()) return;
  CheckEquationLine();
  CheckRunningResult();
  CheckKeypad();
}

// Comparing the two flags for inequality rejects both cases, two windows showing and none.
void Watch::CheckOneWindowShows() const {
  Check(app_.Simple().Window().Visible() != app_.Extended().Window().Visible(),
        "exactly one window shows until the program ends");
}

// A command that showed an engine failure or the division message left its window as it was,
// apart from what the division lets the command go on to do.
void Watch::CheckRollback() const {
  // An engine failure outranks the division message: if both were shown, nothing at all may have
  // changed.
  const bool failed = ShowedEngineFailure();
  const bool divisionFailed = Showed(Messages::kDivisionByZero);
  if (!failed && !divisionFailed) return;
  if (!OnExtended()) {
    Check(StateOf(app_.Simple().Window()) == simpleBefore_,
          "a failed command of the simple window changed a control");
    return;
  }
  Cool& cool = app_.Extended();
  if (failed) {
    Check(StateOf(cool.Window()) == extendedBefore_,
          "a failed command of the extended window changed a control");
    return;
  }
  // The division failed: the running result and its base stay; the command went on.
  const bool equals = sign_ == '=';
  // The expected state is the old one with only the permitted differences copied in from the new
  // one, so any other change still fails the comparison. Both lists must hold the same controls in
  // the same order.
  std::vector<ControlState> expected = extendedBefore_;
  std::vector<ControlState> now = StateOf(cool.Window());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string& name = expected[i].name;
    // These texts are freed here because they are checked by themselves: T and Text3 below, Ans in
    // CheckEquationLine.
    if (name == "Ans" || name == "T" || name == "Text3") expected[i].text = now[i].text;
    // "=" finishes the window; the keypad check covers the keys.
    if (equals) expected[i].enabled = now[i].enabled;
  }
  Check(now == expected, "a failed division changed a control it must leave");
  // With "/" pending and operand "0", pressing "+" must leave "+" in T and "0" in Text3; pressing
  // "=" must empty both.
  Check(cool.T.Caption() == (equals ? "" : std::string(1, sign_)),
        "after a failed division the pending operator is the command's");
  Check(cool.Text3.Text() == (equals ? "" : operandBefore_),
        "a failed division leaves the operand for an operator and empties it for \"=\"");
  if (equals) {
    Check(!cool.Command2.Enabled() && !cool.Command4.Enabled() && !cool.Command5.Enabled() &&
              !cool.Command6.Enabled() && !cool.Combo3.Enabled() && !cool.Combo4.Enabled(),
          "\"=\" finishes the window also after a failed division");
  }
}

// Example: the line "5[10]+" with operand "-3" in base 10 and the sign "*" must become
// "(5[10]+(-3[10]))*". With operand "2" and "=", a result of 7 in base 10 gives
// "5[10]+2[10]=7[10]".
void Watch::CheckEquationLine() const {
  Cool& cool = app_.Extended();
  const std::string& line = cool.Ans.Text();
  if (clearingBefore_) {
    Check(line.empty(), "\"Очистить\" empties the equation line");
    return;
  }
  // The division message is not among these cases: after a failed division the line must still
  // grow by the operand and the sign.
  if (sign_ == 0 || ShowedEngineFailure()) {
    Check(line == lineBefore_, "only an operator, \"=\" or \"Очистить\" changes the equation line");
    return;
  }
  Check(inputBaseBefore_ >= 2 && inputBaseBefore_ <= 16 && resultBaseBefore_ >= 2 &&
            resultBaseBefore_ <= 16,
        "every base that the equation line records is 2 to 16");
  // Read from both ends: the old line, the operand with its base, the sign, and for "=" what it
  // appends after the evaluation.
  const bool wraps = sign_ == '*' || sign_ == '/';
  // Pieces are cut off by their known text and not searched for, so a minus inside the operand
  // cannot be taken for the command's sign. The order matters: each cut exposes the next piece at
  // the end of `rest`.
  std::string_view rest(line);
  Check(TakeFront(rest, wraps ? "(" + lineBefore_ : lineBefore_),
        "the equation line begins with the old line, behind one more \"(\" for \"*\" and \"/\"");
  if (sign_ == '=') {
    // Text4 and SS are read after the event, because "=" appends the result it has just produced.
    Check(TakeBack(rest, cool.Text4.Text() + "[" + cool.SS.Caption() + "]"),
          "\"=\" ends the equation line with the running result and the base it is written in");
  }
  Check(TakeBack(rest, (wraps ? ")" : "") + std::string(1, sign_)),
        "the command's sign closes its piece of the equation line");
  if (operandBefore_.starts_with('-')) {
    Check(TakeFront(rest, "(") && TakeBack(rest, ")"),
          "a negative operand stands in parentheses in the equation line");
  }
  Check(TakeFront(rest, operandBefore_), "the equation line holds the operand as the box held it");
  Check(rest == "[" + std::to_string(inputBaseBefore_) + "]",
        "the operand's input base follows it in brackets, and nothing else");
}

// Every one-line box, every number box among them, holds at most what a number box may; the
// equation line at most what it may. Counted in characters, as the windows count them.
void Watch::CheckLimits() const {
  for (const Toolkit::Form* window : {&app_.Simple().Window(), &app_.Extended().Window()}) {
    for (const Toolkit::ControlRow& row : window->Controls()) {
      if (row.kind != Toolkit::ControlKind::TextBox) continue;
      const std::size_t characters = Functions::Utf8::CharacterCount(
          static_cast<const Toolkit::TextBox*>(row.control)->Text());
      // The multi-line style is what tells the equation line from the other boxes. Hidden windows
      // are measured too.
      if ((row.style & Toolkit::kMultiLine) != 0) {
        Check(characters <= Toolkit::kMostLineCharacters,
              "the equation line is longer than it may be");
      } else {
        Check(characters <= Toolkit::kMostBoxCharacters,
              "a box is longer than a number box may be");
      }
    }
  }
}

// evaluated_ is a small model of the window kept from event to event: a clear resets it, an
// evaluation without an engine failure sets it, and the result box must agree.
void Watch::CheckRunningResult() {
  Cool& cool = app_.Extended();
  if (clearingBefore_) evaluated_ = false;
  if (sign_ != 0 && !ShowedEngineFailure()) evaluated_ = true;
  const std::string& result = cool.Text4.Text();
  Check(result.empty() == !evaluated_,
        "the running result is empty exactly while no evaluation has run since load or clear");
  if (result.empty()) return;
  Check(NamesABase(cool.SS.Caption()), "the base of the running result is named from 2 to 16");
  try {
    // The value is dropped; what counts is that reading does not throw. NamesABase has already
    // ensured that std::stoi gets a number.
    Functions::ToDecimal(result, std::stoi(cool.SS.Caption()));
  } catch (const Functions::EngineFailure&) {
    Check(false, "the running result reads in its own base");
  }
  // Asked only of an open chain, since "=" leaves no pending operator behind.
  if (cool.Command2.Enabled()) {
    Check(IsOperator(cool.T.Caption()), "a running chain has a pending operator");
  }
  CheckNeutralOperand();
}

// x + 0, x - 0, x * 1 and x / 1 are x: such an evaluation writes a whole running result again as
// it stood, when its base stays. Only short texts, whose every reading is exact.
void Watch::CheckNeutralOperand() const {
  // Twelve digits even in base 16 stay below 2^48, within the 2^53 up to which a double holds
  // every whole number. The base must stay the same, or the same value would be written with other
  // digits.
  if (sign_ == 0 || runningBefore_.empty() || runningBefore_.size() > 12 ||
      runningBefore_.find(',') != std::string::npos ||
      runningBaseBefore_ != std::to_string(resultBaseBefore_) ||
      Showed(Messages::kDivisionByZero) || ShowedEngineFailure()) {
    return;
  }
  // The operator carried out now is the one that was pending, not the one just pressed, which only
  // becomes pending. With "12" running and "*" pending, operand "1" and "+" compute 12 * 1 and
  // must show "12" again. "0" and "1" mean the same in every base, so the input base does not
  // matter.
  const bool additive = pendingBefore_ == "+" || pendingBefore_ == "-";
  const bool multiplicative = pendingBefore_ == "*" || pendingBefore_ == "/";
  if ((additive && operandBefore_ == "0") || (multiplicative && operandBefore_ == "1")) {
    Check(app_.Extended().Text4.Text() == runningBefore_,
          "an operand that changes nothing leaves the running result as it was");
  }
}

// The keypad follows the accepted input base: it changes only with a choice of it, "=" and
// "Очистить".
void Watch::CheckKeypad() const {
  Cool& cool = app_.Extended();
  const std::optional<int> keypad = KeypadBase();
  if (!OnExtended()) {
    Check(keypad == keypadBefore_, "the keypad changed while its window was hidden");
    return;
  }
  // A finished chain is known by its effect, open before and closed now. An "=" that was rolled
  // back leaves it open, and then the keypad must be unchanged.
  const bool finished = chainOpenBefore_ && !cool.Command2.Enabled();
  if (clearingBefore_ || finished) {
    Check(!keypad, "\"Очистить\" and \"=\" disable the keypad");
  } else if (target_ == &cool.Combo3 && cool.Combo3.Enabled()) {
    // After a refused choice the keypad is not compared here, because the list's index need not
    // match an accepted base.
    if (!Showed(Messages::kWrongBase)) {
      Check(keypad == BaseLists::BaseAt(cool.Combo3.ListIndex()),
            "an accepted input base enables exactly its digit keys");
    }
  } else {
    Check(keypad == keypadBefore_, "the keypad changed without a choice, \"=\" or \"Очистить\"");
  }
}

// The label keeps the position in the list, not the base. A refused choice is skipped, as is a
// choice in a list without a pair in the table below.
void Watch::CheckAcceptedIndexes() const {
  if (target_ == nullptr || Showed(Messages::kWrongBase)) return;
  Radixel& simple = app_.Simple();
  Cool& cool = app_.Extended();
  const std::array<std::pair<const Toolkit::ComboBox*, const Toolkit::Label*>, 4> checked{{
      {&simple.Combo1, &simple.lab},
      {&simple.Combo3, &simple.l1},
      {&simple.Combo5, &simple.l2},
      {&cool.Combo3, &cool.lab},
  }};
  for (const auto& [list, label] : checked) {
    if (target_ != list || !list->Enabled()) continue;
    Check(label->Caption() == std::to_string(list->ListIndex()),
          "an accepted choice is recorded in its accepted-index label");
  }
}

// A box that no "MR" or paste filled since its text was last "0" or empty holds one comma at most.
void Watch::CheckCommas() {
  Radixel& simple = app_.Simple();
  Cool& cool = app_.Extended();
  // The exemption is added before the loop, so it already covers the event that fills the box. It
  // is given even if the click or paste had no effect, which only makes the check milder.
  if (target_ == &simple.Command11) unfiltered_.insert(&simple.Text1);
  if (target_ == &cool.Command26) unfiltered_.insert(&cool.Text3);
  if (pasted_ != nullptr) unfiltered_.insert(pasted_);
  for (const Toolkit::TextBox* box : {&simple.Text1, &simple.Text3, &simple.Text5, &cool.Text3}) {
    // An exemption lasts over later events until the box is seen empty or "0"; from then on the
    // one-comma rule holds again.
    if (Emptied(*box)) unfiltered_.erase(box);
    Check(unfiltered_.count(box) > 0 || AtMostOneComma(*box),
          "a number box holds two commas although no \"MR\" or paste filled it since its last "
          "clear");
  }
}

// A paste changes its own box only, and only a box that takes it: enabled, locked or not, and
// with room for it, else it is told.
void Watch::CheckPaste() const {
  if (pasted_ == nullptr) return;
  const Toolkit::Form& window = OnExtended() ? app_.Extended().Window() : app_.Simple().Window();
  std::vector<ControlState> expected = OnExtended() ? extendedBefore_ : simpleBefore_;
  const std::vector<ControlState> now = StateOf(window);
  const bool mayChange = pastedTakes_ && !Showed(Messages::kOutOfRange);
  for (std::size_t i = 0; i < expected.size() && i < window.Controls().size(); ++i) {
    if (mayChange && window.Controls()[i].control == pasted_) expected[i].text = now[i].text;
  }
  Check(now == expected, "a paste changed a control other than its box, or a box that refuses it");
  // The caret, counted in characters, goes behind the pasted text, so it lies within the box.
  if (mayChange && pasted_->Visible()) {
    Check(pasted_->SelStart() <= Functions::Utf8::CharacterCount(pasted_->Text()),
          "a paste put the caret behind the last character of its box");
  }
}

// Neither the keys, nor "MR", nor a paste put a character into a number box that it does not show.
void Watch::CheckVisibleNumberBoxes() const {
  Radixel& simple = app_.Simple();
  Cool& cool = app_.Extended();
  for (const Toolkit::TextBox* box : {&simple.Text1, &simple.Text3, &simple.Text5, &cool.Text3}) {
    Check(HoldsOnlyVisibleCharacters(*box),
          "a number box holds a control or format character, which it does not show");
  }
}
