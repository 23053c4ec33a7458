#include "platform/Messages_gui.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void DialogMessageSink::show(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

int DialogMessageSink::ask(const QString& text, const QStringList& buttons, int defaultIndex, int cancelIndex)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    QList<QPushButton*> made;
    for (const QString& caption : buttons)
        made << box.addButton(caption, QMessageBox::ActionRole);
    if (defaultIndex >= 0 && defaultIndex < made.size())
        box.setDefaultButton(made[defaultIndex]);
    if (cancelIndex >= 0 && cancelIndex < made.size())
        box.setEscapeButton(made[cancelIndex]);
    box.exec();
    const int idx = made.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return idx >= 0 ? idx : cancelIndex;
}

}  // namespace platform
