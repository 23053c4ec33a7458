#include "input/TabPerson.h"

#include <QLabel>

#include "platform/Fonts.h"

TabPerson::TabPerson(QWidget* parent) : QWidget(parent)
{
    resize(1024, 536);

    TestGröße12 = new QLabel(QStringLiteral("TestTextSize12"), this);
    TestGröße12->setObjectName(QStringLiteral("TestGröße12"));
    TestGröße12->setGeometry(167, 486, 79, 20);
    TestGröße12->setFont(platform::Fonts::formFont(QStringLiteral("System"), 12));
    QPalette p = TestGröße12->palette();
    p.setColor(QPalette::WindowText, QColor(0xD4, 0xD0, 0xC8));
    TestGröße12->setPalette(p);
    TestGröße12->hide();
}
