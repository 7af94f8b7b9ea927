#include "fuzz/windows/invariants.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "input/messages.h"

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

namespace {

constexpr std::array<const Toolkit::Message*, 8> kOwnMessages{&Messages::kChooseBaseBeforeTyping,
                                                              &Messages::kWrongBase,
                                                              &Messages::kChooseBase,
                                                              &Messages::kChooseBaseWarning,
                                                              &Messages::kDivisionByZero,
                                                              &Messages::kClearFirst,
                                                              &Messages::kOutOfRange,
                                                              &Messages::kInvalidNumber};

bool IsOwn(const ShownMessage& shown) {
  return std::any_of(kOwnMessages.begin(), kOwnMessages.end(),
                     [&](const Toolkit::Message* own) { return Shown(*own) == shown; });
}

bool IsFailure(const ShownMessage& shown) {
  return shown == Shown(Messages::kOutOfRange) || shown == Shown(Messages::kInvalidNumber);
}

bool AtMostOneComma(const Toolkit::TextBox& box) {
  return std::count(box.Text().begin(), box.Text().end(), ',') <= 1;
}

bool IsOperator(const std::string& text) {
  return text == "+" || text == "-" || text == "*" || text == "/";
}

}  // namespace

void CheckMessages(const std::vector<ShownMessage>& messages, std::size_t from) {
  for (std::size_t i = from; i < messages.size(); ++i) {
    Check(IsOwn(messages[i]), "a message that is not one of the system's own");
  }
}

void CheckOneCommaPerBox(Application& app) {
  Radixel& simple = app.Simple();
  Check(AtMostOneComma(simple.Text1) && AtMostOneComma(simple.Text3) &&
            AtMostOneComma(simple.Text5) && AtMostOneComma(app.Extended().Text3),
        "a number box holds two commas without a memory recall");
}

void ChainWatch::BeforeClick(Cool& cool, const Toolkit::Button& button) {
  evaluating_ = false;
  clearing_ = &button == &cool.Command7;
  if (!button.Enabled()) return;
  const bool isOperator = &button == &cool.Command2 || &button == &cool.Command4 ||
                          &button == &cool.Command5 || &button == &cool.Command6;
  const bool isEquals = &button == &cool.Command1 && cool.Command2.Enabled();
  evaluating_ =
      (isOperator || isEquals) && cool.Combo3.ListIndex() >= 0 && cool.Combo4.ListIndex() >= 0;
}

void ChainWatch::AfterEvent(Cool& cool, const DesktopDouble& desktop, std::size_t shownBefore) {
  if (clearing_) evaluated_ = false;
  if (evaluating_) {
    const auto& shown = desktop.Messages();
    const bool failed = std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore),
                                    shown.end(), IsFailure);
    evaluated_ = evaluated_ || !failed;
  }
  evaluating_ = clearing_ = false;
  if (!cool.Window().Loaded()) return;

  const std::string& result = cool.Text4.Text();
  Check(result.empty() == !evaluated_,
        "the running result is empty exactly while no evaluation has run since load or clear");
  if (result.empty()) return;
  const std::string& base = cool.SS.Caption();
  const bool baseNamed =
      base.size() <= 2 && !base.empty() &&
      std::all_of(base.begin(), base.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      std::stoi(base) >= 2 && std::stoi(base) <= 16;
  Check(baseNamed, "the base of the running result is named from 2 to 16");
  if (cool.Command2.Enabled()) {
    Check(IsOperator(cool.T.Caption()), "a running chain has a pending operator");
  }
}
