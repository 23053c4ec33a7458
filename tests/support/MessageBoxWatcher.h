#pragma once
// What the program's own message boxes showed, each closed with its last button as it
// opened: the real dialogs, not the recorder.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Messages_gui.h"

class MessageBoxWatcher {
public:
    struct Seen {
        Qt::TextFormat format;  // of the box's text label
        QString text;
        QFont font;             // the label's
        int textRoom = 0;       // the width the label's text may take before a line breaks
        QString title;          // the box's window title
    };
    // `look` sees each box as it opened, before it is closed.
    explicit MessageBoxWatcher(std::function<void(QMessageBox*)> look = nullptr) : look_(std::move(look))
    {
        platform::Messages::install(std::make_shared<platform::DialogMessageSink>());
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            Seen s{box->textFormat(), QString(), box->font(), 0, box->windowTitle()};
            if (label)
                s = {label->textFormat(), label->text(), label->font(),
                     label->contentsRect().width() - std::max(0, label->indent()), box->windowTitle()};
            seen.push_back(s);
            if (look_)
                look_(box);
            box->buttons().last()->click();
        });
        timer.start(5);
    }
    std::vector<Seen> seen;

private:
    std::function<void(QMessageBox*)> look_;
    QTimer timer;
};
