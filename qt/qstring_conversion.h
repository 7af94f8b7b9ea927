// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Converts between the texts of the logic, in UTF-8, and the QStrings of Qt, in UTF-16.

#include <QString>
#include <string>
#include <string_view>

namespace QtToolkit {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) { return text.toStdString(); }

}  // namespace QtToolkit
