/*
 * Supplies the shared parts of the model pages, from reading the inputs to painting the chart.
 * readModelPageInputs takes one snapshot of the year table, the global state and the tabs, and the
 * calculations and texts work on that snapshot alone. The write functions record their results in
 * a PageFill without touching a control; writeYears needs the result of bestYears for this.
 * applyModelFill then transfers the fill to the controls and stores the chart in a property, from
 * which paintEvent draws it.
 */
#include "results/ModelPage.h"

#include <QComboBox>
#include <QPainter>

#include "controls/RectControl.h"
#include "controls/TextEditField.h"
#include "controls/Util_gui.h"
#include "controls/XStaticText.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "mainwindow/MainWindow.h"
#include "output/NiceChart.h"
#include "plan/PlanResults.h"
#include "social/Tarife.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace C = ZelvBASIS::Col;

// The row test also serves last(): for an invalid period lastRow() is -1, and the result is 0
// instead of a read outside the table. The column is not tested, so callers must pass a valid one.
double ModelPageInputs::cell(int row, int column) const
{
    if (row < 0 || row >= ZelvBASIS::YearTable::Rows)
        return 0.0;
    return table(row, column);
}

// Only "Nein" switches part a) off; any other text, even an empty one, leaves it on.
bool ModelPageInputs::partA() const { return !Util::GleicherText(altEink, u"Nein"); }

ModelPageInputs readModelPageInputs()
{
    // The keyword class is needed because the function MainWindow hides the class of the same
    // name.
    const class MainWindow* w = MainWindow();
    ModelPageInputs in;
    in.table = ZelvBASIS::MorvikVerlauf;
    in.period = ZelvBASIS::BetrachtungsLZ();
    in.term = Tarife::Tariflaufzeit();
    in.zahlweise = Variablen.Rewe_ZW_01;
    in.zahlweiseText = w->tModelle->Comb_ZW_01->currentText();
    in.altEink = w->tModelle->Comb_AltEink_01->currentText();
    in.sex = w->tPerson->Comb_Sex_01->currentText();
    in.surname = w->tPerson->boxe_Name_01->text();
    in.startYear = ZelvBASIS::AktuellesJahr();
    in.standBer = Variablen.Rewe_StandBer_01;
    in.tempBL = Variablen.tempBL;
    return in;
}

BestYears bestYears(const ModelPageInputs& in, int savingColumn)
{
    const double a = in.A();
    // With a saving of 1500 and a base saving of 900, part b) is 600 while part a) counts and the
    // full 1500 when it does not.
    const auto partB = [&](int r) { return in.cell(r, savingColumn) - in.cell(r, C::BaseTaxSaving) * a; };
    // Row 0 is the starting value and gets startYear; later rows bring their year from the table.
    // With a period of one year, or an invalid one, the loop does not run and these values stand.
    BestYears best{in.cell(0, C::BaseTaxSaving), in.startYear, partB(0), in.startYear};
    for (int r = 1; r <= in.lastRow(); ++r) {
        if (best.MaxFoerd < in.cell(r, C::BaseTaxSaving)) {
            best.MaxFoerdJahr = int(in.cell(r, C::Year));
            best.MaxFoerd = in.cell(r, C::BaseTaxSaving);
        }
        if (best.MaxB < partB(r)) {
            best.MaxBJahr = int(in.cell(r, C::Year));
            best.MaxB = partB(r);
        }
    }
    return best;
}

void writeYears(PageFill& fill, const ModelPageInputs& in, const ModelPageShape& shape, const BestYears& best)
{
    const QString first = QStringLiteral("Steuervorteil bei Beginn im Jahr %1").arg(in.startYear);
    fill.setText(QStringLiteral("Labv_Erstfoerderung"), first);
    fill.setText(QStringLiteral("Labv_Erstfoerderung2"), first);
    const double partAFirst = in.cell(0, C::BaseTaxSaving);
    // Without part a), a page with the flag set shows 0 here, while the others still show the full
    // amount.
    fill.setText(QString::fromLatin1(shape.partAFirst),
                 Util::FormWaehrC(shape.partAFirstTimesA ? partAFirst * in.A() : partAFirst));
    // Same formula as partB(0) in bestYears; the two must stay alike, or the first year could
    // exceed the highest one.
    fill.setText(QString::fromLatin1(shape.partBFirst),
                 Util::FormWaehrC(in.cell(0, shape.savingColumn) - partAFirst * in.A()));
    const QString highest = QStringLiteral("Höchster Steuervorteil im Jahr %1");
    fill.setText(QStringLiteral("Labv_HoechstFoerd"), highest.arg(best.MaxFoerdJahr));
    fill.setText(QStringLiteral("boxa_HoechstFoerd"), Util::FormWaehrC(best.MaxFoerd));
    fill.setText(QString::fromLatin1(shape.partBBest), highest.arg(best.MaxBJahr));
    fill.setText(QStringLiteral("boxa_HoechstFoerdMod"), Util::FormWaehrC(best.MaxB));
}

