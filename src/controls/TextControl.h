#pragma once
// Self-drawn text label (captions, units, notes, titles). Callers set Text, TextColor or
// BackgroundColor directly; the label shows the change at its next paint.
#include <QColor>

#include "controls/SelfDrawn.h"

class TextControl : public SelfDrawnControl {
    Q_OBJECT
    Q_PROPERTY(int TextSize MEMBER TextSize)
public:
    explicit TextControl(QWidget* parent = nullptr);

    QString Text;  // wrapped at the width less 5; a carriage return starts a new line
    qint32 TextSize = 0;
    QString TextFont;
    QColor TextColor{0, 0, 0};
    QColor BackgroundColor{0, 0, 0};
    bool bold = false;
    qint32 TextAlign = 0;    // 0 left, 1 centred, 2 right
    bool MultiLine = false;  // left-aligned text starts at the top instead of the middle

    // Changes the text and draws it at once while the label is visible.
    virtual void settext(const QString& t);

protected:
    void draw(QPainter& g) override;

};
