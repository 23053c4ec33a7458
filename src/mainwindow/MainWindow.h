#pragma once
// The program's main window. The single instance is reached with MainWindow(), which
// creates it on first use; since that function shares the class's name, outside code
// names the type as `class MainWindow`.
#include <QWidget>

class TabPerson;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    TabPerson* tPerson;
};

// The accessor shares the class's name by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
class MainWindow* MainWindow();
#pragma GCC diagnostic pop
