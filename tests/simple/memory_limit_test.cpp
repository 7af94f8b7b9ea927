// SPDX-License-Identifier: GPL-3.0-or-later
// "MR" of the simple window refuses a memory longer than a number box holds, and keeps one at
// the limit exactly.

#include <gtest/gtest.h>

#include <string>

#include "tests/simple/radixel_fixture.h"

namespace {

class MemoryLimitTest : public RadixelFixture, public ::testing::Test {};

TEST_F(MemoryLimitTest, RecallTakesTheMemoryUpToTheLimitOnly) {
  window.Text1.SetText("12");
  window.m1.SetText(std::string(65537, '1'));
  window.Command11.UserClick();
  EXPECT_EQ(window.Text1.Text(), "12");
  EXPECT_EQ(desktop.TakeMessages(),
            (std::vector<ShownMessage>{
                {"Число выходит за пределы допустимого диапазона!", "Ошибка", 48}}));

  window.m1.SetText(std::string(65536, '1'));
  window.Command11.UserClick();
  EXPECT_TRUE(window.Text1.Text() == std::string(65536, '1'));
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
