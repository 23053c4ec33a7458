#pragma once
// Common base of the program's single-line entry fields: focus colour, I-beam over an
// editable field, and SetFocusLater for validation handlers that reset a wrong entry.
#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <optional>

class QKeyEvent;
class XEditField;

// Hook for a delayed recalculation. Kept inert: nothing starts it, and the timer that
// StartTimer makes stays switched off; all recalculation runs in the change handlers.
class RecalcTimer : public QTimer {
    Q_OBJECT
public:
    explicit RecalcTimer(QObject* parent = nullptr);
    QPointer<XEditField> target;
    void Event_Action();
};

// Single-shot timer that puts the focus back into its field once the handler that
// asked for it has finished.
class FocusTimer : public QTimer {
    Q_OBJECT
public:
    explicit FocusTimer(QObject* parent = nullptr);
    QPointer<XEditField> target;
    void Event_Action();
};

// A line that is not being edited shows the start of its text: its cursor goes to the start
// when the entry ends (the focus moves on) and when code changes its text while the line has
// no focus (a loaded client, a value set by the calculation). Typing, and code that rewrites
// the line being edited, keep the cursor where it is.
void keepStartInView(QLineEdit* line);

class XEditField : public QLineEdit {
    Q_OBJECT
public:
    static inline const QColor FocusColor{0xDD, 0xEE, 0xEE};
    static inline const QColor NormalColor{0xFF, 0xFF, 0xFF};

    explicit XEditField(QWidget* parent = nullptr);

    // The text code writes: a field not being edited shows the start of it, also when the
    // text stays the same; the field being edited keeps its cursor and selection when the
    // text stays the same, and puts the cursor behind a new text. QLineEdit's setText is not
    // virtual: code sets a field's text through this type, never through a QLineEdit pointer.
    void setText(const QString& text);
    // Selects the whole text with the cursor at its start: an entry replaces it, and a long
    // text shows its first letters, not its last.
    void selectAllFromStart();

    bool CheckFormat = false;  // carried by the form data, read by nothing
    QPointer<RecalcTimer> timer;
    bool disableTimedTextChange = false;  // set while a field rewrites its own text
    qint32 TimerDelay = 500;
    QPointer<FocusTimer> LastFocusTimer;

    virtual void Event_MouseEnter();
    virtual void Event_MouseExit();
    virtual void Event_GotFocus();
    virtual void Event_LostFocus();
    virtual void TimedTextChange();
    virtual void StartTimer();
    // Gives this field the focus and selects its text about 1 ms later, on the event
    // loop; a second call before then replaces the first, so there is one focus move.
    virtual void SetFocusLater();
    // A key before the field sees it, as a character code (see KeyCode); true when the
    // key is consumed and not typed.
    virtual bool Event_KeyDown(char16_t code);
    // Finishes what the adviser typed as leaving the field would, without leaving it.
    // Run before a click elsewhere acts, so a control that takes no focus (a button) or
    // a refresh it starts cannot drop a typed entry, and before its window closes.
    virtual void CommitTyped() {}

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);

    // Whether losing the focus for this reason finishes an entry. A window that merely
    // loses activation (a message box opens) or a popup opening does not move the focus.
    static bool IsRealFocusMove(Qt::FocusReason reason);

protected:
    // The key as a character code: Enter 3, Return 13, Backspace 8, Tab 9, Escape 27,
    // arrows 28-31, Delete 127, else the first character typed. None for shortcuts
    // (Ctrl/Meta held) and keys that type nothing; those go to the field unfiltered.
    static std::optional<char16_t> KeyCode(const QKeyEvent* event);

    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static void watchEntryEnds();
};
