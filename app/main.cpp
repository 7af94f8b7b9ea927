// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator: both windows on Qt, the simple one shown first, after the command line has
// been answered.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application_or_exit.h"
#include "app/command_line.h"
#include "app/program_on_qt.h"
#include "qt/qt_desktop.h"

namespace {

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

}  // namespace

int main(int argc, char* argv[]) {
  const CommandLine::Language language =
      CommandLine::MessagesLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                    std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  const std::vector<std::string> arguments = ArgumentsOf(argc, argv);
  switch (CommandLine::RequestOf(arguments)) {
    case CommandLine::Request::Help:
      std::fputs(CommandLine::Usage(language).c_str(), stdout);
      return EXIT_SUCCESS;
    case CommandLine::Request::Version:
      std::fputs(CommandLine::VersionLine(RADIXEL_VERSION).c_str(), stdout);
      return EXIT_SUCCESS;
    case CommandLine::Request::Run:
      break;
  }
  if (const std::string refused = CommandLine::FirstRefused(arguments); !refused.empty()) {
    std::fputs(CommandLine::RefusalText(language, refused).c_str(), stderr);
    return EXIT_FAILURE;
  }
  const auto qt = ApplicationOrExit(argc, argv, language);
  QtToolkit::QtDesktop desktop;
  const ProgramOnQt program(desktop);
  return QApplication::exec();
}
