// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/decimal_reading.h"

#include <string>

#include "engine/decimal_scan.h"
#include "engine/failures.h"

namespace Functions {
namespace {

// Blanks are dropped between digits too, so "1 2" is read as 12.
std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char character : text) {
    if (character != ' ' && character != '\t' && character != '\n') kept += character;
  }
  return kept;
}

}  // namespace

double ReadStrictDecimal(std::string_view text) {
  const DecimalScan scan = ScanStrictDecimal(text);
  // An empty text, a lone "-" and a text with blanks fail here too.
  if (!scan.matched) throw InvalidNumberFailure("not a decimal number");
  return ReadScannedDecimal(scan);
}

double ReadLeadingNumber(std::string_view text) {
  // The scan's views point into this copy, so it has to live until ReadScannedDecimal returns.
  const std::string kept = WithoutBlanks(text);
  const DecimalScan scan = ScanLeadingNumber(kept);
  if (!scan.matched) return 0;
  return ReadScannedDecimal(scan);
}

}  // namespace Functions
