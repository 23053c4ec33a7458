#pragma once
// What the user does to the program's windows through the window system: a window shown
// and made active as the window manager makes it, its close box, and a click into a field
// followed by keys that replace its text without leaving it.
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <functional>

#include "controls/XEditField.h"

// Shown and made the active window; false when the platform did not activate it.
[[nodiscard]] inline bool showActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

// The close box: the window system asks the window to close, as the window manager does.
inline void closeWithCloseBox(QWidget* w)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(w->windowHandle(), &close);
}

// The ways the adviser closes a window while a field of it is being edited: its close box,
// or Escape in that field.
struct ClosingWay {
    const char* way;
    std::function<void(QWidget* window, QWidget* field)> close;
};
inline const ClosingWay closingWays[] = {
    {"close box", [](QWidget* w, QWidget*) { closeWithCloseBox(w); }},
    {"Escape", [](QWidget*, QWidget* field) { QTest::keyClick(field, Qt::Key_Escape); }},
};

// The text key by key, as a German keyboard types it: an umlaut or ß is a key of its own.
inline void typeKeys(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

inline void clickAndType(XEditField* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    typeKeys(field, text);
}

// Whether the line shows the start of its text: its cursor at the start, and once the line
// is drawn (which scrolls it to its cursor) the cursor at the left edge.
[[nodiscard]] inline bool showsItsStart(QLineEdit* line)
{
    line->grab();
    return line->cursorPosition() == 0 && line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < line->contentsRect().left() + 6;
}
