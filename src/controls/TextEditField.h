#pragma once
// Plain single-line text entry (names, address lines, postcode, memo): no filtering and
// no formatting; the form sets its length limit with setMaxLength. A line break, pasted or
// set by code, becomes a blank: one line holds no break, and the letter's address must not
// run over into the next line.
#include "controls/XEditField.h"

class TextEditField : public XEditField {
    Q_OBJECT
public:
    explicit TextEditField(QWidget* parent = nullptr);
};

// The text with every line break (CR LF, CR, LF, line and paragraph separator) made one
// blank; `cursor` stays after the same character.
QString withoutLineBreaks(const QString& text, int* cursor = nullptr);
