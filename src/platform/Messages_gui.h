#pragma once
#include "platform/Messages.h"

namespace platform {
// Shows messages and questions in QMessageBox windows, captions as given.
class DialogMessageSink : public MessageSink {
public:
    void show(const QString& text) override;
    int ask(const QString& text, const QStringList& buttons, int defaultIndex, int cancelIndex,
            MessageIcon icon) override;
};
}  // namespace platform
