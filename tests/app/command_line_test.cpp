// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: which option wins, what is refused, and in which language it is said.

#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

using CommandLine::Language;
using CommandLine::Request;

TEST(CommandLine, TheFirstOfHelpAndVersionIsAnswered) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    Request request;
  };
  const Row rows[] = {
      {"nothing given runs the program", {}, Request::Run},
      {"long help", {"--help"}, Request::Help},
      {"short help", {"-h"}, Request::Help},
      {"long version", {"--version"}, Request::Version},
      {"short version", {"-v"}, Request::Version},
      {"help before version", {"-h", "--version"}, Request::Help},
      {"version before help", {"--version", "--help"}, Request::Version},
      {"help after a Qt option", {"-platform", "offscreen", "--help"}, Request::Help},
      {"an unknown option alone still runs until Qt has taken its own", {"--bogus"}, Request::Run},
      {"a single dash help is not help", {"-help"}, Request::Run},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CommandLine::RequestOf(row.arguments), row.request);
  }
}

TEST(CommandLine, WhateverQtLeavesIsRefused) {
  EXPECT_EQ(CommandLine::FirstRefused({}), "");
  EXPECT_EQ(CommandLine::FirstRefused({"--bogus", "foo"}), "--bogus");
  EXPECT_EQ(CommandLine::FirstRefused({"foo"}), "foo");
}

TEST(CommandLine, TheLocaleVariablesChooseTheLanguageInTheirOrder) {
  struct Row {
    const char* name;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    Language language;
  };
  const Row rows[] = {
      {"none set", nullptr, nullptr, nullptr, Language::English},
      {"LANG Russian", nullptr, nullptr, "ru_RU.UTF-8", Language::Russian},
      {"LANG English", nullptr, nullptr, "en_GB.UTF-8", Language::English},
      {"LC_MESSAGES over LANG", nullptr, "C", "ru_RU.UTF-8", Language::English},
      {"LC_ALL over both", "ru_RU.UTF-8", "C", "en_US.UTF-8", Language::Russian},
      {"an empty LC_ALL counts as unset", "", nullptr, "ru_RU.UTF-8", Language::Russian},
      {"C locale", nullptr, nullptr, "C.UTF-8", Language::English},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CommandLine::MessagesLanguage(row.lc_all, row.lc_messages, row.lang), row.language);
  }
}

TEST(CommandLine, RefusalsNameTheArgumentAndPointToHelp) {
  EXPECT_EQ(CommandLine::RefusalText(Language::English, "--bogus"),
            "radixel: unknown option '--bogus'\nTry 'radixel --help' for more information.\n");
  EXPECT_EQ(CommandLine::RefusalText(Language::English, "foo"),
            "radixel: unexpected argument 'foo'\nTry 'radixel --help' for more information.\n");
  EXPECT_EQ(CommandLine::RefusalText(Language::Russian, "--bogus"),
            "radixel: неизвестный параметр «--bogus»\nПодробнее: radixel --help\n");
  EXPECT_EQ(CommandLine::RefusalText(Language::Russian, "foo"),
            "radixel: лишний аргумент «foo»\nПодробнее: radixel --help\n");
}

TEST(CommandLine, UsageListsBothOptionsInEachLanguage) {
  for (const Language language : {Language::English, Language::Russian}) {
    const std::string usage = CommandLine::Usage(language);
    EXPECT_NE(usage.find("-h, --help"), std::string::npos);
    EXPECT_NE(usage.find("-v, --version"), std::string::npos);
    EXPECT_NE(usage.find("-platform"), std::string::npos);
    EXPECT_EQ(usage.back(), '\n');
  }
  EXPECT_EQ(CommandLine::Usage(Language::Russian).rfind("Использование: radixel", 0), 0U);
}

}  // namespace
