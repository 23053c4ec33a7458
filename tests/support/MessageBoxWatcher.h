#pragma once
// What the program's own message boxes showed, each closed as it opened with its last button
// or the next of `answers`: the real dialogs, not the recorder.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Messages_gui.h"

class MessageBoxWatcher {
public:
    struct Seen {
        Qt::TextFormat format = Qt::AutoText;  // of the box's text label
        QString text;
        QFont font;             // the label's
        int textRoom = 0;       // the width the label's text may take before a line breaks
        QString title;          // the box's window title
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool iconShown = false;  // a symbol is drawn beside the text
        QPixmap look;            // the box as it was shown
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
            Seen s;
            s.format = label ? label->textFormat() : box->textFormat();
            s.font = label ? label->font() : box->font();
            if (label) {
                s.text = label->text();
                s.textRoom = label->contentsRect().width() - std::max(0, label->indent());
            }
            s.title = box->windowTitle();
            s.icon = box->icon();
            const auto* symbol = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
            s.iconShown = symbol && symbol->isVisible() && !symbol->pixmap().isNull();
            s.look = box->grab();
            seen.push_back(s);
            if (look_)
                look_(box);
            QAbstractButton* press = box->buttons().last();
            if (!answers.empty()) {
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == answers.front())
                        press = b;
                answers.pop_front();
            }
            press->click();
        });
        timer.start(5);
    }
    std::vector<Seen> seen;
    std::deque<QString> answers;  // captions to press, one a box; a caption not shown presses the last

private:
    std::function<void(QMessageBox*)> look_;
    QTimer timer;
};
