// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_or_exit.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

// Qt's message handler takes no context of the caller's, so the messages held while the
// application is made are reached through this one pointer, set only meanwhile.
struct Holding {
  QtMessageHandler previous;
  const std::string* no_display_line;
  std::vector<HeldMessage> messages;
};
Holding* holding = nullptr;

std::string Copy(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Only the platform's start fails fatally here: no display to open.
    std::fputs(holding->no_display_line->c_str(), stderr);
    std::_Exit(EXIT_FAILURE);
  }
  holding->messages.push_back({type, Copy(context.file), context.line, Copy(context.function),
                               Copy(context.category), text});
}

void PassOn(const Holding& held) {
  for (const HeldMessage& message : held.messages) {
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                     message.category.c_str());
    if (held.previous != nullptr) {
      held.previous(message.type, context, message.text);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
  }
}

}  // namespace

std::unique_ptr<QApplication> ApplicationOrExit(int& argc, char** argv,
                                                const std::string& no_display_line) {
  Holding held{nullptr, &no_display_line, {}};
  holding = &held;
  held.previous = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(held.previous);
  holding = nullptr;
  PassOn(held);
  return application;
}
