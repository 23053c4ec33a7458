/*
 * Turns tables of control descriptions into Qt widgets and finds them again by name. For each row,
 * create makes the widget with its text and colours, then build places it and adds it to the
 * registry, where later rows look up their parent. A parent's row must therefore stand before the
 * rows of its children. The registry holds bare pointers while the Qt parents own the widgets, so
 * it must not be searched once they are destroyed.
 */
#include "controls/Form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/PopupMenu.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "platform/Fonts.h"
#include "controls/Shapes.h"

namespace Form {

QWidget* Registry::find(QStringView name) const
{
    for (QWidget* w : ordered)
        if (name.compare(w->objectName(), Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// Serves names that several controls share: the matches keep creation order, and the list is empty
// when there is none.
QList<QWidget*> Registry::findAll(QStringView name) const
{
    QList<QWidget*> found;
    for (QWidget* w : ordered)
        if (name.compare(w->objectName(), Qt::CaseInsensitive) == 0)
            found.append(w);
    return found;
}

void setCaptionColour(const Registry& registry, const QColor& colour)
{
    // The cast also takes classes derived from TextControl; plain QLabel captions keep the colour
    // create gave them.
    for (QWidget* w : registry.inOrder())
        if (auto* label = qobject_cast<TextControl*>(w)) {
            label->TextColor = colour;
            label->update();
        }
}

int trailingNumber(QStringView name)
{
    // Walks back from the end, so only the last run of digits counts: "a1_b27" gives 27.
    qsizetype i = name.size();
    while (i > 0 && name[i - 1].isDigit())
        --i;
    if (i == name.size())
        return -1;
    // A run too large for int gives 0, which is what toInt returns on failure.
    return name.mid(i).toInt();
}

namespace {

Qt::Alignment alignmentOf(int align)
{
    switch (align) {
    case 1: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 2: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Sets three roles because Qt draws label text from WindowText, button text from ButtonText and
// entry text from Text; the caller need not know which applies.
void setTextColour(QWidget* w, QRgb rgb)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(rgb));
    p.setColor(QPalette::ButtonText, QColor(rgb));
    p.setColor(QPalette::Text, QColor(rgb));
    w->setPalette(p);
}

// Each Kind has its own case; a new one without a case would leave w null when the object name is
// set. Row fields that a case does not read have no effect, such as readOnly on a date field.
QWidget* create(const Row& row, QWidget* parent)
{
    const QString text = QString::fromUtf8(row.text);
    const QFont font = platform::Fonts::formFont(QStringLiteral("System"), row.fontSize, row.bold);
    QWidget* w = nullptr;
    switch (row.kind) {
    case Kind::Label: {
        auto* l = new QLabel(text, parent);
        l->setAlignment(alignmentOf(row.align));
        l->setWordWrap(true);
        w = l;
        break;
    }
    case Kind::StaticText: {
        auto* l = new XStaticText(text, parent);
        l->setAlignment(alignmentOf(row.align));
        l->setWordWrap(true);
        w = l;
        break;
    }
    case Kind::TextField: {
        auto* e = new TextEditField(parent);
        e->setText(text);
        // Passing 0 on to setMaxLength would let no character in.
        if (row.maxLength > 0)
            e->setMaxLength(row.maxLength);
        e->setAlignment(alignmentOf(row.align));
        e->setReadOnly(row.readOnly);
        w = e;
        break;
    }
    case Kind::NumberField: {
        auto* e = new NumberEditField(parent);
        e->Stellen = row.decimals;
        e->setText(text);
        // The row default 0 becomes 2 here, so numbers stand right-aligned unless the row says
        // otherwise.
        e->setAlignment(alignmentOf(row.align == 0 ? 2 : row.align));
        e->setReadOnly(row.readOnly);
        w = e;
        break;
    }
    case Kind::DateField: {
        auto* e = new DateEditfield(parent);
        e->setText(text);
        w = e;
        break;
    }
    case Kind::Popup: {
        auto* c = new PopupMenu(parent);
        // Splitting an empty string yields one empty entry, which would show as a blank row.
        if (!text.isEmpty())
            c->addItems(text.split(u'|'));
        c->setCurrentIndex(-1);  // no row chosen until the form is filled
        w = c;
        break;
    }
    case Kind::CheckBox: {
        auto* c = new CheckboxControl(parent);
        c->Text = text;
        c->TextSize = row.fontSize;
        c->bold = row.bold;
        // NoColor (0xFFFFFFFF) differs from Colour::White (0xFFFFFF) in the alpha byte, which
        // QColor ignores here, so a row can still ask for white.
        if (row.textColor != NoColor)
            c->TextColor = QColor(row.textColor);
        if (row.background != NoColor)
            c->BackgroundColor = QColor(row.background);
        w = c;
        break;
    }
    case Kind::TextLabel: {
        auto* t = new TextControl(parent);
        t->Text = text;
        t->TextSize = row.fontSize;
        t->bold = row.bold;
        t->TextAlign = row.align;
        if (row.textColor != NoColor)
            t->TextColor = QColor(row.textColor);
        if (row.background != NoColor)
            t->BackgroundColor = QColor(row.background);
        w = t;
        break;
    }
    case Kind::Rect: {
        auto* r = new RectControl(parent);
        if (row.background != NoColor)
            r->FillColor = QColor(row.background);
        w = r;
        break;
    }
    case Kind::Group: w = new QGroupBox(text, parent); break;
    case Kind::Button: {
        auto* b = new QPushButton(text, parent);
        b->setFocusPolicy(Qt::TabFocus);  // a click must not commit a half-typed number again
        w = b;
        break;
    }
    case Kind::Canvas: w = new QWidget(parent); break;
    case Kind::ScrollBar: w = new QScrollBar(Qt::Vertical, parent); break;
    case Kind::Line: {
        auto* l = new LineControl(parent);
        if (row.textColor != NoColor)
            l->BorderColor = QColor(row.textColor);
        w = l;
        break;
    }
    }
    w->setObjectName(QString::fromUtf8(row.name));
    // These kinds took their look through their own members above, so font and palette are left
    // alone.
    if (row.kind != Kind::CheckBox && row.kind != Kind::TextLabel && row.kind != Kind::Line) {
        w->setFont(font);
        if (row.textColor != NoColor)
            setTextColour(w, row.textColor);
        if (row.background != NoColor && row.kind != Kind::Rect) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, QColor(row.background));
            w->setPalette(p);
            // Without this a plain child widget does not paint its Window colour and the parent
            // shows through.
            w->setAutoFillBackground(true);
        }
    }
    return w;
}

}  // namespace

void build(QWidget* form, std::span<const Row> rows, Registry& registry)
{
    std::vector<std::pair<int, QWidget*>> tabChain;
    for (const Row& row : rows) {
        QWidget* parent = form;
        if (row.parent)
            if (QWidget* p = registry.find(QString::fromUtf8(row.parent)))
                parent = p;
        QWidget* w = create(row, parent);
        QRect r(row.left, row.top, row.width, row.height);
        // Qt counts from the parent's corner, the row from the form's: a child at 110,60 in a
        // group at 100,50 lands at 10,10. This relies on the parent's geometry having been set in
        // its own pass.
        if (parent != form)
            r.translate(-parent->mapTo(form, QPoint(0, 0)));
        w->setGeometry(r);
        w->setEnabled(!row.disabled);
        if (row.hidden)
            w->hide();
        registry.add(w);
        if (row.tabOrder >= 0)
            tabChain.emplace_back(row.tabOrder, w);
    }
    // Stable, so rows with equal tabOrder keep their table order.
    std::stable_sort(tabChain.begin(), tabChain.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Links neighbours: orders 5, 1, 3 give 1 to 3, then 3 to 5. Starting at 1 skips an empty or
    // single-entry chain.
    for (size_t i = 1; i < tabChain.size(); ++i)
        QWidget::setTabOrder(tabChain[i - 1].second, tabChain[i].second);
}

}  // namespace Form
