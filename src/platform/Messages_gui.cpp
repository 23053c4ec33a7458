#include "platform/Messages_gui.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {
// Messages carry what the adviser typed (names, file names): their text is shown as it
// stands, never read as markup.
void setUp(QMessageBox& box, const QString& text)
{
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}
}  // namespace

void DialogMessageSink::show(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    setUp(box, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

int DialogMessageSink::ask(const QString& text, const QStringList& buttons, int defaultIndex, int cancelIndex)
{
    QMessageBox box(QApplication::activeWindow());
    setUp(box, text);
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
