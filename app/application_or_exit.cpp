// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_or_exit.h"

#include <cstdio>
#include <cstdlib>
#include <string>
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
  CommandLine::Language language;
  std::vector<HeldMessage> messages;
};
Holding* holding = nullptr;

std::string Copy(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

// Qt names each plug-in it tried: one it could not find, or one it found and could not start,
// which is what a missing display makes of it. The last one tried decides.
std::string StartFailureLine(const Holding& held) {
  const QString missing = QStringLiteral("Could not find the Qt platform plugin \"");
  for (auto message = held.messages.rbegin(); message != held.messages.rend(); ++message) {
    if (message->category != "qt.qpa.plugin") continue;
    if (!message->text.startsWith(missing)) break;
    const QString plugin = message->text.mid(missing.size()).section(QLatin1Char('"'), 0, 0);
    return CommandLine::NoPlatformPluginLine(held.language, plugin.toStdString());
  }
  return CommandLine::NoDisplayLine(held.language);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Only the platform's start fails fatally here.
    std::fputs(StartFailureLine(*holding).c_str(), stderr);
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
                                                CommandLine::Language language) {
  Holding held{nullptr, language, {}};
  holding = &held;
  held.previous = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(held.previous);
  holding = nullptr;
  PassOn(held);
  return application;
}