void writeAverageCaptions(PageFill& fill, const ModelPageInputs& in, const ModelPageShape& shape)
{
    // The ending "er" is added to the combo text, "monatlich" giving "monatlicher". arg() applies
    // only to the last literal, so the combo text is not searched for place markers.
    const QString caption = QStringLiteral("- Durchschnittlicher ") + in.zahlweiseText
                            + QStringLiteral("er Steuervorteil über %1 Jahre").arg(in.term);
    fill.setText(QStringLiteral("Labv_VorteilRV"), caption);
    if (shape.partBAverage)
        fill.setText(QString::fromLatin1(shape.partBAverage), caption);
}

void writeLayout(PageFill& fill, const ModelPageInputs& in, const ModelPageShape& shape)
{
    const bool a = in.partA();
    fill.setText(QStringLiteral("Labv_VorAbsetzbar"), a ? QStringLiteral("b)") : QStringLiteral("a)"));
    fill.setVisible(QStringLiteral("RectAbsetzR1"), a);
    fill.setVisible(QStringLiteral("RectAbsetzR2"), a);
    // Both rectangles of block b) have to move together, as its average stands in the second.
    fill.setTop(QStringLiteral("RectAbsetzB1"), a ? shape.topB1 : shape.topB1Alone);
    fill.setTop(QStringLiteral("RectAbsetzB2"), a ? shape.topB2 : shape.topB2Alone);
}

QString termSentence(double d)
{
    // Exactly 0 counts as a gain. A negative outlay is shown without its sign, so -250 reads as a
    // gain of 250.
    return QStringLiteral("Für die gesamte Laufzeit ergibt sich ")
           + (d > 0 ? QStringLiteral("lediglich ein Aufwand in Höhe von ") + Util::FormWaehrC(d)
                    : QStringLiteral("sogar ein Ertrag in Höhe von ") + Util::FormWaehrC(d * -1))
           + QStringLiteral(" EUR!");
}

QString chartHeading(const ModelPageInputs& in, const ModelPageShape& shape)
{
    return QStringLiteral("Persönlicher Verlauf der Basisrente ") + QString::fromLatin1(shape.model)
           + QStringLiteral(" für ")
           + (Util::GleicherText(in.sex, u"Mann") ? QStringLiteral("Herrn ") : QStringLiteral("Frau ")) + in.surname;
}

QString disclaimer(const ModelPageInputs& in)
{
    return QStringLiteral("Steuerliche Betrachtung nach ") + in.standBer
           + QStringLiteral(" unter Grundlage Ihrer Angaben (s. Blatt 'Ihre Daten')");
}

QString risingSentence(const QString& zahlweiseText, const char* dynamikWords, double rate, const QString& lastWords)
{
    // rate is a fraction: 0.05 is printed as 5 percent. The break after "Beginn" leaves room for
    // the amount beside the first line.
    return QStringLiteral("Mit einem steigenden ") + zahlweiseText
           + QStringLiteral("en Beitragsaufwand, der zu Beginn \nbeträgt und mit der ") + QString::fromUtf8(dynamikWords)
           + QStringLiteral(" Dynamik in Höhe von ") + Util::FormWaehrC(rate * 100) + QStringLiteral("% \n")
           + lastWords;
}

ModelPage::ModelPage(const PageInfo& page, std::span<const Form::Row> content, QWidget* parent)
    : ResultPage(page, content, parent)
{
    // The saving blocks are grouped by rectangles without a border.
    for (QWidget* w : controls.inOrder())
        if (auto* r = qobject_cast<RectControl*>(w); r && r->objectName().startsWith(u"RectAbsetz"))
            Util::SetColor(r, Qt::white);
    // The Individuell contribution sentence starts level with its amount, as on paper.
    if (auto* sentence = controls.find<XStaticText>(u"Labv_Indbtg"))
        sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Before the first fill the property does not exist and the result is a null image.
QImage ModelPage::backdrop() const { return property("Backdrop").value<QImage>(); }

void ModelPage::applyModelFill(const PageFill& fill, const QString& chartKey)
{
    applyFill(*this, fill);
    Util::FixControls(this);
    // The PDF places the same picture itself.
    setProperty("Backdrop", Util::MakeNiceChart1(chartKey));
    // Setting a property does not repaint the window, so the new chart needs this request.
    update();
    ResultPage::UpdateNow();
}

void ModelPage::paintEvent(QPaintEvent* event)
{
    // The base class paints first, or it could cover the chart; child controls are painted later
    // and stay on top of it.
    ResultPage::paintEvent(event);
    const QImage picture = backdrop();
    if (!picture.isNull()) {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), picture);
    }
}
