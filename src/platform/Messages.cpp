/*
 * Routes the program's messages and questions to one replaceable sink. The free functions in
 * Messages forward to whatever current() holds, which is a stderr writer until install() puts
 * another sink in its place. The recording sink keeps each call in `entries` and takes its answers
 * from a queue, so code that asks questions can run without a window.
 */
#include "platform/Messages.h"

#include <cstdio>

namespace platform {

QString withTechnicalLine(const QString& text, const QString& technicalWords, const QString& separator)
{
    return technicalWords.isEmpty() ? text : text + separator + QStringLiteral("Technische Angabe: ") + technicalWords;
}

void RecordingMessageSink::show(const QString& text)
{
    entries.push_back({text, {}});
}

int RecordingMessageSink::ask(const QString& text, const QStringList& buttons, int defaultIndex, int cancelIndex,
                              MessageIcon icon)
{
    entries.push_back({text, buttons, icon});
    // One queued caption is used up per question, in order. An empty queue gives the default, but
    // a queued caption that is not among the buttons gives cancelIndex: with the buttons "Ja" and
    // "Nein" and the answer "Abbruch", indexOf yields -1.
    if (answers.empty())
        return defaultIndex;
    const QString answer = answers.front();
    answers.pop_front();
    const int idx = buttons.indexOf(answer);
    return idx >= 0 ? idx : cancelIndex;
}

QStringList RecordingMessageSink::texts() const
{
    QStringList out;
    for (const auto& e : entries)
        out << e.text;
    return out;
}

namespace {
// Without a GUI (command-line tools, benchmarks) messages go to stderr.
class StderrSink : public MessageSink {
public:
    void show(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    int ask(const QString& text, const QStringList&, int defaultIndex, int, MessageIcon) override
    {
        show(text);
        return defaultIndex;
    }
};

// Built on first use, so a message sent during static initialisation already finds a sink.
std::shared_ptr<MessageSink>& current()
{
    static std::shared_ptr<MessageSink> s = std::make_shared<StderrSink>();
    return s;
}
}  // namespace

namespace Messages {
// The sink must not be null: the functions below dereference it without a test.
void install(std::shared_ptr<MessageSink> sink) { current() = std::move(sink); }
// The reference does not keep the sink alive; a later install() can destroy it.
MessageSink& sink() { return *current(); }
void show(const QString& text) { current()->show(text); }
int ask(const QString& text, const QStringList& buttons, int defaultIndex, int cancelIndex, MessageIcon icon)
{
    return current()->ask(text, buttons, defaultIndex, cancelIndex, icon);
}
std::shared_ptr<RecordingMessageSink> installRecorder()
{
    auto r = std::make_shared<RecordingMessageSink>();
    install(r);
    return r;
}
}  // namespace Messages

}  // namespace platform
