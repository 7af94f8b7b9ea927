// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: which option wins, what is refused, and in which language it is said.

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell_quote.h"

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
      {"an unknown option is no request", {"--bogus"}, Request::Run},
      {"a single dash help is not help", {"-help"}, Request::Run},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CommandLine::RequestOf(row.arguments), row.request);
  }
}

TEST(CommandLine, WhatNeitherQtNorTheProgramTakesIsRefused) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string refused;
  };
  const Row rows[] = {
      {"nothing given", {}, ""},
      {"the first of two", {"--bogus", "foo"}, "--bogus"},
      {"an argument", {"foo"}, "foo"},
      {"Qt's options with their values", {"-platform", "offscreen", "-style", "Fusion"}, ""},
      {"a value that looks like an option", {"-display", "--bogus"}, ""},
      {"Qt's option with two dashes", {"--platform", "offscreen"}, ""},
      {"Qt's options with '=' and alone", {"-style=Fusion", "-reverse", "-nograb"}, ""},
      {"after Qt's option and its value", {"-platform", "offscreen", "--bogus"}, "--bogus"},
      {"a flag of Qt's takes no value", {"-reverse", "foo"}, "foo"},
      {"a Qt option's name is not a prefix", {"-platforms"}, "-platforms"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CommandLine::FirstRefused(row.arguments), row.refused);
  }
}

// gettext's order: LANGUAGE, a list, before the locale, unless the locale is C.
TEST(CommandLine, TheLocaleVariablesChooseTheLanguageInTheirOrder) {
  struct Row {
    const char* name;
    const char* language_list;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    Language language;
  };
  const Row rows[] = {
      {"none set", nullptr, nullptr, nullptr, nullptr, Language::English},
      {"LANG Russian", nullptr, nullptr, nullptr, "ru_RU.UTF-8", Language::Russian},
      {"LANG English", nullptr, nullptr, nullptr, "en_GB.UTF-8", Language::English},
      {"LC_MESSAGES over LANG", nullptr, nullptr, "C", "ru_RU.UTF-8", Language::English},
      {"LC_ALL over both", nullptr, "ru_RU.UTF-8", "C", "en_US.UTF-8", Language::Russian},
      {"an empty LC_ALL counts as unset", nullptr, "", nullptr, "ru_RU.UTF-8", Language::Russian},
      {"C locale", nullptr, nullptr, nullptr, "C.UTF-8", Language::English},
      {"LANGUAGE over LANG", "ru", nullptr, nullptr, "en_US.UTF-8", Language::Russian},
      {"LANGUAGE over LC_ALL", "en", "ru_RU.UTF-8", nullptr, nullptr, Language::English},
      {"LANGUAGE with C.UTF-8", "ru_RU", nullptr, nullptr, "C.UTF-8", Language::Russian},
      {"LANGUAGE is passed over in the C locale", "ru", "C", nullptr, "ru_RU.UTF-8",
       Language::English},
      {"LANGUAGE is passed over in the POSIX locale", "ru", nullptr, nullptr, "POSIX",
       Language::English},
      {"LANGUAGE is passed over with no locale set", "ru", nullptr, nullptr, nullptr,
       Language::English},
      {"the first language spoken in the list", "de:ru:en", nullptr, nullptr, "en_US.UTF-8",
       Language::Russian},
      {"English first in the list", "en_GB:ru", nullptr, nullptr, "ru_RU.UTF-8", Language::English},
      {"a list of languages not spoken leaves English", "de:fr", nullptr, nullptr, "ru_RU.UTF-8",
       Language::English},
      {"an empty LANGUAGE counts as unset", "", nullptr, nullptr, "ru_RU.UTF-8", Language::Russian},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(
        CommandLine::MessagesLanguage(row.language_list, row.lc_all, row.lc_messages, row.lang),
        row.language);
  }
}

TEST(CommandLine, RefusalsNameTheArgumentAndPointToHelp) {
  EXPECT_EQ(CommandLine::RefusalText(Language::English, "--bogus"),
            "radixel: unknown option '--bogus'\nTry 'radixel --help' for more information.\n");
  EXPECT_EQ(CommandLine::RefusalText(Language::English, "foo"),
            "radixel: unexpected argument 'foo'\nTry 'radixel --help' for more information.\n");
  EXPECT_EQ(CommandLine::RefusalText(Language::Russian, "--bogus"),
            "radixel: неизвестный параметр '--bogus'\nПодробнее: radixel --help\n");
  EXPECT_EQ(CommandLine::RefusalText(Language::Russian, "foo"),
            "radixel: лишний аргумент 'foo'\nПодробнее: radixel --help\n");
  EXPECT_EQ(CommandLine::NoPlatformPluginLine(Language::English, "bogus"),
            "radixel: Qt has no platform plug-in 'bogus'\n");
  EXPECT_EQ(CommandLine::NoPlatformPluginLine(Language::Russian, "bogus"),
            "radixel: в Qt нет платформенного модуля 'bogus'\n");
}

// As coreutils quote a name in a message: pasted back into a shell, each gives the argument.
TEST(CommandLine, WhatIsEchoedIsQuotedAsCoreutilsQuoteIt) {
  using namespace std::string_literals;
  struct Row {
    const char* name;
    std::string argument;
    std::string quoted;
  };
  const Row rows[] = {
      {"plain", "foo", "'foo'"},
      {"empty", "", "''"},
      {"blanks and shell characters", "a b$x*", "'a b$x*'"},
      {"a single quote alone", "it's", "\"it's\""},
      {"a single quote beside a dollar", "it's $x", "'it'\\''s $x'"},
      {"a double quote", "a\"b", "'a\"b'"},
      {"Cyrillic and an emoji stay", "\u0436\U0001F600", "'\u0436\U0001F600'"},
      {"an escape sequence and a byte of no character", "\xff\x1b[31mred",
       "''$'\\377\\033''[31mred'"},
      {"a tab and a line break", "a\tb\nc", "'a'$'\\t''b'$'\\n''c'"},
      {"NUL, DEL and a C1 control", "a\0\x7f\u0085"s, "'a'$'\\000\\177\\302\\205'"},
      {"a quote after an escape", "\x01'x", "''$'\\001'\\''x'"},
      {"a character cut short", "\xd0", "''$'\\320'"},
      {"an overlong encoding of '/'", "\xc0\xaf", "''$'\\300\\257'"},
      {"an encoded surrogate", "\xed\xa0\x80", "''$'\\355\\240\\200'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CommandLine::ShellQuoted(row.argument), row.quoted);
  }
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
