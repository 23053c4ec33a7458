#pragma once
// Static label of the result pages. delta moves its text down on a PDF page only.
#include <QLabel>

class XStaticText : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Extra downward offset, in page units, of the label's text on a PDF page.
    qint32 delta = 0;
};
