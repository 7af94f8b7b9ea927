// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/shell_quote.h"

namespace CommandLine {
namespace {

// Qt's options, as its application and its X11 and Wayland platforms read them: those that take
// the next argument as their value, and those that stand alone. Qt reads "--name" as "-name",
// and "-style=NAME", "-stylesheet=FILE" and "-qmljsdebugger=..." in one argument.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {"-platform",
                                                                  "-platformpluginpath",
                                                                  "-platformtheme",
                                                                  "-plugin",
                                                                  "-qwindowgeometry",
                                                                  "-geometry",
                                                                  "-qwindowicon",
                                                                  "-icon",
                                                                  "-qwindowtitle",
                                                                  "-title",
                                                                  "-session",
                                                                  "-display",
                                                                  "-name",
                                                                  "-visual",
                                                                  "-style",
                                                                  "-stylesheet"};
constexpr std::array<std::string_view, 5> kQtFlags = {"-reverse", "-widgetcount", "-nograb",
                                                      "-dograb", "-testability"};
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {
    "-style=", "-stylesheet=", "-qmljsdebugger="};

bool Contains(const auto& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The part of a locale's name before its territory, codeset and modifier: "ru" of "ru_RU.UTF-8".
std::string_view LanguageOf(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

}  // namespace

Request RequestOf(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") return Request::Help;
    if (argument == "--version" || argument == "-v") return Request::Version;
  }
  return Request::Run;
}

std::string FirstRefused(const std::vector<std::string>& arguments) {
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    std::string_view option = arguments[at];
    if (option.starts_with("--")) option.remove_prefix(1);
    if (Contains(kQtOptionsWithValue, option)) {
      ++at;
    } else if (!Contains(kQtFlags, option) &&
               std::none_of(kQtOptionsWithEquals.begin(), kQtOptionsWithEquals.end(),
                            [&](std::string_view start) { return option.starts_with(start); })) {
      return arguments[at];
    }
  }
  return {};
}

Language MessagesLanguage(const char* language, const char* lc_all, const char* lc_messages,
                          const char* lang) {
  std::string_view locale = "C";
  for (const char* value : {lc_all, lc_messages, lang}) {
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  if (locale == "C" || locale == "POSIX") return Language::English;
  if (language != nullptr && *language != '\0') {
    for (std::string_view list = language;;) {
      const std::size_t colon = list.find(':');
      const std::string_view entry = LanguageOf(list.substr(0, colon));
      if (entry == "ru") return Language::Russian;
      // English is the program's own text; a language it does not speak is passed over.
      if (entry == "en" || colon == std::string_view::npos) return Language::English;
      list.remove_prefix(colon + 1);
    }
  }
  return LanguageOf(locale) == "ru" ? Language::Russian : Language::English;
}

std::string Usage(Language language) {
  if (language == Language::Russian) {
    return "Использование: radixel [ПАРАМЕТР...]\n"
           "Калькулятор для позиционных систем счисления с основаниями от 2 до 16.\n"
           "\n"
           "  -h, --help     показать эту справку и выйти\n"
           "  -v, --version  показать версию и выйти\n"
           "\n"
           "Принимаются и стандартные параметры Qt, например -platform ИМЯ, -display ДИСПЛЕЙ\n"
           "и -style СТИЛЬ.\n";
  }
  return "Usage: radixel [OPTION...]\n"
         "A calculator for positional numeral systems, bases 2 to 16.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "  -v, --version  show the version and exit\n"
         "\n"
         "Qt's standard options are taken too, such as -platform NAME, -display DISPLAY\n"
         "and -style STYLE.\n";
}

std::string VersionLine(const std::string& version) { return "radixel " + version + "\n"; }

std::string RefusalText(Language language, const std::string& argument) {
  const bool option = argument.starts_with('-');
  if (language == Language::Russian) {
    return std::string("radixel: ") + (option ? "неизвестный параметр " : "лишний аргумент ") +
           ShellQuoted(argument) + "\nПодробнее: radixel --help\n";
  }
  return std::string("radixel: ") + (option ? "unknown option " : "unexpected argument ") +
         ShellQuoted(argument) + "\nTry 'radixel --help' for more information.\n";
}

std::string NoDisplayLine(Language language) {
  return language == Language::Russian ? "radixel: не удаётся открыть дисплей\n"
                                       : "radixel: cannot open a display\n";
}

std::string NoPlatformPluginLine(Language language, const std::string& plugin) {
  return (language == Language::Russian ? "radixel: в Qt нет платформенного модуля "
                                        : "radixel: Qt has no platform plug-in ") +
         ShellQuoted(plugin) + "\n";
}

}  // namespace CommandLine
