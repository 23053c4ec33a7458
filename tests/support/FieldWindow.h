#pragma once
// A shown, active window with two entry fields of one kind, the first with the focus,
// so a test can type into the field and Tab out of it.
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "support/ZelvTest.h"

template <typename Field>
class FieldWindowTest : public ZelvTest {
protected:
    void SetUp() override
    {
        ZelvTest::SetUp();
        auto* layout = new QVBoxLayout(&window);
        field = new Field(&window);
        next = new Field(&window);
        layout->addWidget(field);
        layout->addWidget(next);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus(Qt::TabFocusReason);
    }

    // Types keys into the emptied field and finishes with Return.
    void enter(const QString& keys)
    {
        field->clear();
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QWidget window;
    Field* field = nullptr;
    Field* next = nullptr;
};
