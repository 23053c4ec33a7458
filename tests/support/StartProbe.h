#pragma once
// One start of the program as a process of its own (tests/probe/StartProbe.cpp): a start
// that fails, or hangs, cannot take the test process with it, and it may run as another
// user or in a mount namespace of its own.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <optional>

struct ProbeRun {
    bool reported = false;  // the probe ran to its end and wrote its report
    bool started = false;
    bool startFailed = false;
    QStringList texts;      // the messages of the start
    QString output;         // what the process wrote, for a failure's trace
};

// The command line of the probe: the start on `appDataFolder`, its report into `report`,
// as the user `user` when given.
inline QStringList startProbeCommand(const QString& appDataFolder, const QString& report, std::optional<uint> user = {})
{
    QStringList command{QStringLiteral(ZELV_START_PROBE), appDataFolder, report};
    if (user)
        command << QString::number(*user);
    return command;
}

// Runs `command` (the probe, or a wrapper that runs it) and reads the probe's report.
inline ProbeRun runProbe(const QStringList& command, const QString& report)
{
    QFile::remove(report);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    ProbeRun run;
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the start probe did not end: " << command.join(u' ').toStdString();
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    QFile in(report);
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && in.open(QIODevice::ReadOnly)) {
        QDataStream(&in) >> run.started >> run.startFailed >> run.texts;
        run.reported = in.error() == QFileDevice::NoError;
    }
    QFile::remove(report);
    return run;
}

inline ProbeRun runStartProbe(const QString& appDataFolder, const QString& report, std::optional<uint> user = {})
{
    return runProbe(startProbeCommand(appDataFolder, report, user), report);
}
