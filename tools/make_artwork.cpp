// Draws the artwork of the graphic result pages: the three bar graphics (559 x 325, small,
// medium and large layout) on which the pages place their figures, and the product logos
// (502 x 47 for the page, 502 x 54 for the stand-alone window). No text is drawn where the
// pages put their labels. Built and run by tools/make_artwork.sh; the output is committed
// under resources/artwork/.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

namespace {
const QColor kBand(0x2b, 0x5f, 0x8a);
const QColor kExtra(0xcf, 0xe6, 0xf5);
const QColor kRegular(0xa9, 0xd3, 0xee);
const QColor kSaving(0xd8, 0xf0, 0xd2);
const QColor kNet(0xee, 0xee, 0xee);
const QColor kCapital[] = {QColor(0xea, 0xf4, 0xec), QColor(0xd5, 0xeb, 0xd9), QColor(0xbf, 0xe0, 0xc6),
                           QColor(0xa8, 0xd5, 0xb2)};
const QColor kAxis(0x9a, 0xa5, 0xad);

// The saving column's top and the line between tax saving and net expense, per layout. The net
// expense's band holds its amount and its caption, two lines of 12 pixels, clear of the axis.
struct Layout {
    const char* file;
    int savingTop, savingSplit;
};

void column(QPainter& p, const QRect& r, const QColor& fill)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, fill.lighter(104));
    g.setColorAt(1, fill.darker(104));
    p.setPen(QPen(fill.darker(125), 1));
    p.setBrush(g);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

QImage barGraphic(const Layout& l)
{
    QImage img(559, 325, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int base = 320;
    // Paid in: extra payments above the regular contributions.
    column(p, QRect(15, 180, 150, 70), kExtra);
    column(p, QRect(15, 250, 150, base - 250), kRegular);
    // What it costs: the tax saving above the net expense.
    column(p, QRect(185, l.savingTop, 150, l.savingSplit - l.savingTop), kSaving);
    column(p, QRect(185, l.savingSplit, 150, base - l.savingSplit), kNet);
    // The investment spans both columns.
    p.setPen(Qt::NoPen);
    p.setBrush(kBand);
    p.drawRect(5, 140, 331, 32);
    // Capital at retirement: the growth rates as steps, the guaranteed capital in front.
    const int tops[] = {0, 48, 98, 150};
    for (int i = 0; i < 4; ++i)
        column(p, QRect(400 + 4 * i, tops[i], 156 - 8 * i, base - tops[i]), kCapital[i]);
    p.setPen(QPen(kAxis, 2));
    p.drawLine(5, base + 1, 556, base + 1);
    return img;
}

QImage logo(int height, const QString& brand, const QString& product, const QColor& colour)
{
    QImage img(502, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int mark = height - 10;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(6, 5, mark, mark), 6, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6 + mark * 0.28, 5 + mark * 0.28, mark * 0.44, mark * 0.44));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(height * 9 / 20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    const QRect text(mark + 18, 0, 502 - mark - 24, height);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, brand);
    const int brandWidth = p.fontMetrics().horizontalAdvance(brand + u' ');
    f.setBold(false);
    p.setFont(f);
    p.setPen(colour.darker(140));
    p.drawText(text.adjusted(brandWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, product);
    p.setPen(QPen(colour, 2));
    p.drawLine(mark + 18, height - 3, 496, height - 3);
    return img;
}

bool save(const QImage& img, const QString& folder, const char* name)
{
    const QString path = folder + u'/' + QString::fromLatin1(name);
    if (img.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}
}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const Layout layouts[] = {{"GrafikKlein.png", 185, 284}, {"GrafikMittel.png", 185, 250}, {"GrafikGross.png", 168, 245}};
    bool ok = true;
    for (const Layout& l : layouts)
        ok = save(barGraphic(l), folder, l.file) && ok;
    const QColor basic(0x23, 0x6b, 0x5c), invest(0x1f, 0x4e, 0x79), korbelia(0x8a, 0x1c, 0x2b);
    for (int height : {47, 54}) {
        const QByteArray suffix = height == 47 ? "" : "_54";
        ok = save(logo(height, "Brenhall", "Plan basic", basic), folder, "LogoPlanBasic" + suffix + ".png") && ok;
        ok = save(logo(height, "Korbelia", "flex plan basic", korbelia), folder, "LogoKorbelia" + suffix + ".png") && ok;
    }
    ok = save(logo(47, "Brenhall", "Plan invest", invest), folder, "LogoPlanInvest.png") && ok;
    return ok ? 0 : 1;
}
