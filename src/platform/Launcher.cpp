#include "platform/Launcher.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "platform/Messages.h"
#include "platform/ModuleState.h"

namespace platform::Launcher {
namespace {
Opener opener;
const StateResetRegistrar reset([] { opener = nullptr; });

const QString xdgOpen = QStringLiteral("xdg-open");

// The one message: what could not be opened, then where it is, on a line of its own.
void say(const QString& text, const QString& where, const QString& why)
{
    platform::Messages::show(withTechnicalLine(text + u'\n' + where, why));
}
}  // namespace

void open(const QString& fileOrUrl, NotOpened notOpened)
{
    if (opener) {
        if (!opener(fileOrUrl))
            notOpened({});
        return;
    }
    // Qt's own opener reports success as soon as it has started xdg-open, also when xdg-open
    // then finds no program: its end is watched here instead.
    const QString program = QStandardPaths::findExecutable(xdgOpen);
    if (program.isEmpty()) {
        notOpened(xdgOpen + QStringLiteral(" wurde nicht gefunden."));
        return;
    }
    // Without a parent and never deleted while it runs: xdg-open may run the viewer itself,
    // which stays as long as the adviser reads, also after the program ends.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, [process, notOpened](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit)
            notOpened(xdgOpen + QStringLiteral(" wurde abgebrochen."));
        else if (code != 0)
            notOpened(xdgOpen + QStringLiteral(" endete mit dem Code %1.").arg(code));
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, [process, notOpened](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        notOpened(xdgOpen + QStringLiteral(" ließ sich nicht starten: ") + process->errorString());
        process->deleteLater();
    });
    process->start(program, {fileOrUrl});
}

void showPdf(const QString& path)
{
    const QString where = QDir::toNativeSeparators(path);
    open(path, [where](const QString& why) {
        say(QStringLiteral("Die PDF-Datei ist gespeichert, konnte aber nicht geöffnet werden: Auf diesem Computer ließ "
                           "sich kein Programm zum Anzeigen von PDF-Dateien starten. Sie liegt hier:"),
            where, why);
    });
}

void showPage(const QString& url)
{
    open(url, [url](const QString& why) {
        say(QStringLiteral("Die Internetseite konnte nicht geöffnet werden: Auf diesem Computer ließ sich kein Browser "
                           "starten. Die Adresse der Seite lautet:"),
            url, why);
    });
}

void setOpener(Opener o) { opener = std::move(o); }
void clearOpener() { opener = nullptr; }
}  // namespace platform::Launcher
