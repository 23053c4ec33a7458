#pragma once
// Canvases that carry a fixed picture: the screen paints it as the canvas's background, and
// the PDF reads it from the canvas's "Backdrop" property, so both show the same picture.
#include <QImage>
#include <QString>

class QWidget;

void setBackdrop(QWidget* canvas, const QImage& picture);
// A picture of the pages' artwork (resources/artwork/<file>); null when it is missing.
QImage artwork(const QString& file);
