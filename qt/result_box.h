// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A result box is disabled, so its text can be neither typed into, scrolled nor selected. Its
// whole value stays readable all the same: the text is drawn as dark as that of an enabled box,
// and while the value does not fit the box its tooltip shows it on a line of its own.

#include <QLineEdit>
#include <QString>

namespace QtToolkit {

// tooltip is the box's own, empty where it has none.
void MakeResultReadable(QLineEdit& box, const QString& tooltip);

}  // namespace QtToolkit
