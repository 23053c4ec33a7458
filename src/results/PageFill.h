#pragma once
// What one fill of a result page decides, per control name: its text, its visibility and
// where it stands (left, top, width, height). A page's fill is a pure function returning a
// PageFill; applyFill puts it on the page's controls. A field left unset keeps what the
// control shows.
#include <QString>
#include <map>
#include <optional>

class ResultPage;

struct ControlFill {
    std::optional<QString> text;
    std::optional<bool> visible;
    std::optional<int> left, top;  // window-relative, as designed
    std::optional<int> width, height;
};

struct PageFill {
    // Keyed by the control name as in the page's form table (lookup on the page ignores
    // letter case, as the registry does).
    std::map<QString, ControlFill> controls;

    void setText(const QString& name, const QString& text) { controls[name].text = text; }
    void setVisible(const QString& name, bool visible) { controls[name].visible = visible; }
    void setLeft(const QString& name, int left) { controls[name].left = left; }
    void setTop(const QString& name, int top) { controls[name].top = top; }
    void setWidth(const QString& name, int width) { controls[name].width = width; }
    void setHeight(const QString& name, int height) { controls[name].height = height; }
    // Text and visibility in one step, e.g. a value that is shown only when it applies.
    void show(const QString& name, const QString& text, bool visible = true)
    {
        setText(name, text);
        setVisible(name, visible);
    }

    // Reading back, for the tests and for steps that read an earlier step's text.
    QString text(const QString& name) const;  // empty when the fill sets none
    std::optional<bool> visible(const QString& name) const;
    std::optional<int> left(const QString& name) const;
    std::optional<int> top(const QString& name) const;
    std::optional<int> width(const QString& name) const;
    std::optional<int> height(const QString& name) const;
};

// Applies the fill to the page's controls; a name the page lacks is a programming error.
void applyFill(ResultPage& page, const PageFill& fill);

// An amount as the page shows it and a later step reads it back: formatted with FormWaehrC,
// parsed with AusleseC, so the cent rounding is the shown one.
double shownAmount(double x);
