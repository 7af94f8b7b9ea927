// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own Russian texts (the text boxes' context menus, the standard buttons), where the
// machine has them.

#include <QTranslator>

namespace QtToolkit {

// Loads qtbase_ru into the translator and installs it; false when it is not installed.
bool InstallRussianTranslations(QTranslator& translator);

}  // namespace QtToolkit
