// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's Wayland plug-in can end a quick leave and return of the keyboard (another program's
// window held it for a moment, as a clipboard tool's does) with no active window of its own,
// while the compositor still sends the keys to the window that has them back. Qt then takes no
// menu shortcut until the user switches windows. The keys themselves say which window the
// compositor made active: the first of them makes it Qt's active window again.

#include <QObject>

class QEvent;

namespace QtToolkit {

class ActiveWindowFromKeys : public QObject {
 public:
  // Watches the running application's keys on Wayland only; elsewhere Qt's active window
  // follows the keyboard of itself.
  ActiveWindowFromKeys();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace QtToolkit
