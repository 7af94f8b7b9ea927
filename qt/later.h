// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work for the event loop, once what runs now has returned: a queued call on `context`, which
// is dropped if the object goes first.

#include <QMetaObject>
#include <QObject>
#include <utility>

namespace QtToolkit {

template <typename Work>
void Later(QObject* context, Work&& work) {
  QMetaObject::invokeMethod(context, std::forward<Work>(work), Qt::QueuedConnection);
}

}  // namespace QtToolkit
