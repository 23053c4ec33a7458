// An offer saved by one edition and opened in another shows what it computes, saves and prints. A
// payment mode the opening edition does not offer gives way to the one it takes, as a change of
// the payment mode on the models tab would (a regular payment leaves no single premium); a model,
// a coupling of Individuell, a yearly increase or a payment plan its models tab does not offer
// gives way as well (a coupled Individuell keeps its contribution as its own, and what the offer
// pays a year where the payment mode gives way too); a hidden rate that
// changes no figure stays as saved. The load says so in one message, naming the contribution as
// the window then shows it; every minimum holds with its message. The loaded window then shows, to
// every figure, page and PDF line, what the twin shows who types its inputs at once in that
// edition, also after the same later entries on both. After a load whose one message named what
// gave way, quit asks whether to save; a tariff of another edition, which means nothing in this
// one, gives way without a word and quit asks nothing. kd.db stays as it was.
#include <QComboBox>
#include <QFile>
#include <string>

#include "input/CC_Verlauf.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabModelle.h"
#include "mainwindow/Aenderung.h"
#include "support/MessageBoxWatcher.h"
#include "support/OfferFiles.h"
#include "support/OfferActs.h"
#include "support/OfferTwin.h"
#include "support/UserActions.h"

namespace {

using enum PlanEntry;
using namespace offeracts;

const QString raised = QStringLiteral("Der Beitrag wurde auf den tariflichen Mindestbeitrag angehoben!");
const QString raisedSingle = QStringLiteral("Der Einmalbeitrag wurde auf den tariflichen Mindestbeitrag angehoben!");
const QString overwrite = QStringLiteral(
    "Wollen Sie die bestehenden, nicht gespeicherten Eingaben mit dem gewählten Angebot überschreiben?\n\nDie alten "
    "Werte gehen verloren.");

const QString quitQuestion = QStringLiteral("Sie verlassen die Anwendung!\nSoll das Angebot gespeichert werden?");

// One thing saved that the edition does not offer, and what the load takes instead.
QString sentence(const QString& saved, const QString& taken)
{
    return QStringLiteral("Diese Ausgabe des Programms bietet %1 nicht an. Das Angebot wird %2 geladen").arg(saved, taken);
}
QString mode(const char* saved, const char* taken)
{
    return sentence(QStringLiteral("die gespeicherte Zahlungsweise \"%1\"").arg(QString::fromUtf8(saved)),
                    QStringLiteral("mit der Zahlungsweise \"%1\"").arg(QString::fromUtf8(taken)));
}
const QString noDynamik = sentence(QStringLiteral("das gespeicherte Modell \"Basisrente DYNAMIK\""),
                                   QStringLiteral("ohne dieses Modell"));
QString uncoupled(const char* model)
{
    return sentence(QStringLiteral("die gespeicherte Einbeziehung des Modells \"%1\" in die Basisrente INDIVIDUELL")
                        .arg(QString::fromUtf8(model)),
                    QStringLiteral("ohne sie"));
}
QString noIncrease(const char* rate)
{
    return sentence(QStringLiteral("die gespeicherte Beitragsdynamik \"%1\"").arg(QString::fromUtf8(rate)),
                    QStringLiteral("mit der Beitragsdynamik \"0%\""));
}
const QString noPlan = sentence(QStringLiteral("die gespeicherte \"Individuelle Vorgabe der Einzahlungen\""),
                                QStringLiteral("ohne sie")) + u'.';
QString otherTariff(const char* saved, const char* taken)
{
    return sentence(QStringLiteral("den gespeicherten Tarif \"%1\"").arg(QString::fromUtf8(saved)),
                    QStringLiteral("mit dem Tarif \"%1\"").arg(QString::fromUtf8(taken)));
}
const QString chooseAModel = QStringLiteral(". Bitte wählen Sie ein Modell.");
// The sentences of one load message, then its end.
QString oneMessage(const QStringList& sentences, const QString& end)
{
    return sentences.join(QStringLiteral(".\n\n")) + end;
}
QString paidAs(const char* amount, const char* how)
{
    return QStringLiteral(": Der Beitrag von %1 € wird nun %2 gezahlt.").arg(QString::fromUtf8(amount), QString::fromUtf8(how));
}

QString notOffered(const char* saved, const char* taken, const char* rest)
{
    return mode(saved, taken) + QString::fromUtf8(rest);
}
// The single premium is gone and no regular contribution is left.
QString anew(const char* saved) { return notOffered(saved, "monatlich", ". Bitte geben Sie den Beitrag neu ein."); }
// The contribution per payment stays, paid as the edition takes it.
QString kept(const char* saved, const char* amount) { return mode(saved, "monatlich") + paidAs(amount, "monatlich"); }

// 46 at today's start, end age 67: within every edition's tariff limits.
const std::vector<Act> client = {typed(Birth, "10.05.1980"), gross("80000")};

struct EditionCase {
    const char* name;
    const char* saver;          // the edition that saves; "" has no product provider
    const char* loader;         // the edition that opens the offer
    std::vector<Act> offer;     // typed in the saving edition, then saved
    QStringList said;           // what "Angebot laden" says
    bool asks;                  // whether quit asks to save right after the load
    std::vector<Act> twin;      // the loaded window's inputs, typed in the opening edition
    std::vector<Act> later;     // entries made afterwards, on both
    std::vector<const char*> figures = {};  // some of what both show after the load
    std::vector<Act> before = {};           // what the opening edition shows before the load
    const char* edit = nullptr;             // SQL on the saved row, as another release left it
};
void PrintTo(const EditionCase& c, std::ostream* os) { *os << c.name; }

class OfferFromAnotherEdition : public OfferTwinTest, public ::testing::WithParamInterface<EditionCase> {
protected:
    QString edition() const override { return QString::fromUtf8(GetParam().saver); }
    QString loader() const { return QString::fromUtf8(GetParam().loader); }
};

TEST_P(OfferFromAnotherEdition, ShowsWhatItComputesAsItsTwinTypesIt)
{
    const EditionCase& c = GetParam();
    act(client + c.offer);
    saveOffer();
    if (c.edit)
        runSql(QString::fromUtf8(c.edit));
    const auto kd = [] {
        QFile file(kdPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray saved = kd();

    restart(loader());
    standardData();
    act(c.before);
    EXPECT_EQ(load().join(u'|').toStdString(), c.said.join(u'|').toStdString());
    showTab(2);
    saveScreenshot(window(), QStringLiteral("Modelle_AndereAusgabe_") + QString::fromUtf8(c.name));
    {
        SCOPED_TRACE("the close box right after the load, the question cancelled");
        messages->entries.clear();
        messages->scriptAnswer(QStringLiteral("Abbrechen"));
        ASSERT_TRUE(window()->isVisible());
        closeWithCloseBox(window());
        EXPECT_EQ(window()->isVisible(), c.asks) << "a cancelled question keeps the window open";
        EXPECT_EQ(messages->texts().contains(quitQuestion), c.asks) << Aenderung::changedInputs().join(u',').toStdString();
        messages->answers.clear();
        messages->entries.clear();
        window()->show();  // to compare what the window holds
    }
    const Shown loaded = shown();
    act(c.later);
    const Shown loadedLater = shown();
    EXPECT_TRUE(kd() == saved) << "kd.db changed before a save";

    restart(loader());
    standardData();
    const Shown typed = twinShowing(client + c.twin, c.figures);
    act(c.later);
    const Shown typedLater = shown();

    {
        SCOPED_TRACE("as loaded");
        expectSame(loaded, typed);
    }
    {
        SCOPED_TRACE("after the later entries");
        expectSame(loadedLater, typedLater);
    }
}

const char* const none = "";
const char* const brenhall = "Brenhall";
const char* const korbelia = "Korbelia";

// Individuell paid `mode` (not in the Korbelia edition, which pays monthly only).
std::vector<Act> regular(const char* mode, const char* amount, QStringList said = {})
{
    return {paymentMode(mode), individuell(amount, std::move(said))};
}
std::vector<Act> single(const char* amount, QStringList said = {})
{
    return {paymentMode("Einmalbeitrag"), singlePremium(amount, std::move(said))};
}
// Plan Invest is chosen before its single premium is typed, which Plan Basic would raise.
const std::vector<Act> invest = {paymentMode("Einmalbeitrag"), tariff("Brenhall Plan Invest"), singlePremium("6000")};
const std::vector<Act> tickedAlone = {{"Individuell ticked", [](OfferTwinTest& t) { tickIndividuell(t); }, {}}};
const std::vector<Act> income60000 = {gross("60000")};
const std::vector<Act> startAndIncome = {typed(Start, "01.03.2027"), gross("60000")};
const std::vector<Act> monthly250 = {individuell("250"), typed(Start, "01.03.2027")};

// Quit asks after a load whose one message named what gave way (the payment mode, a tariff of
// this edition's, a model, the coupling, the increase, the single premium, the plan): the
// window's inputs are in no saved offer.
constexpr bool asks = true, silent = false;

const std::vector<Act> dynamik = {clicked(&TabModelle::Chec_BasDyn_01)};
const std::vector<Act> potential = {clicked(&TabModelle::Chec_BasPot_01)};
const std::vector<Act> coupledToDynamik = tickedAlone + std::vector<Act>{included("Dynamik")};
const std::vector<Act> coupledToPotential = tickedAlone + std::vector<Act>{included("Potential")};
const std::vector<Act> rising = {individuell("100"), picked(&TabModelle::Comb_BtrDyn_01, "5%")};
// Individuell unticked and ticked again, then a new income: its contribution stays the adviser's.
const std::vector<Act> reticked = {clicked(&TabModelle::Chec_BasisR_01), clicked(&TabModelle::Chec_BasisR_01),
                                   gross("60000")};
// "Individuelle Vorgabe der Einzahlungen": `inside` done in the payment plan, then "Zurück".
Act inPlan(const char* what, void (*inside)(TabEinVerlauf*))
{
    return {what,
            [inside](OfferTwinTest& t) {
                t.showTab(2);
                t.inModal(t.models()->Comm_IndEinz_01, [inside](QDialog* d) {
                    TabEinVerlauf* plan = static_cast<class Einzahlungen*>(d)->tEinzahlungen;
                    inside(plan);
                    QTest::mouseClick(plan->Comm_Zurück_06, Qt::LeftButton);
                });
            },
            {}};
}
const Act extraPayment = inPlan("year 3 pays 5000 more", [](TabEinVerlauf* plan) {
    clickAndType(plan->Rectangle1->rows[3].boxa_EBtg, QStringLiteral("5000"));
});
const std::vector<Act> extraPaid = {individuell("600"), extraPayment};
const std::vector<Act> reinvesting = {
    individuell("600"),
    inPlan("every saving reinvested", [](TabEinVerlauf* plan) { QTest::mouseClick(plan->Comm_VortNutz_01, Qt::LeftButton); })};
// A Potential offer whose row holds a payment plan, left from an Individuell offer.
const char* const potentialPlanned =
    "UPDATE Kunden SET MorvikEB3=5000000 WHERE ROWID=(SELECT max(ROWID) FROM Kunden)";
const std::vector<Act> otherRate = {individuell("600"), picked(&TabModelle::Comb_erbrMRmZ_01, "4,70%")};
// Individuell coupled to `model` and paid `mode`.
std::vector<Act> coupled(const char* mode, const char* model)
{
    return std::vector<Act>{paymentMode(mode)} + tickedAlone + std::vector<Act>{included(model)};
}
// The contribution of the one message, with the sentence it belongs to, before another one.
QString thenPlan(const QString& withContribution) { return withContribution + QStringLiteral("\n\n") + noPlan; }
// A Brenhall tariff its list offers with a single premium only, beside a monthly payment, as an
// older release could leave it.
const char* const investMonthly = "UPDATE Kunden SET Tarif='Brenhall Plan Invest' WHERE ROWID=(SELECT max(ROWID) FROM Kunden)";
// A Potential offer whose row holds a single premium, as an older release could leave it.
const char* const potentialSingle =
    "UPDATE Kunden SET Zahlungsweise='Einmalbeitrag', IndEB=12000000 WHERE ROWID=(SELECT max(ROWID) FROM Kunden)";

const EditionCase cases[] = {
    // Without a product provider: every payment mode.
    {"NoneMonthlyToBrenhall", none, brenhall, regular("monatlich", "600"), {}, silent, regular("monatlich", "600"),
     income60000},
    {"NoneQuarterlyToBrenhall", none, brenhall, regular("vierteljährlich", "300"), {kept("vierteljährlich", "300,00")},
     asks, regular("monatlich", "300"), startAndIncome},
    {"NoneHalfYearlyToBrenhall", none, brenhall, regular("halbjährlich", "600"), {}, silent,
     regular("halbjährlich", "600"), income60000},
    {"NoneYearlyBelowTheMinimumToBrenhall", none, brenhall, regular("jährlich", "300"), {raised}, silent,
     regular("jährlich", "300", {raised}), income60000},
    {"NoneSingleBelowTheMinimumToBrenhall", none, brenhall, single("5500"), {raisedSingle}, silent,
     single("5500", {raisedSingle}), startAndIncome},
    // A tariff of no use here gives way to the edition's first, whatever the window showed.
    {"NoneSingleToBrenhallShowingInvest", none, brenhall, single("5500"), {overwrite, raisedSingle}, silent,
     single("5500", {raisedSingle}), income60000, {}, {paymentMode("Einmalbeitrag"), tariff("Brenhall Plan Invest")}},
    // A payment mode not offered gives way to monthly payment, whatever mode the window showed.
    {"NoneQuarterlyToBrenhallShowingHalfYearly", none, brenhall, regular("vierteljährlich", "300"),
     {overwrite, kept("vierteljährlich", "300,00")}, asks, regular("monatlich", "300"), income60000, {},
     regular("halbjährlich", "600")},
    {"NoneQuarterlyToBrenhallShowingASinglePremium", none, brenhall, regular("vierteljährlich", "300"),
     {overwrite, kept("vierteljährlich", "300,00")}, asks, regular("monatlich", "300"), income60000, {},
     single("12000")},
    {"NoneMonthlyToKorbelia", none, korbelia, regular("monatlich", "600"), {}, silent, {individuell("600")},
     income60000},
    {"NoneQuarterlyToKorbelia", none, korbelia, regular("vierteljährlich", "300"), {kept("vierteljährlich", "300,00")},
     asks, {individuell("300")}, startAndIncome},
    {"NoneHalfYearlyToKorbelia", none, korbelia, regular("halbjährlich", "600"), {kept("halbjährlich", "600,00")},
     asks, {individuell("600")}, income60000},
    {"NoneYearlyToKorbelia", none, korbelia, regular("jährlich", "600"), {kept("jährlich", "600,00")}, asks,
     {individuell("600")}, income60000},
    {"NoneSingleToKorbelia", none, korbelia, single("5500"), {anew("Einmalbeitrag")}, asks, tickedAlone, monthly250,
     {"Tarifergebnis=Bitte geben Sie einen Beitrag vor!", "boxa_GBtrAufw_01=0,00"}},
    // The contribution is named as the window shows it, raised to the tariff's minimum, once.
    {"NoneQuarterlyBelowTheMonthlyMinimumToBrenhall", none, brenhall, regular("vierteljährlich", "30"),
     {mode("vierteljährlich", "monatlich")
          + ": Der Beitrag von 40,00 € (auf den tariflichen Mindestbeitrag angehoben) wird nun monatlich gezahlt."},
     asks, regular("monatlich", "40"), income60000, {"boxe_IndBtr_01=40,00"}},
    {"NoneQuarterlyToNone", none, none, regular("vierteljährlich", "30"), {}, silent,
     regular("vierteljährlich", "30"), income60000},
    // Dynamik, a coupled Individuell and a yearly increase: not in the Korbelia edition.
    {"NoneDynamikToKorbelia", none, korbelia, dynamik, {noDynamik + chooseAModel}, asks, {}, income60000,
     {"Modelle=000"}},
    {"NoneYearlyDynamikToKorbelia", none, korbelia, std::vector<Act>{paymentMode("jährlich")} + dynamik,
     {oneMessage({noDynamik, mode("jährlich", "monatlich")}, chooseAModel)}, asks, {}, income60000},
    {"BrenhallDynamikToKorbelia", brenhall, korbelia, dynamik, {noDynamik + chooseAModel}, asks, {}, income60000},
    {"NoneDynamikToBrenhall", none, brenhall, dynamik, {}, silent, dynamik, income60000},
    {"NoneCoupledToDynamikToKorbelia", none, korbelia, coupledToDynamik,
     {oneMessage({uncoupled("Dynamik"), noIncrease("3%")}, paidAs("483,90", "gleichbleibend"))}, asks,
     {individuell("483,90")}, income60000, {"boxe_IndBtr_01 enabled=1"}},
    {"NoneCoupledToDynamikToBrenhall", none, brenhall, coupledToDynamik, {}, silent, coupledToDynamik, income60000},
    {"NoneCoupledToPotentialToKorbelia", none, korbelia, coupledToPotential,
     {uncoupled("Potential") + paidAs("543,00", "gleichbleibend")}, asks, {individuell("543,00")}, reticked,
     {"boxe_IndBtr_01=543,00"}},
    {"NoneCoupledToPotentialToBrenhall", none, brenhall, coupledToPotential, {}, silent, coupledToPotential,
     income60000},
    // Coupled and paid other than monthly: the coupling and the payment mode give way, and the
    // contribution kept is what the offer pays a year, paid monthly.
    {"NoneQuarterlyCoupledToPotentialToKorbelia", none, korbelia, coupled("vierteljährlich", "Potential"),
     {oneMessage({uncoupled("Potential"), mode("vierteljährlich", "monatlich")}, paidAs("543,00", "monatlich"))}, asks,
     {individuell("543,00")}, income60000, {"boxe_IndBtr_01=543,00"}},
    {"NoneHalfYearlyCoupledToPotentialToKorbelia", none, korbelia, coupled("halbjährlich", "Potential"),
     {oneMessage({uncoupled("Potential"), mode("halbjährlich", "monatlich")}, paidAs("543,00", "monatlich"))}, asks,
     {individuell("543,00")}, income60000, {"boxe_IndBtr_01=543,00"}},
    {"NoneYearlyCoupledToPotentialToKorbelia", none, korbelia, coupled("jährlich", "Potential"),
     {oneMessage({uncoupled("Potential"), mode("jährlich", "monatlich")}, paidAs("543,00", "monatlich"))}, asks,
     {individuell("543,00")}, income60000, {"boxe_IndBtr_01=543,00"}},
    {"NoneQuarterlyCoupledToDynamikToKorbelia", none, korbelia, coupled("vierteljährlich", "Dynamik"),
     {oneMessage({uncoupled("Dynamik"), noIncrease("3%"), mode("vierteljährlich", "monatlich")}, paidAs("523,33", "monatlich"))},
     asks, {individuell("523,33")}, startAndIncome, {"boxe_IndBtr_01=523,33"}},
    {"NoneHalfYearlyCoupledToDynamikToKorbelia", none, korbelia, coupled("halbjährlich", "Dynamik"),
     {oneMessage({uncoupled("Dynamik"), noIncrease("3%"), mode("halbjährlich", "monatlich")}, paidAs("533,17", "monatlich"))},
     asks, {individuell("533,17")}, income60000, {"boxe_IndBtr_01=533,17"}},
    {"NoneYearlyCoupledToDynamikToKorbelia", none, korbelia, coupled("jährlich", "Dynamik"),
     {oneMessage({uncoupled("Dynamik"), noIncrease("3%"), mode("jährlich", "monatlich")}, paidAs("538,08", "monatlich"))},
     asks, {individuell("538,08")}, income60000, {"boxe_IndBtr_01=538,08"}},
    // Brenhall keeps the coupling: the model computes the contribution for the mode taken.
    {"NoneQuarterlyCoupledToPotentialToBrenhall", none, brenhall, coupled("vierteljährlich", "Potential"),
     {mode("vierteljährlich", "monatlich") + u'.'}, asks, coupledToPotential,
     {paymentMode("halbjährlich"), gross("60000")}},
    {"NoneRisingToKorbelia", none, korbelia, rising, {noIncrease("5%") + paidAs("100,00", "gleichbleibend")}, asks,
     {individuell("100")}, income60000, {"Comb_BtrDyn_01=0%"}},
    {"NoneRisingToBrenhall", none, brenhall, rising, {}, silent, rising, income60000},
    // The payment plan and the interest-rate list: not on the Korbelia edition's models tab.
    // Korbelia's tariff result holds the constant pension whatever rate the row holds.
    {"NoneExtraPaymentToKorbelia", none, korbelia, extraPaid, {noPlan}, asks, {individuell("600")}, income60000},
    {"NoneReinvestingToKorbelia", none, korbelia, reinvesting, {noPlan}, asks, {individuell("600")}, income60000},
    {"NoneExtraPaymentUnderPotentialToKorbelia", none, korbelia, potential, {}, silent, potential,
     std::vector<Act>{clicked(&TabModelle::Chec_BasisR_01)} + monthly250, {}, {}, potentialPlanned},
    // The contribution is named with the sentence that changes how it is paid, not after the plan's.
    {"NoneQuarterlyExtraPaymentToKorbelia", none, korbelia, {paymentMode("vierteljährlich"), individuell("300"), extraPayment},
     {thenPlan(mode("vierteljährlich", "monatlich") + paidAs("300,00", "monatlich"))}, asks, {individuell("300")},
     income60000},
    {"NoneRisingExtraPaymentToKorbelia", none, korbelia, rising + std::vector<Act>{extraPayment},
     {thenPlan(noIncrease("5%") + paidAs("100,00", "gleichbleibend"))}, asks, {individuell("100")}, income60000},
    {"NoneExtraPaymentToBrenhall", none, brenhall, extraPaid, {}, silent, extraPaid, income60000},
    {"NoneReinvestingToBrenhall", none, brenhall, reinvesting, {}, silent, reinvesting, income60000},
    {"NoneRateToKorbelia", none, korbelia, otherRate, {}, silent, {individuell("600")}, income60000},
    {"BrenhallRateToKorbelia", brenhall, korbelia, otherRate, {}, silent, {individuell("600")}, income60000},
    {"KorbeliaDynamiklessToKorbelia", korbelia, korbelia, potential, {}, silent, potential, income60000},
    // Potential computes its own contribution: nothing is asked of the adviser.
    {"NonePotentialSingleToBrenhall", none, brenhall, potential, {mode("Einmalbeitrag", "monatlich") + u'.'}, asks,
     potential, income60000, {}, {}, potentialSingle},
    {"NonePotentialSingleToKorbelia", none, korbelia, potential, {mode("Einmalbeitrag", "monatlich") + u'.'}, asks,
     potential, income60000, {}, {}, potentialSingle},
    {"NonePotentialSingleToNone", none, none, potential, {mode("Einmalbeitrag", "monatlich") + u'.'}, asks,
     potential, income60000, {}, {}, potentialSingle},
    // Brenhall: monthly, half-yearly, yearly and a single premium under either tariff.
    {"BrenhallMonthlyToNone", brenhall, none, regular("monatlich", "600"), {}, silent, regular("monatlich", "600"),
     income60000},
    {"BrenhallHalfYearlyToNone", brenhall, none, regular("halbjährlich", "600"), {}, silent,
     regular("halbjährlich", "600"), income60000},
    {"BrenhallYearlyToNone", brenhall, none, regular("jährlich", "600"), {}, silent, regular("jährlich", "600"),
     income60000},
    {"BrenhallBasicSingleToNone", brenhall, none, single("12000"), {}, silent, single("12000"), income60000},
    {"BrenhallInvestSingleToNone", brenhall, none, invest, {}, silent, single("6000"), income60000},
    {"BrenhallMonthlyToKorbelia", brenhall, korbelia, regular("monatlich", "600"), {}, silent, {individuell("600")},
     income60000},
    {"BrenhallHalfYearlyToKorbelia", brenhall, korbelia, regular("halbjährlich", "600"),
     {kept("halbjährlich", "600,00")}, asks, {individuell("600")}, income60000},
    {"BrenhallYearlyToKorbelia", brenhall, korbelia, regular("jährlich", "600"), {kept("jährlich", "600,00")}, asks,
     {individuell("600")}, income60000},
    {"BrenhallBasicSingleToKorbelia", brenhall, korbelia, single("12000"), {anew("Einmalbeitrag")}, asks, tickedAlone,
     monthly250, {"Tarifergebnis=Bitte geben Sie einen Beitrag vor!"}},
    {"BrenhallInvestSingleToKorbelia", brenhall, korbelia, invest, {anew("Einmalbeitrag")}, asks, tickedAlone,
     monthly250},
    // Korbelia pays monthly only.
    {"KorbeliaMonthlyToNone", korbelia, none, {individuell("600")}, {}, silent, regular("monatlich", "600"),
     income60000},
    {"KorbeliaMonthlyToBrenhall", korbelia, brenhall, {individuell("600")}, {}, silent, regular("monatlich", "600"),
     income60000},
    // A tariff of this edition's own that its list does not offer for the loaded choices is named.
    {"BrenhallInvestMonthlyToBrenhall", brenhall, brenhall, regular("monatlich", "600"),
     {otherTariff("Brenhall Plan Invest", "Brenhall Plan Basic") + u'.'}, asks, regular("monatlich", "600"), income60000,
     {}, {}, investMonthly},
};

INSTANTIATE_TEST_SUITE_P(Editions, OfferFromAnotherEdition, ::testing::ValuesIn(cases),
                         [](const auto& run) { return std::string(run.param.name); });

// The Korbelia edition opens an offer saved without a product provider: the real box says it
// in one sentence each, wide enough for the longest, one box for all that gives way.
class IntoKorbelia : public OfferTwinTest {
protected:
    QString edition() const override { return QString(); }

    // The offer typed and saved, then opened in the Korbelia edition: the one box the load
    // shows, written to build/screenshots/<name>.png, holds `text`.
    void expectOneBox(const std::vector<Act>& offer, const QString& text, const QString& name)
    {
        act(client + offer);
        saveOffer();
        restart(QStringLiteral("Korbelia"));
        standardData();
        MessageBoxWatcher watcher;
        EXPECT_TRUE(loadOffer(QStringLiteral("Test")));
        ASSERT_EQ(watcher.seen.size(), 1u);
        EXPECT_EQ(watcher.seen[0].text.toStdString(), text.toStdString());
        saveScreenshot(watcher.seen[0].look, name);
    }
};
class SinglePremiumIntoKorbelia : public IntoKorbelia {};
class CoupledYearlyIntoKorbelia : public IntoKorbelia {};

TEST_F(SinglePremiumIntoKorbelia, IsSaidInTheRealMessageBox)
{
    expectOneBox(single("5500"), anew("Einmalbeitrag"), QStringLiteral("Meldung_ZahlungsweiseNichtAngeboten"));
}

// Individuell coupled to Dynamik and paid yearly: the coupling, the increase and the payment
// mode give way.
TEST_F(CoupledYearlyIntoKorbelia, IsSaidInOneRealMessageBox)
{
    expectOneBox(std::vector<Act>{paymentMode("jährlich")} + coupledToDynamik,
                 oneMessage({uncoupled("Dynamik"), noIncrease("3%"), mode("jährlich", "monatlich")},
                            paidAs("538,08", "monatlich")),
                 QStringLiteral("Meldung_KorbeliaBietetNichtAn"));
}

// Individuell coupled to a model and paid other than monthly, opened in the Korbelia edition:
// what the saved offer pays a year is paid monthly, to the cent a payment.
struct CoupledOffer {
    const char* model;
    const char* mode;
    int perYear;
};
void PrintTo(const CoupledOffer& c, std::ostream* os) { *os << c.model << ' ' << c.perYear; }
class CoupledIntoKorbelia : public IntoKorbelia, public ::testing::WithParamInterface<CoupledOffer> {};

TEST_P(CoupledIntoKorbelia, KeepsWhatTheOfferPaysAYear)
{
    const CoupledOffer& c = GetParam();
    act(client + coupled(c.mode, c.model));
    const double perPayment = models()->boxe_IndBtr_01->value();
    ASSERT_GT(perPayment, 0);
    saveOffer();
    restart(QStringLiteral("Korbelia"));
    standardData();
    EXPECT_TRUE(loadOffer(QStringLiteral("Test")));
    ASSERT_EQ(models()->Comb_ZW_01->currentText(), QStringLiteral("monatlich"));
    EXPECT_NEAR(models()->boxe_IndBtr_01->value() * 12, perPayment * c.perYear, 0.06);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_IndBtr_01, models()->boxe_IndBtr_01->value());
}

INSTANTIATE_TEST_SUITE_P(Editions, CoupledIntoKorbelia,
                         ::testing::Values(CoupledOffer{"Potential", "vierteljährlich", 4},
                                           CoupledOffer{"Potential", "halbjährlich", 2},
                                           CoupledOffer{"Potential", "jährlich", 1},
                                           CoupledOffer{"Dynamik", "vierteljährlich", 4},
                                           CoupledOffer{"Dynamik", "halbjährlich", 2},
                                           CoupledOffer{"Dynamik", "jährlich", 1}),
                         [](const auto& run) {
                             return std::string(run.param.model) + std::to_string(run.param.perYear) + "PerYear";
                         });

}  // namespace
