#include "controls/XEditField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <utility>

#include "platform/Fonts.h"

RecalcTimer::RecalcTimer(QObject* parent) : QTimer(parent)
{
    connect(this, &QTimer::timeout, this, &RecalcTimer::Event_Action);
}

void RecalcTimer::Event_Action()
{
    if (!target)
        return;
    target->TimedTextChange();
    target = nullptr;
}

FocusTimer::FocusTimer(QObject* parent) : QTimer(parent)
{
    connect(this, &QTimer::timeout, this, &FocusTimer::Event_Action);
}

void FocusTimer::Event_Action()
{
    if (!target)
        return;
    QPointer<XEditField> field = target;
    target = nullptr;
    field->setFocus(Qt::OtherFocusReason);
    if (field)
        field->selectAllFromStart();
}

namespace {
// A replaced timer may be the one whose action is running right now: disarm it and let
// the event loop delete it.
template <typename Timer>
void retire(QPointer<Timer>& timer)
{
    if (!timer)
        return;
    timer->stop();
    timer->target = nullptr;
    timer->deleteLater();
    timer = nullptr;
}

// Finishes an entry field's typed text, as leaving the field would, before something acts
// that would drop it: a click on a control of the same window that takes no focus (a
// button) or refreshes the field, Escape, and a window closing in any way (its close box,
// the close command, quitting).
class EntryCommit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: beforeClick(watched); break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && watched == QApplication::focusWidget())
                commit(qobject_cast<XEditField*>(watched));
            break;
        case QEvent::Close:
            // The field that holds the focus of the window, also when another window is active.
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow())
                commit(qobject_cast<XEditField*>(w->focusWidget()));
            break;
        default: break;
        }
        return false;
    }

private:
    static void beforeClick(QObject* watched)
    {
        auto* field = qobject_cast<XEditField*>(QApplication::focusWidget());
        if (!field || watched == field)
            return;
        // A click into another window is no entry's end, as its activation is none.
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || field->isAncestorOf(w) || w->window() != field->window())
            return;
        commit(field);
    }
    static void commit(XEditField* field)
    {
        if (!field || !field->isModified() || QCoreApplication::closingDown())
            return;
        field->CommitTyped();
        field->setModified(false);
    }
};

// Seeing the start, or keeping the cursor, is a matter of display: the move tells no
// handler of the line's signals.
void placeCursorQuietly(QLineEdit* line, int cursor, int anchor)
{
    const QSignalBlocker quiet(line);
    if (anchor == cursor)
        line->setCursorPosition(cursor);
    else
        line->setSelection(anchor, cursor - anchor);
}

void showStart(QLineEdit* line) { placeCursorQuietly(line, 0, 0); }

// Puts the line's cursor to the start when an entry ends or code changes its text.
class StartInView : public QObject {
public:
    explicit StartInView(QLineEdit* shown) : QObject(shown), line(shown), object(shown)
    {
        // textEdited comes right before the textChanged of the same typed or pasted change.
        connect(line, &QLineEdit::textEdited, this, [this] { typed = true; });
        connect(line, &QLineEdit::textChanged, this, [this] {
            if (!std::exchange(typed, false) && !line->hasFocus())
                toStart();
        });
    }
    // The focus move is seen before the line's own handler runs; a text that handler
    // writes comes back through textChanged. A line being destroyed gives up its focus as a
    // plain widget, no line any more: nothing is shown then.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && XEditField::IsRealFocusMove(static_cast<QFocusEvent*>(event)->reason())
            && qobject_cast<QLineEdit*>(object))
            toStart();
        return false;
    }

private:
    void toStart() { showStart(line); }
    QLineEdit* line;
    QObject* object;  // the line, asked for its type as a plain object
    bool typed = false;
};
}  // namespace

void keepStartInView(QLineEdit* line)
{
    // An editable list takes the focus for its line.
    QWidget* focusTaker = line->focusProxy() ? line->focusProxy() : line;
    focusTaker->installEventFilter(new StartInView(line));
}

void XEditField::watchEntryEnds()
{
    static QPointer<EntryCommit> filter;
    if (filter || !qApp)
        return;
    filter = new EntryCommit(qApp);
    qApp->installEventFilter(filter);
}

XEditField::XEditField(QWidget* parent) : QLineEdit(parent)
{
    setFont(platform::Fonts::formFont(QStringLiteral("System"), 0));
    // The I-beam comes with the mouse entering an editable field.
    setCursor(Qt::ArrowCursor);
    watchEntryEnds();
    keepStartInView(this);
}

void XEditField::setText(const QString& text)
{
    const QString before = this->text();
    const int cursor = cursorPosition();
    const int anchor = !hasSelectedText() ? cursor : cursor == selectionStart() ? selectionEnd() : selectionStart();
    // QLineEdit puts the cursor behind the text even when the text stays the same, and
    // then no textChanged tells the start-in-view rule.
    QLineEdit::setText(text);
    if (!hasFocus())
        showStart(this);
    else if (this->text() == before)
        placeCursorQuietly(this, cursor, anchor);
}

void XEditField::selectAllFromStart() { placeCursorQuietly(this, 0, int(text().size())); }

void XEditField::Event_MouseEnter()
{
    if (isEnabled() && !isReadOnly())
        setCursor(Qt::IBeamCursor);
}

void XEditField::Event_MouseExit() { setCursor(Qt::ArrowCursor); }

void XEditField::Event_GotFocus() { setBackgroundColor(FocusColor); }

void XEditField::Event_LostFocus() { setBackgroundColor(NormalColor); }

void XEditField::TimedTextChange() {}

void XEditField::StartTimer()
{
    retire(timer);
    timer = new RecalcTimer(this);
    timer->target = this;
    timer->setInterval(TimerDelay);
    // Left switched off.
}

void XEditField::SetFocusLater()
{
    retire(LastFocusTimer);
    LastFocusTimer = new FocusTimer(this);
    LastFocusTimer->target = this;
    LastFocusTimer->setSingleShot(true);
    LastFocusTimer->setInterval(1);
    LastFocusTimer->start();
}

bool XEditField::Event_KeyDown(char16_t) { return false; }

QColor XEditField::backgroundColor() const { return palette().color(QPalette::Base); }

void XEditField::setBackgroundColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

bool XEditField::IsRealFocusMove(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

std::optional<char16_t> XEditField::KeyCode(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Enter: return 3;
    case Qt::Key_Return: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    case Qt::Key_Delete: return 127;
    case Qt::Key_Home: return 1;
    case Qt::Key_End: return 4;
    case Qt::Key_PageUp: return 11;
    case Qt::Key_PageDown: return 12;
    default: break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return std::nullopt;
    return text.front().unicode();
}

void XEditField::keyPressEvent(QKeyEvent* event)
{
    if (const auto code = KeyCode(event); code && Event_KeyDown(*code)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void XEditField::enterEvent(QEnterEvent* event)
{
    QLineEdit::enterEvent(event);
    Event_MouseEnter();
}

void XEditField::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    Event_MouseExit();
}

void XEditField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Entered by Tab, QLineEdit selects the whole text with the cursor behind it.
    if (hasSelectedText() && selectedText() == text())
        selectAllFromStart();
    Event_GotFocus();
}

void XEditField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (IsRealFocusMove(event->reason()))
        Event_LostFocus();
}
