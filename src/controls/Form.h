#pragma once
// Windows and containers are built from tables: one row per control, one builder.
// Each built form keeps a registry of its controls in creation order; names are found
// without regard to letter case, since several windows reuse names such as Rectangle1.
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

namespace Form {

enum class Kind {
    Label,        // QLabel (plain caption)
    StaticText,   // XStaticText (result-page label)
    TextField,    // TextEditField
    NumberField,  // NumberEditField
    DateField,    // DateEditfield
    Popup,        // QComboBox; rows in `text`, separated by '|'
    CheckBox,     // CheckboxControl (self-drawn)
    TextLabel,    // TextControl (self-drawn)
    Rect,         // RectControl
    Group,        // QGroupBox; its children's rows name it as parent
    Button,       // QPushButton
    Canvas,       // plain QWidget to paint on
    ScrollBar,    // vertical QScrollBar
    Line,         // LineControl; textColor is the line's colour
};

inline constexpr QRgb NoColor = 0xFFFFFFFFu;  // keep the kind's own colour

// The colours of the standard scheme, as the forms are designed before a client's scheme
// recolours them.
namespace Colour {
inline constexpr QRgb Green = 0x094D2B;  // RGB 9, 77, 43
inline constexpr QRgb Mint = 0xF0FFFC;   // RGB 240, 255, 252
inline constexpr QRgb White = 0xFFFFFF;
inline constexpr QRgb Black = 0x000000;
}  // namespace Colour

// Geometry is window-relative, as designed; the builder converts it for controls that
// sit inside a group or rectangle (`parent`).
struct Row {
    const char* name;
    Kind kind;
    int left = 0, top = 0, width = 0, height = 0;
    const char* text = "";      // caption, or the rows of a popup separated by '|'
    const char* parent = nullptr;
    int fontSize = 12;
    bool bold = false;
    QRgb textColor = NoColor;
    QRgb background = NoColor;
    int align = 0;              // 0 left, 1 centred, 2 right
    int maxLength = 0;          // text fields; 0 = unlimited
    bool hidden = false;
    bool disabled = false;
    int tabOrder = -1;          // position in the container's tab chain; -1 = none
    int decimals = 2;           // number fields: decimals shown
    bool readOnly = false;
};

class Registry {
public:
    void add(QWidget* w) { ordered.push_back(w); }
    // First control of that name in creation order (letter case ignored), or null.
    QWidget* find(QStringView name) const;
    QList<QWidget*> findAll(QStringView name) const;
    template <class T>
    T* find(QStringView name) const
    {
        for (QWidget* w : ordered)
            if (auto* t = qobject_cast<T*>(w); t && name.compare(w->objectName(), Qt::CaseInsensitive) == 0)
                return t;
        return nullptr;
    }
    // Points a typed member at the control of that name; a missing control is a build fault.
    template <class T>
    void bind(T*& member, const char* name) const
    {
        member = find<T>(QString::fromUtf8(name));
        if (!member)  // also in release builds: a form table and its class disagree
            qFatal("Form::Registry::bind: no control %s of the member's kind", name);
    }
    const std::vector<QWidget*>& inOrder() const { return ordered; }

private:
    std::vector<QWidget*> ordered;
};

// Creates the rows' controls on `form` in table order, registers them and sets the tab
// chain from the rows' tab order.
void build(QWidget* form, std::span<const Row> rows, Registry& registry);

// Gives every self-drawn caption label of the form the text colour (colour schemes).
void setCaptionColour(const Registry& registry, const QColor& colour);

// The row number a handler family reads from its control's name: the trailing digits
// ("boxa_EBtg_27" → 27), or -1 without any.
int trailingNumber(QStringView name);

}  // namespace Form

// Binds a member to the control of the same name in the form's registry `controls`.
#define ZELV_BIND(member) controls.bind(member, #member)
