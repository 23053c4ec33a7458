// An offer saved by one edition and opened in another shows what it computes, saves and
// prints. A payment mode the opening edition does not offer gives way to the one it takes, as
// a change of the payment mode on the models tab would (a regular payment leaves no single
// premium), and the load says so once; every minimum holds with its message. The loaded
// window then shows, to every figure, page and PDF line, what the twin shows who types its
// inputs at once in that edition, also after the same later entries on both.
#include <QComboBox>
#include <string>

#include "input/TabModelle.h"
#include "support/MessageBoxWatcher.h"
#include "support/OfferActs.h"
#include "support/OfferTwin.h"

namespace {

using enum PlanEntry;
using namespace offeracts;

const QString raised = QStringLiteral("Der Beitrag wurde auf den tariflichen Mindestbeitrag angehoben!");
const QString raisedSingle = QStringLiteral("Der Einmalbeitrag wurde auf den tariflichen Mindestbeitrag angehoben!");
const QString overwrite = QStringLiteral(
    "Wollen Sie die bestehenden, nicht gespeicherten Eingaben mit dem gewählten Angebot überschreiben?\n\nDie alten "
    "Werte gehen verloren.");

QString notOffered(const char* saved, const char* taken, const char* rest)
{
    return QStringLiteral("Diese Ausgabe des Programms bietet die gespeicherte Zahlungsweise \"%1\" nicht an. Das "
                          "Angebot wird mit der Zahlungsweise \"%2\" geladen%3")
        .arg(QString::fromUtf8(saved), QString::fromUtf8(taken), QString::fromUtf8(rest));
}
// The single premium is gone and no regular contribution is left.
QString anew(const char* saved) { return notOffered(saved, "monatlich", ". Bitte geben Sie den Beitrag neu ein."); }
// The contribution per payment stays, paid as the edition takes it.
QString kept(const char* saved, const char* amount)
{
    return notOffered(saved, "monatlich",
                      (std::string(": Der Beitrag von ") + amount + " € wird nun monatlich gezahlt.").c_str());
}

// 46 at today's start, end age 67: within every edition's tariff limits.
const std::vector<Act> client = {typed(Birth, "10.05.1980"), gross("80000")};

struct EditionCase {
    const char* name;
    const char* saver;          // the edition that saves; "" has no product provider
    const char* loader;         // the edition that opens the offer
    std::vector<Act> offer;     // typed in the saving edition, then saved
    QStringList said;           // what "Angebot laden" says
    std::vector<Act> twin;      // the loaded window's inputs, typed in the opening edition
    std::vector<Act> later;     // entries made afterwards, on both
    std::vector<const char*> figures = {};  // some of what both show after the load
    std::vector<Act> before = {};           // what the opening edition shows before the load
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

