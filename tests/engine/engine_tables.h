// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The engine's tables of cases, each row named after what it shows. The same tables run in the
// default locale and under a Russian one, whose decimal separator is the comma.

#include <string>
#include <vector>

namespace EngineTables {

enum class Failure { kOverflow, kInvalidNumber };

struct ReadCase {
  const char* name;
  std::string text;
  int base;
  double expected;
};

struct ReadFailureCase {
  const char* name;
  std::string text;
  int base;
  Failure failure;
};

struct WriteCase {
  const char* name;
  double value;
  int base;
  std::string expected;
};

struct WriteFailureCase {
  const char* name;
  double value;
};

struct FormCase {
  const char* name;
  double value;
  std::string expected;
};

struct DecimalCase {
  const char* name;
  std::string text;
  double expected;
};

std::vector<ReadCase> ReadCases();
std::vector<ReadFailureCase> ReadFailureCases();
std::vector<WriteCase> WriteCases();
std::vector<WriteFailureCase> WriteFailureCases();
std::vector<FormCase> FormCases();
std::vector<DecimalCase> StrictDecimalCases();
std::vector<std::string> StrictDecimalRefusals();
std::vector<DecimalCase> LeadingNumberCases();

// Each runs one table through the engine with EXPECT_*, one trace per row.
void CheckReadCases();
void CheckReadFailureCases();
void CheckWriteCases();
void CheckWriteFailureCases();
void CheckFormCases();
void CheckStrictDecimalCases();
void CheckStrictDecimalRefusals();
void CheckLeadingNumberCases();

}  // namespace EngineTables
