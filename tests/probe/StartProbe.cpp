// One start of the program in a process of its own, on the test machine: the program's own
// start with recorded messages. Usage:
//   zelv_start_probe <application-data folder> <report file> [<user id>]
// With a user id the process first becomes that user (root reads every file whatever its
// mode, an adviser does not). The report holds whether the start went on, whether it ended
// with a start failure, and every message, as a QDataStream. The start may be ended at a
// chosen file step (CrashPoint.h).
// With ZELV_PROBE_THEN=hold a program that started stays open, holding its data folder, until
// the probe's standard input ends; the line "gestartet" on its standard output says when.
// With ZELV_PROBE_THEN=save it saves the inputs the start loaded as a new offer, "Probe".
// With ZELV_PROBE_THEN=offers it opens the offer list from the person tab and closes it.
// Then the main window is closed through its own close, a question whether to save answered
// "Nein" (not in the report), and the run ends as main() ends it.
#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "CrashPoint.h"
#include "input/TabPerson.h"
#include "mainwindow/App.h"
#include "mainwindow/MainWindow.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/Messages.h"
#include "platform/ModalRunner_gui.h"
#include "platform/ModuleState.h"
#include "state/Variablen.h"
#include "support/TestMachine.h"

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: zelv_start_probe <application-data folder> <report file> [<user id>]\n", stderr);
        return 2;
    }
    // Still one thread: the user is changed before anything starts one.
    if (argc == 4) {
        const auto user = uid_t(std::strtoul(argv[3], nullptr, 10));
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) {
            std::perror("zelv_start_probe: user");
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::resetAllModuleState();
    const auto messages = std::make_shared<platform::RecordingMessageSink>();
    platform::Clock::setOverride(testmachine::today());
    platform::Modal::setScript([](QDialog*) { return 0; });
    platform::Launcher::setOpener([](const QString&) { return true; });

    crashpoint::install(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Hemro/Lintava/Zelv MorvSys!/data"));
    // The program's own run, with its messages recorded; an open program is closed as the
    // adviser closes it.
    const QString then = qEnvironmentVariable("ZELV_PROBE_THEN");
    bool started = false;
    QStringList said;
    App::run(testmachine::environment(QString::fromLocal8Bit(argv[1])), messages, [&] {
        started = true;
        if (then == QLatin1String("hold")) {
            std::puts("gestartet");
            std::fflush(stdout);
            while (std::fgetc(stdin) != EOF) {
            }
        }
        if (then == QLatin1String("offers"))
            MainWindow()->tPerson->Comm_Angebote_01_Action();
        if (then == QLatin1String("save")) {
            Variablen.Merker = QStringLiteral("Probe");
            Variablen.Merker2 = 1;
            MainWindow()->KundenDatenSichern();
        }
        // What the start and the probe's act said; the adviser then leaves without saving.
        said = messages->texts();
        messages->scriptAnswer(QStringLiteral("Nein"));
        MainWindow()->close();
    });
    const bool startFailed = Variablen.AnwendungsStartFehler;
    if (!started)
        said = messages->texts();

    QFile report(QString::fromLocal8Bit(argv[2]));
    if (!report.open(QIODevice::WriteOnly))
        return 3;
    QDataStream(&report) << started << startFailed << said;
    return report.error() == QFileDevice::NoError ? 0 : 3;
}
