#include "mainwindow/App.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include "platform/ModalRunner_gui.h"

namespace App {

QPrinter& pagesetup()
{
    // Kept past the application object's end, as the page setup lives for the whole run.
    static QPrinter* const printer = new QPrinter;
    return *printer;
}

bool FilePapierformat()
{
    QPageSetupDialog dialog(&pagesetup(), nullptr);
    dialog.setObjectName(QStringLiteral("Papierformat"));
    platform::Modal::run(&dialog);
    return true;
}

}  // namespace App
