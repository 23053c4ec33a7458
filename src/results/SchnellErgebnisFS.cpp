/*
 * Shows the factsheet of the chosen tariff as a picture. Two canvases lie at the same place; both
 * pictures are drawn once at construction, and an update only switches which canvas is visible,
 * following the tariff selected on the input tab.
 */
#include "results/SchnellErgebnisFS.h"

#include <QComboBox>
#include <QPainter>

#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "results/Backdrop.h"
#include "results/PageNumbering.h"
#include "state/Util.h"

namespace {
using Form::Kind;

// clang-format off
const Form::Row rows[] = {
    {.name = "CanFSInvest", .kind = Kind::Canvas, .left = 28, .top = 51, .width = 506, .height = 672, .hidden = true},
    {.name = "CanFSBasic", .kind = Kind::Canvas, .left = 28, .top = 51, .width = 503, .height = 672},
};
// clang-format on

// The factsheet's page as the PDF holds it, centred on white in the canvas.
void attachSheet(QWidget* canvas, const QString& tariff)
{
    const QImage page(Util::factsheetResource(tariff, ".png"));
    // Takes the canvas's size, so the canvas must have its geometry by now. The pixels start
    // uninitialised, hence the white fill.
    QImage picture(canvas->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // A page 476 wide in a canvas of 506 starts at 15. A larger page gives a negative offset and
    // is cropped on both sides.
    const QPoint at((picture.width() - page.width()) / 2, (picture.height() - page.height()) / 2);
    p.drawImage(at, page);
    p.setPen(QColor(0xC8, 0xC8, 0xC8));  // the sheet's edge
    // A one-pixel pen draws past width and height by one, so the rectangle is shrunk to keep the
    // line on the page's last pixels.
    p.drawRect(QRect(at, page.size()).adjusted(0, 0, -1, -1));
    p.end();
    setBackdrop(canvas, picture);
}
}  // namespace

PageFill fillSchnellErgebnisFS(const QString& tariff)
{
    PageFill f;
    const QString basic = QStringLiteral("CanFSBasic"), invest = QStringLiteral("CanFSInvest");
    // A tariff matching neither name records nothing, and the canvas shown before stays.
    if (Util::GleicherText(tariff, u"Brenhall Plan Basic")) {
        f.setVisible(basic, true);
        f.setVisible(invest, false);
    } else if (Util::GleicherText(tariff, u"Brenhall Plan Invest")) {
        f.setVisible(basic, false);
        f.setVisible(invest, true);
    }
    return f;
}

SchnellErgebnisFS::SchnellErgebnisFS(QWidget* parent) : ResultPage(pageInfo("SchnellErgebnisFS"), rows, parent)
{
    for (QWidget* canvas : {controls.find(u"CanFSInvest"), controls.find(u"CanFSBasic")})
        canvas->setFocusPolicy(Qt::NoFocus);
    attachSheet(controls.find(u"CanFSBasic"), QStringLiteral("Brenhall Plan Basic"));
    attachSheet(controls.find(u"CanFSInvest"), QStringLiteral("Brenhall Plan Invest"));
}

void SchnellErgebnisFS::UpdateNow()
{
    // Needs the main window and its tariff box to exist already.
    applyFill(*this, fillSchnellErgebnisFS(MainWindow()->tModelle->Comb_Tarif_01->currentText()));
    ResultPage::UpdateNow();
}

class SchnellErgebnisFS* SchnellErgebnisFS() { return pageInstance<class SchnellErgebnisFS>(); }
