#include "controls/TextEditField.h"

#include <QValidator>

namespace {
bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator; }

// Mends rather than refuses: the field runs it on every change, typed, pasted, dropped or
// set by code.
class SingleLine : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        if (std::any_of(input.cbegin(), input.cend(), isLineBreak))
            input = withoutLineBreaks(input, &pos);
        return Acceptable;
    }
};
}  // namespace

QString withoutLineBreaks(const QString& text, int* cursor)
{
    QString out;
    out.reserve(text.size());
    int moved = cursor ? *cursor : 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            if (cursor && i + 1 < *cursor)
                --moved;  // the pair becomes one blank
            continue;
        }
        out.append(isLineBreak(c) ? QChar(u' ') : c);
    }
    if (cursor)
        *cursor = moved;
    return out;
}

TextEditField::TextEditField(QWidget* parent) : XEditField(parent) { setValidator(new SingleLine(this)); }
