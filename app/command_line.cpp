// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <string_view>

namespace CommandLine {

Request RequestOf(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") return Request::Help;
    if (argument == "--version" || argument == "-v") return Request::Version;
  }
  return Request::Run;
}

std::string FirstRefused(const std::vector<std::string>& arguments) {
  return arguments.empty() ? std::string() : arguments.front();
}

Language MessagesLanguage(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* value : {lc_all, lc_messages, lang}) {
    if (value != nullptr && *value != '\0') {
      return std::string_view(value).starts_with("ru") ? Language::Russian : Language::English;
    }
  }
  return Language::English;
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
    return std::string("radixel: ") + (option ? "неизвестный параметр «" : "лишний аргумент «") +
           argument + "»\nПодробнее: radixel --help\n";
  }
  return std::string("radixel: ") + (option ? "unknown option '" : "unexpected argument '") +
         argument + "'\nTry 'radixel --help' for more information.\n";
}

std::string NoDisplayLine(Language language) {
  return language == Language::Russian ? "radixel: не удаётся открыть дисплей\n"
                                       : "radixel: cannot open a display\n";
}

}  // namespace CommandLine
