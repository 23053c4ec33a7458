#pragma once
// One start of the program as a process of its own (tests/probe/StartProbe.cpp): a start
// that fails, or hangs, cannot take the test process with it, and it may run as another
// user or in a mount namespace of its own.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <optional>
#include <unistd.h>

#include "platform/DataFolderLock.h"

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

// What the probe `process` reported, once it ended (it is ended after three minutes);
// `output` holds what it wrote besides.
inline ProbeRun probeReport(QProcess& process, const QString& report, const QString& output = {})
{
    ProbeRun run;
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the start probe did not end: " << process.arguments().join(u' ').toStdString();
    }
    run.output = output + QString::fromLocal8Bit(process.readAll());
    QFile in(report);
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && in.open(QIODevice::ReadOnly)) {
        QDataStream(&in) >> run.started >> run.startFailed >> run.texts;
        run.reported = in.error() == QFileDevice::NoError;
    }
    QFile::remove(report);
    return run;
}

// Runs `command` (the probe, or a wrapper that runs it) and reads the probe's report.
inline ProbeRun runProbe(const QStringList& command, const QString& report)
{
    QFile::remove(report);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    return probeReport(process, report);
}

// Copies the files of folder `from` into `to` (made when missing), each with its time of
// change.
inline void copyFilesKeepingTimes(const QString& from, const QString& to)
{
    ASSERT_TRUE(QDir().mkpath(to));
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(file.filePath(), to + u'/' + file.fileName())) << file.fileName().toStdString();
        QFile copy(to + u'/' + file.fileName());
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        ASSERT_TRUE(copy.setFileTime(file.lastModified(), QFileDevice::FileModificationTime));
    }
}

// The bytes the files of `folder` take.
inline qint64 bytesOfFiles(const QString& folder)
{
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

// A disk of its own for the data folder: a tmpfs with `options` ("size=...", "nr_inodes=..."),
// filled to its last byte when `fill`, remounted read-only once it holds its files when
// `readOnly` (as after a disk error).
struct DiskOfItsOwn {
    QString options;
    bool fill = false;
    bool readOnly = false;
};

// The start probe with its data folder `dataFolder` on `disk`, in a mount namespace of the
// probe's: the disk holds the files of `files`, and afterwards its files are copied to
// `copyOut`. `environment` is the probe's. Nothing when this machine gives no mount namespace
// or tmpfs.
inline std::optional<ProbeRun> runStartProbeOnDisk(const DiskOfItsOwn& disk, const QString& appDataFolder,
                                                   const QString& dataFolder, const QString& files, const QString& copyOut,
                                                   const QString& report,
                                                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QDir(copyOut).removeRecursively();
    QDir().mkpath(copyOut);
    QFile::remove(report);
    // $1 the disk's options, $2 the data folder, $3 its files, $4 "fill" for a disk filled up
    // or "readonly" for one remounted read-only, $5 where the files go afterwards; then the probe.
    const QString script = QStringLiteral(
        "mount -t tmpfs -o \"$1\" tmpfs \"$2\" || exit 77\n"
        "cp -a \"$3\"/. \"$2\"/ || exit 78\n"
        "[ \"$4\" = fill ] && dd if=/dev/zero of=\"$2\"/voll bs=4096 2>/dev/null\n"
        "[ \"$4\" = readonly ] && { mount -o remount,ro \"$2\" || exit 78; }\n"
        "data=\"$2\"; out=\"$5\"; shift 5\n"
        "\"$@\"; rc=$?\n"
        "cp -a \"$data\"/. \"$out\"/\n"
        "exit $rc\n");
    QStringList command{QStringLiteral("unshare"), QStringLiteral("--mount"), QStringLiteral("--propagation"),
                        QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                        QStringLiteral("sh"), disk.options, dataFolder, files,
                        disk.fill       ? QStringLiteral("fill")
                        : disk.readOnly ? QStringLiteral("readonly")
                                        : QStringLiteral("-"),
                        copyOut};
    command << startProbeCommand(appDataFolder, report);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(command.first(), command.mid(1));
    if (probe.waitForFinished(180000) && (probe.exitCode() == 77 || probe.exitCode() == 1))
        return std::nullopt;
    return probeReport(probe, report);
}

// A started program that stays open, as the adviser leaves it open, until it is ended
// (its report then read) or killed; a start that did not go on ends at once.
class HeldStart {
public:
    HeldStart(const QString& appDataFolder, QString reportFile) : report(std::move(reportFile))
    {
        QFile::remove(report);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZELV_PROBE_THEN"), QStringLiteral("hold"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList command = startProbeCommand(appDataFolder, report);
        process.start(command.first(), command.mid(1));
    }
    ~HeldStart()
    {
        if (process.state() != QProcess::NotRunning)
            kill();
    }

    // Waits until the start is over: true when the program went on and now holds its data
    // folder, false when it ended.
    bool waitUntilStarted()
    {
        for (;;) {
            output += QString::fromLocal8Bit(process.readAll());
            if (output.contains(QLatin1String("gestartet\n")))
                return true;
            if (process.state() == QProcess::NotRunning)
                return false;
            if (!process.waitForReadyRead(180000) && process.state() != QProcess::NotRunning) {
                ADD_FAILURE() << "the start probe neither started nor ended";
                return false;
            }
        }
    }
    // The adviser ends the program; its report.
    ProbeRun end()
    {
        process.closeWriteChannel();
        return probeReport(process, report, output);
    }
    // kill -9, as a crash or the task list ends it.
    void kill()
    {
        process.kill();
        process.waitForFinished();
    }
    qint64 pid() const { return process.processId(); }

private:
    QString report;
    QProcess process;
    QString output;
};

// The lock file that a run ended by kill -9 leaves in its data folder, as a crash or a power
// cut leaves it: its bytes, from a start of its own on the application-data folder `scratch`.
inline QByteArray lockLeftByAKilledRun(const QString& scratch)
{
    HeldStart killed(scratch, scratch + QStringLiteral("/start.report"));
    if (!killed.waitUntilStarted()) {
        ADD_FAILURE() << "the start to be killed did not go on";
        return {};
    }
    killed.kill();
    QFile lock(scratch + QStringLiteral("/Hemro/Lintava/Zelv MorvSys!/data/") + QLatin1String(platform::dataFolderLockName));
    if (!lock.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "the killed run left no lock";
    return lock.readAll();
}

// The user a probe runs as where the program must not read every file as root does: an
// adviser ("nobody").
inline constexpr uint adviserUser = 65534;

// Hands `root` and everything under it to the adviser, but the file `except`.
inline void handToAdviser(const QString& root, const QString& except = {})
{
    EXPECT_EQ(::lchown(QFile::encodeName(root).constData(), adviserUser, adviserUser), 0);
    QDirIterator all(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        if (path != except) {
            EXPECT_EQ(::lchown(QFile::encodeName(path).constData(), adviserUser, adviserUser), 0) << path.toStdString();
        }
    }
}

inline ProbeRun runStartProbe(const QString& appDataFolder, const QString& report, std::optional<uint> user = {})
{
    return runProbe(startProbeCommand(appDataFolder, report, user), report);
}
