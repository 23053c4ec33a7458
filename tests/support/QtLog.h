#pragma once
// What Qt writes to its log (warnings of its own widgets among it) while an object of this
// class lives: the lines are kept instead of going to stderr.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>

class QtLog {
public:
    QtLog() : outer(current()), before(qInstallMessageHandler(&record)) { current() = this; }
    ~QtLog()
    {
        qInstallMessageHandler(before);
        current() = outer;
    }
    QtLog(const QtLog&) = delete;
    QtLog& operator=(const QtLog&) = delete;

    // The lines that hold `part`, joined for a failure message.
    std::string linesWith(const QString& part) const { return lines.filter(part).join(u'\n').toStdString(); }

    QStringList lines;

private:
    static QtLog*& current()
    {
        static QtLog* log = nullptr;
        return log;
    }
    static void record(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        if (current())
            current()->lines << text;
    }
    QtLog* outer;
    QtMessageHandler before;
};
