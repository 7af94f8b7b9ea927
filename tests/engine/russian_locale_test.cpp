// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>

#include "tests/engine/engine_tables.h"

namespace {

// A Russian desktop sets a locale whose decimal separator is the comma, as Qt does at start-up.
class UnderRussianLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes googletest skip the test body, so the tables never run under
    // the wrong locale and pass for no reason.
    ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr)
        << "The ru_RU.UTF-8 locale is not installed; generate it with locale-gen (./test.sh "
           "does this).";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "ru_RU.UTF-8 is set but its decimal separator is not the comma.";
  }
  // The locale belongs to the whole process, so it is put back for later tests that count on the
  // point. It runs even if SetUp failed.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(UnderRussianLocale, DecimalTextForm) { EngineTables::CheckFormCases(); }

TEST_F(UnderRussianLocale, StrictDecimalReading) {
  EngineTables::CheckStrictDecimalCases();
  EngineTables::CheckStrictDecimalRefusals();
}

TEST_F(UnderRussianLocale, LeadingNumberReading) { EngineTables::CheckLeadingNumberCases(); }

// The expected values are those of the default locale: the comma in these texts belongs to the
// number format and not to the locale.
TEST_F(UnderRussianLocale, ToDecimal) {
  EngineTables::CheckReadCases();
  EngineTables::CheckReadFailureCases();
}

TEST_F(UnderRussianLocale, FromDecimal) {
  EngineTables::CheckWriteCases();
  EngineTables::CheckWriteFailureCases();
}

}  // namespace
