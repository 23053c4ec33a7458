#pragma once
// Person input container (client and spouse person data), placed on the main window as
// tPerson.
#include <QWidget>

class QLabel;

class TabPerson : public QWidget {
    Q_OBJECT
public:
    explicit TabPerson(QWidget* parent = nullptr);

    // Hidden reference label: its text size (12) is the common size Util::FixControls
    // gives the input controls.
    QLabel* TestGröße12;
};
