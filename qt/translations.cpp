// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace QtToolkit {

// The caller must keep the translator alive while Qt uses it: installTranslator stores the pointer
// and takes no ownership.
bool InstallRussianTranslations(QTranslator& translator) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator.load(QStringLiteral("qtbase_ru"), folder)) return false;
  return QCoreApplication::installTranslator(&translator);
}

}  // namespace QtToolkit
