/*
 * Puts a picture on a canvas, both as a property and as its background brush, and loads such
 * pictures from the program's built-in resources.
 */
#include "results/Backdrop.h"

#include <QPalette>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initArtwork() { Q_INIT_RESOURCE(artwork); }

void setBackdrop(QWidget* canvas, const QImage& picture)
{
    canvas->setProperty("Backdrop", picture);
    QPalette p = canvas->palette();
    // A null picture gives plain white, which also replaces a picture set earlier.
    p.setBrush(QPalette::Window, picture.isNull() ? QBrush(Qt::white) : QBrush(QPixmap::fromImage(picture)));
    canvas->setPalette(p);
    // Without this a child widget would not paint its Window brush.
    canvas->setAutoFillBackground(true);
}

QImage artwork(const QString& file)
{
    // The static initialiser registers the resources once, before the first lookup.
    static const bool loaded = (initArtwork(), true);
    Q_UNUSED(loaded);
    return QImage(QStringLiteral(":/artwork/") + file);
}
