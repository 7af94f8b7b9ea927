// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to both engine operations: as number text in a base, and as a value to
// write. Stops on any text that FromDecimal writes outside the written form.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/decimal_reading.h"
#include "engine/failures.h"
#include "engine/number_rules.h"
#include "engine/radix.h"
#include "tests/engine/written_form.h"

namespace {

void Write(double value, int base) {
  try {
    const std::string text = Functions::FromDecimal(value, base);
    if (!EngineTables::HasWrittenForm(text, base)) __builtin_trap();
  } catch (const Functions::EngineFailure&) {
  }
}

void Read(std::string_view text, int base) {
  try {
    Write(Functions::ToDecimal(text, base), base);
  } catch (const Functions::EngineFailure&) {
  }
}

void UseNumberRules(std::string_view text) {
  const double leading = Functions::ReadLeadingNumber(text);
  const std::string form = Functions::DecimalTextForm(leading);
  if (form.empty() || form.back() == ',' || form == "-0") __builtin_trap();
  try {
    Functions::ReadStrictDecimal(text);
  } catch (const Functions::InvalidNumberFailure&) {
  }
}

// A value of every size the windows meet: a signed whole part and a fraction of 32 bits each.
double TypicalValue(const std::uint8_t* bytes) {
  std::int32_t whole = 0;
  std::uint32_t fraction = 0;
  std::memcpy(&whole, bytes, sizeof whole);
  std::memcpy(&fraction, bytes + sizeof whole, sizeof fraction);
  return whole + fraction / 4294967296.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int base = 2 + data[0] % 15;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  Read(text, base);
  UseNumberRules(text);
  if (text.size() >= sizeof(double)) {
    double value = 0;
    std::memcpy(&value, text.data(), sizeof value);
    Write(value, base);
    Write(TypicalValue(data + 1), base);
  }
  return 0;
}
