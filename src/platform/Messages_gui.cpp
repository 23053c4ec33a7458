#include "platform/Messages_gui.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

#include "platform/Program.h"

namespace platform {
namespace {
// A path, or a web address, which is read as one word.
bool isPath(const QString& line)
{
    const bool drive = line.size() > 2 && line[1] == u':' && (line[2] == u'\\' || line[2] == u'/');
    const bool address = line.startsWith(QLatin1String("https://")) || line.startsWith(QLatin1String("http://"));
    return line.startsWith(u'/') || line.startsWith(QLatin1String("\\\\")) || drive || address;
}

// A path stands on a line of its own (a folder, a kept file, a web page); the box is made
// wide enough for it, so that it never breaks inside a folder name.
void keepPathsWhole(QMessageBox& box, const QString& text)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int at = grid && label ? grid->indexOf(label) : -1;
    if (at < 0)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        if (isPath(line))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest == 0)
        return;
    // The label's column gets the room: the text, the label's indent and margins, and a
    // character for rounding.
    const QMargins margins = label->contentsMargins();
    const int room = widest + std::max(0, label->indent()) + margins.left() + margins.right() + 2 * label->margin()
                     + metrics.averageCharWidth();
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), column, 1,
                  columnSpan);
}

// Messages carry what the adviser typed (names, file names): their text is shown as it
// stands, never read as markup. The icon comes first: setting it lays the box out anew.
void setUp(QMessageBox& box, const QString& text, MessageIcon icon)
{
    box.setWindowTitle(programName());
    box.setIcon(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    keepPathsWhole(box, text);
}
}  // namespace

void DialogMessageSink::show(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    setUp(box, text, MessageIcon::None);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

int DialogMessageSink::ask(const QString& text, const QStringList& buttons, int defaultIndex, int cancelIndex,
                            MessageIcon icon)
{
    QMessageBox box(QApplication::activeWindow());
    setUp(box, text, icon);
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
