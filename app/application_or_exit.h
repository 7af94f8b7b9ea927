// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the Qt application, or ends the program with one line and status 1 where Qt cannot
// start its platform: Qt itself would print several lines and abort with a core.

#include <QApplication>
#include <memory>

#include "app/command_line.h"

// The line, in `language`, says whether Qt has no platform plug-in of the name asked for, or
// found it and could not open a display with it. Qt's messages while the application is made
// are held back and printed once it stands, so that a failed start says only that line.
std::unique_ptr<QApplication> ApplicationOrExit(int& argc, char** argv,
                                                CommandLine::Language language);
