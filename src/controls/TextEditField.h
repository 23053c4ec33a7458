#pragma once
// Plain single-line text entry (names, address lines, postcode, memo): no filtering and
// no formatting; the form sets its length limit with setMaxLength.
#include "controls/XEditField.h"

class TextEditField : public XEditField {
    Q_OBJECT
public:
    explicit TextEditField(QWidget* parent = nullptr) : XEditField(parent) {}
};
