#pragma once
// The seam for message boxes and questions. The GUI installs a QMessageBox-backed
// sink at start; tests install a recorder that answers from a script.
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

namespace platform {

// The symbol a question shows beside its text; plain messages show none.
enum class MessageIcon { None, Question };

// A message's text and, as its last line after `separator`, the words of the system or the
// engine behind "Technische Angabe: "; the text alone without words.
QString withTechnicalLine(const QString& text, const QString& technicalWords, const QString& separator = QStringLiteral("\n"));

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A plain message with one "OK" button.
    virtual void show(const QString& text) = 0;
    // A question with the given button captions (left to right as the user reads them).
    // Returns the index of the chosen button; cancelIndex when closed with Escape.
    virtual int ask(const QString& text, const QStringList& buttons, int defaultIndex, int cancelIndex,
                    MessageIcon icon) = 0;
};

// Records every message; answers questions from a script (by caption), else the default.
class RecordingMessageSink : public MessageSink {
public:
    struct Entry {
        QString text;
        QStringList buttons;  // empty for a plain message
        MessageIcon icon = MessageIcon::None;
    };
    void show(const QString& text) override;
    int ask(const QString& text, const QStringList& buttons, int defaultIndex, int cancelIndex,
            MessageIcon icon) override;

    void scriptAnswer(const QString& caption) { answers.push_back(caption); }
    QStringList texts() const;

    std::vector<Entry> entries;
    std::deque<QString> answers;
};

namespace Messages {
void install(std::shared_ptr<MessageSink> sink);
MessageSink& sink();
void show(const QString& text);
int ask(const QString& text, const QStringList& buttons, int defaultIndex = 0, int cancelIndex = -1,
        MessageIcon icon = MessageIcon::None);
// Installs and returns a fresh recorder (tests and the headless default).
std::shared_ptr<RecordingMessageSink> installRecorder();
}  // namespace Messages

}  // namespace platform