    restart(loader());
    standardData();
    act(c.before);
    EXPECT_EQ(load().join(u'|').toStdString(), c.said.join(u'|').toStdString());
    showTab(2);
    saveScreenshot(window(), QStringLiteral("Modelle_AndereAusgabe_") + QString::fromUtf8(c.name));
    const Shown loaded = shown();
    act(c.later);
    const Shown loadedLater = shown();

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

const EditionCase cases[] = {
    // Without a product provider: every payment mode.
    {"NoneMonthlyToBrenhall", none, brenhall, regular("monatlich", "600"), {}, regular("monatlich", "600"), income60000},
    {"NoneQuarterlyToBrenhall", none, brenhall, regular("vierteljährlich", "300"), {kept("vierteljährlich", "300,00")},
     regular("monatlich", "300"), startAndIncome},
    {"NoneHalfYearlyToBrenhall", none, brenhall, regular("halbjährlich", "600"), {}, regular("halbjährlich", "600"),
     income60000},
    {"NoneYearlyBelowTheMinimumToBrenhall", none, brenhall, regular("jährlich", "300"), {raised},
     regular("jährlich", "300", {raised}), income60000},
    {"NoneSingleBelowTheMinimumToBrenhall", none, brenhall, single("5500"), {raisedSingle},
     single("5500", {raisedSingle}), startAndIncome},
    // A tariff of no use here gives way to the edition's first, whatever the window showed.
    {"NoneSingleToBrenhallShowingInvest", none, brenhall, single("5500"), {overwrite, raisedSingle},
     single("5500", {raisedSingle}), income60000, {}, {paymentMode("Einmalbeitrag"), tariff("Brenhall Plan Invest")}},
    {"NoneMonthlyToKorbelia", none, korbelia, regular("monatlich", "600"), {}, {individuell("600")}, income60000},
    {"NoneQuarterlyToKorbelia", none, korbelia, regular("vierteljährlich", "300"), {kept("vierteljährlich", "300,00")},
     {individuell("300")}, startAndIncome},
    {"NoneHalfYearlyToKorbelia", none, korbelia, regular("halbjährlich", "600"), {kept("halbjährlich", "600,00")},
     {individuell("600")}, income60000},
    {"NoneYearlyToKorbelia", none, korbelia, regular("jährlich", "600"), {kept("jährlich", "600,00")},
     {individuell("600")}, income60000},
    {"NoneSingleToKorbelia", none, korbelia, single("5500"), {anew("Einmalbeitrag")}, tickedAlone, monthly250,
     {"Tarifergebnis=Bitte geben Sie einen Beitrag vor!", "boxa_GBtrAufw_01=0,00"}},
    // Brenhall: monthly, half-yearly, yearly and a single premium under either tariff.
    {"BrenhallMonthlyToNone", brenhall, none, regular("monatlich", "600"), {}, regular("monatlich", "600"), income60000},
    {"BrenhallHalfYearlyToNone", brenhall, none, regular("halbjährlich", "600"), {}, regular("halbjährlich", "600"),
     income60000},
    {"BrenhallYearlyToNone", brenhall, none, regular("jährlich", "600"), {}, regular("jährlich", "600"), income60000},
    {"BrenhallBasicSingleToNone", brenhall, none, single("12000"), {}, single("12000"), income60000},
    {"BrenhallInvestSingleToNone", brenhall, none, invest,
     {}, single("6000"), income60000},
    {"BrenhallMonthlyToKorbelia", brenhall, korbelia, regular("monatlich", "600"), {}, {individuell("600")},
     income60000},
    {"BrenhallHalfYearlyToKorbelia", brenhall, korbelia, regular("halbjährlich", "600"),
     {kept("halbjährlich", "600,00")}, {individuell("600")}, income60000},
    {"BrenhallYearlyToKorbelia", brenhall, korbelia, regular("jährlich", "600"), {kept("jährlich", "600,00")},
     {individuell("600")}, income60000},
    {"BrenhallBasicSingleToKorbelia", brenhall, korbelia, single("12000"), {anew("Einmalbeitrag")}, tickedAlone,
     monthly250, {"Tarifergebnis=Bitte geben Sie einen Beitrag vor!"}},
    {"BrenhallInvestSingleToKorbelia", brenhall, korbelia,
     invest, {anew("Einmalbeitrag")}, tickedAlone,
     monthly250},
    // Korbelia pays monthly only.
    {"KorbeliaMonthlyToNone", korbelia, none, {individuell("600")}, {}, regular("monatlich", "600"), income60000},
    {"KorbeliaMonthlyToBrenhall", korbelia, brenhall, {individuell("600")}, {}, regular("monatlich", "600"),
     income60000},
};

INSTANTIATE_TEST_SUITE_P(Editions, OfferFromAnotherEdition, ::testing::ValuesIn(cases),
                         [](const auto& run) { return std::string(run.param.name); });

// The Korbelia edition opens a single premium saved without a product provider: the real box
// says it in one sentence each, wide enough for the longest.
class SinglePremiumIntoKorbelia : public OfferTwinTest {
protected:
    QString edition() const override { return QString(); }
};

TEST_F(SinglePremiumIntoKorbelia, IsSaidInTheRealMessageBox)
{
    act(client + single("5500"));
    saveOffer();
    restart(QStringLiteral("Korbelia"));
    standardData();
    MessageBoxWatcher watcher;
    EXPECT_TRUE(loadOffer(QStringLiteral("Test")));
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].text.toStdString(), anew("Einmalbeitrag").toStdString());
    saveScreenshot(watcher.seen[0].look, QStringLiteral("Meldung_ZahlungsweiseNichtAngeboten"));
}

}  // namespace
