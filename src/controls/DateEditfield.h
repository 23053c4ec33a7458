#pragma once
// Entry field for a calendar date: reads short forms ("15.6.70", "670", "1.1.29"),
// shows the normal form DD.MM.YYYY and marks a text that is not a date in light red.
#include <QDate>

#include "controls/XEditField.h"

class DateEditfield : public XEditField {
    Q_OBJECT
public:
    static inline const QColor ErrorColor{0xFF, 0x77, 0x77};
    static inline const QString FehlerText = QStringLiteral("Das Datum ist fehlerhaft");

    explicit DateEditfield(QWidget* parent = nullptr);

    // The date built by the last check that got that far; invalid until then.
    QDate Value;

    void Event_LostFocus() override;
    // True when the key is consumed: Enter and Return check the text.
    bool Event_KeyDown(char16_t code) override;
    // Reads, normalises and checks the text; raises ValueChanged when it rewrote the
    // text and Validate (while the entry-check gate is open) when it completes.
    virtual void CheckDate();
    void CommitTyped() override { CheckDate(); }
    // Shows the date in normal form; no check, no event, Value unchanged. An invalid
    // date leaves the field as it is.
    virtual void SetValue(const QDate& date);
    // Shows again the date accepted before an entry that was refused (its text when there
    // is none), so a text the field cannot read later brings back that date, not the refused one.
    void ShowAccepted(const QDate& date, const QString& text);

signals:
    void ValueChanged(const QDate& date);
    // The date read back from the text (invalid when the text is not a date) and the text.
    void Validate(const QDate& date, const QString& text);

private:
    // False when the text was rejected.
    bool check(int depth);
    void writeText(const QString& text);
    void writeTextKeepingSelection(const QString& text);

    // The text of the last date the field accepted: what it shows again after a text
    // it cannot read, so it never shows something other than what the calculation has.
    QString lastAcceptedText;
};
