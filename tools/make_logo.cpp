// Draws the program's logo, 1325 x 765 pixels, and saves it as a baseline JPEG at 96 dpi.
// Built and run by tools/make_logo.sh; the output is committed under resources/.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace {
const QColor kShell(0x23, 0x6b, 0x5c);
const QColor kShellLight(0x3f, 0x93, 0x7d);
const QColor kSkin(0x6c, 0xb4, 0x96);
const QColor kPlate(0xcf, 0xea, 0xde);
const QColor kInk(0x1d, 0x3b, 0x4f);
const QColor kGrey(0x6a, 0x77, 0x80);

QPolygonF hexagon(QPointF centre, double radius)
{
    QPolygonF p;
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(60.0 * i + 30.0);
        p << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return p;
}

// A turtle seen from above, head up, inside a pale disc.
void drawTurtle(QPainter& p, QPointF c, double scale)
{
    p.save();
    p.translate(c);
    p.scale(scale, scale);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xea, 0xf4, 0xf0));
    p.drawEllipse(QPointF(0, 0), 300, 300);

    // Legs, head and tail under the shell.
    p.setBrush(kSkin);
    for (const QPointF leg : {QPointF(-130, -120), QPointF(130, -120), QPointF(-125, 125), QPointF(125, 125)}) {
        p.save();
        p.translate(leg);
        p.rotate(leg.x() * leg.y() > 0 ? 45 : -45);
        p.drawEllipse(QPointF(0, 0), 42, 66);
        p.restore();
    }
    p.drawEllipse(QPointF(0, -205), 56, 64);
    QPainterPath tail;
    tail.moveTo(-22, 180);
    tail.lineTo(0, 245);
    tail.lineTo(22, 180);
    tail.closeSubpath();
    p.drawPath(tail);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(-22, -222), 8, 9);
    p.drawEllipse(QPointF(22, -222), 8, 9);

    // Shell with its plates.
    QRadialGradient shell(QPointF(-40, -60), 260);
    shell.setColorAt(0, kShellLight);
    shell.setColorAt(1, kShell);
    p.setBrush(shell);
    p.setPen(QPen(kShell.darker(130), 6));
    p.drawEllipse(QPointF(0, 0), 165, 195);

    QPen platePen(kPlate, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(platePen);
    p.setBrush(Qt::NoBrush);
    const QPolygonF middle = hexagon(QPointF(0, 0), 62);
    p.drawPolygon(middle);
    for (const QPointF& corner : middle) {
        const QPointF dir = corner / std::hypot(corner.x(), corner.y());
        // Out to the rim of the shell (an ellipse 165 x 195, drawn a little inside).
        const double t = 1.0 / std::sqrt(dir.x() * dir.x() / (150.0 * 150.0) + dir.y() * dir.y() / (180.0 * 180.0));
        p.drawLine(corner, dir * t);
    }
    p.drawEllipse(QPointF(0, 0), 150, 180);
    p.restore();
}
}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_logo <output.jpg>\n");
        return 2;
    }

    QImage img(1325, 765, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(3780);  // 96 dpi
    img.setDotsPerMeterY(3780);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    drawTurtle(p, QPointF(350, 382), 0.98);

    // The name on two lines, as large as fits to the right of the emblem.
    const QRectF textArea(710, 0, 560, 765);
    const QString first = QStringLiteral("Zelv");
    const QString second = QStringLiteral("Morvik!");
    QFont name(QStringLiteral("Liberation Sans"));
    name.setBold(true);
    name.setPixelSize(200);
    while (QFontMetricsF(name).horizontalAdvance(second) > textArea.width())
        name.setPixelSize(name.pixelSize() - 2);
    const QFontMetricsF fm(name);
    p.setFont(name);
    p.setPen(kInk);
    // Centre the block of two lines, rule and tag line on the emblem.
    const double lineStep = fm.height() * 0.95;
    const double blockHeight = fm.ascent() + lineStep + 110;
    const double baseline1 = 382 - blockHeight / 2 + fm.ascent() + lineStep;
    p.drawText(QPointF(textArea.left(), baseline1 - lineStep), first);
    p.setPen(kShell);
    p.drawText(QPointF(textArea.left(), baseline1), second);

    p.setPen(QPen(kSkin, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(textArea.left() + 4, baseline1 + 40), QPointF(textArea.right() - 10, baseline1 + 40));

    QFont tag(QStringLiteral("Liberation Sans"));
    tag.setPixelSize(38);
    p.setFont(tag);
    p.setPen(kGrey);
    p.drawText(QPointF(textArea.left() + 4, baseline1 + 100), QStringLiteral("Basisrente \u00b7 Steuer \u00b7 Vorsorge"));
    p.end();

    if (!img.save(QString::fromLocal8Bit(argv[1]), "JPEG", 88)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
