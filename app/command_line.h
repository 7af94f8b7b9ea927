// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program's command line asks for, and what the program says about it. Qt takes its
// own options (-platform, -display, -style, ...) out of the arguments when the Qt application
// is made; the program's own options, and the arguments that neither takes, are read before
// that, so that they need no display.

#include <string>
#include <vector>

namespace CommandLine {

enum class Request { Run, Help, Version };

// The first of --help (-h) and --version (-v) among the arguments, without the program's name;
// Run where neither is given.
Request RequestOf(const std::vector<std::string>& arguments);

// The first argument, without the program's name, that neither the program nor Qt takes (Qt's
// options are those its application and its X11 and Wayland platforms read, with their
// values); empty when there is none.
std::string FirstRefused(const std::vector<std::string>& arguments);

enum class Language { English, Russian };

// The language of the program's messages, chosen as gettext chooses it: the locale of messages
// is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; unless that is C or
// POSIX (or none is set), the first language of the list in LANGUAGE that the program speaks
// wins, and a list that names none of them leaves the messages in English.
Language MessagesLanguage(const char* language, const char* lc_all, const char* lc_messages,
                          const char* lang);

// What --help prints, ending with a line break.
std::string Usage(Language language);

// What --version prints: "radixel 1.0.0" and a line break.
std::string VersionLine(const std::string& version);

// What the program prints on standard error for an argument it does not take.
std::string RefusalText(Language language, const std::string& argument);

// The one line printed when no display can be opened.
std::string NoDisplayLine(Language language);

// The one line printed when Qt has no platform plug-in of the name asked for.
std::string NoPlatformPluginLine(Language language, const std::string& plugin);

}  // namespace CommandLine
