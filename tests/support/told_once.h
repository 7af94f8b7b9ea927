// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Presses each row's button in turn and checks that a screen reader hears exactly the row's words
// once for it, and that no message box came up on the way.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/desktop_double.h"
#include "toolkit/controls.h"

struct ToldRow {
  const char* name;
  Toolkit::Button& command;
  std::string heard;
};

inline void ExpectEachToldOnce(const DesktopDouble& desktop, std::initializer_list<ToldRow> rows) {
  for (const ToldRow& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t before = desktop.Announced().size();
    row.command.UserClick();
    ASSERT_EQ(desktop.Announced().size(), before + 1);
    EXPECT_EQ(desktop.Announced().back(), row.heard);
  }
  EXPECT_TRUE(desktop.Messages().empty());
}
