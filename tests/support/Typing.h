#pragma once
// What the adviser does in an amount cell: replace its text key by key and press Return.
#include <QTest>

#include "controls/NumberEditField.h"

inline void typeInto(NumberEditField* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}
