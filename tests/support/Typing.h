#pragma once
// What the adviser does in the windows' fields: an amount cell replaced key by key, a field's
// text typed and left, a list's row picked by its text.
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/NumberEditField.h"

inline void typeInto(NumberEditField* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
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
