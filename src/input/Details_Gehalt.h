#pragma once
#include "controls/Accessor.h"
// Window of the tax and insurance details; exists hidden from start-up, and closing it
// only hides it, so tSteuer's values stay readable for the whole run. Reached through
// Details_Gehalt(), which creates it on first use.
#include <QDialog>

#include "controls/Form.h"

class RectControl;
class TabSteuer;

class Details_Gehalt : public QDialog {
    Q_OBJECT
public:
    explicit Details_Gehalt(QWidget* parent = nullptr);

    // Placement on the first screen; once, at creation.
    void Event_Open();
    // A close request: true cancels it (the window hides instead); when the program is
    // quitting the window really closes.
    bool Event_CancelClose(bool appQuitting);
    // The content takes its colours from TabSteuer::SetColors; the window has none.
    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    // Where the window goes on a screen: left edge 0 (top kept) on one narrower than 1040
    // pixels, else centred.
    static QPoint placement(const QRect& screen, const QPoint& current);

    // Escape closes like the close box: the window hides.
    void reject() override;

    Form::Registry controls;
    RectControl* Rectangle1;
    TabSteuer* tSteuer;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
};

ZELV_ACCESSOR(Details_Gehalt)
