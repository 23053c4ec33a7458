#pragma once
// What the adviser does in the windows' fields: an amount cell replaced key by key, pasted or
// dropped, a field's text typed and left, a list's row picked by its text.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/NumberEditField.h"

inline void typeInto(NumberEditField* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The ways a text gets into a number field, each finished with Return.
enum class Way { Pasted, Dropped, Typed };

inline const char* wayName(Way way)
{
    switch (way) {
    case Way::Pasted: return "pasted";
    case Way::Dropped: return "dropped";
    case Way::Typed: return "typed";
    }
    return "";
}

// Select all, paste with Ctrl+V, Return: what the adviser does with a copied cell. True when
// the paste was taken (then Return finishes the entry), false when the field refused it and
// shows what it showed.
inline bool pasteInto(NumberEditField* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    if (!field->isModified())
        return false;
    QTest::keyClick(field, Qt::Key_Return);
    return true;
}

// The field emptied with the keyboard and the text dropped into it; true when the drop was
// taken (then Return finishes the entry), false when the field refused it and stays empty.
inline bool dropInto(NumberEditField* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QMimeData data;
    data.setText(text);
    const QPoint at(2, field->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    if (field->text().isEmpty())
        return false;
    QTest::keyClick(field, Qt::Key_Return);
    return true;
}

// Key by key, also keys that type no ASCII character, then Return.
inline void typeKeys(NumberEditField* field, const QString& text)
{
    field->selectAll();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
        QApplication::sendEvent(field, &press);
    }
    QTest::keyClick(field, Qt::Key_Return);
}

// The text put in the given way; false when a paste or a drop was refused at once.
inline bool enterBy(Way way, NumberEditField* field, const QString& text)
{
    switch (way) {
    case Way::Pasted: return pasteInto(field, text);
    case Way::Dropped: return dropInto(field, text);
    case Way::Typed: typeKeys(field, text); break;
    }
    return true;
}

// The text typed and the field left.
inline void type(XEditField* field, const QString& text)
{
    field->setText(text);
    field->CommitTyped();
}

inline void choose(QComboBox* list, const QString& text)
{
    const int row = list->findText(text);
    ASSERT_GE(row, 0) << list->objectName().toStdString() << " has no " << text.toStdString();
    list->setCurrentIndex(row);
}
