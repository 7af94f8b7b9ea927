// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the Qt application, or ends the program with one line and status 1 where Qt can open
// no display: Qt itself would print several lines and abort with a core.

#include <QApplication>
#include <memory>
#include <string>

// `no_display_line` is what the program prints then. Qt's messages while the application is
// made are held back and printed once it stands, so that a failed start says only that line.
std::unique_ptr<QApplication> ApplicationOrExit(int& argc, char** argv,
                                                const std::string& no_display_line);
