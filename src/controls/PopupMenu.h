#pragma once
// The forms' choice list (the framework's popup menu). Its chosen row is drawn as the
// labels draw their text: as given when it fits, else in the largest smaller size that
// fits the list, so a long row is read whole instead of being cut off at the arrow.
#include <QComboBox>

#include "controls/TextFit.h"

class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr) : QComboBox(parent) {}

    // How the chosen row is drawn in the list's text field.
    TextFit::Fit drawnFit() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
