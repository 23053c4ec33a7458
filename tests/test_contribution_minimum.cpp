// An Individuell amount is held to the tariff's minimum whichever entry lifts the minimum
// or brings the amount back: the regular contribution to the minimum per payment after an end
// age, a birth date, a contract start, a payment mode or a load, the single premium to the
// minimum single premium after a tariff, a payment mode or a load, raised by the rule and
// with the message a typed amount gets, so the offer is the one its twin shows, who types the
// final inputs at once.
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabSteuer.h"
#include "mainwindow/Aenderung.h"
#include "state/Util.h"
#include "support/OfferFiles.h"
#include "support/OfferActs.h"
#include "support/OfferTwin.h"

namespace {

using enum PlanEntry;
using namespace offeracts;

const QString raised = QStringLiteral("Der Beitrag wurde auf den tariflichen Mindestbeitrag angehoben!");
const QString raisedSingle = QStringLiteral("Der Einmalbeitrag wurde auf den tariflichen Mindestbeitrag angehoben!");
const QString entryAges = QStringLiteral("Der Tarif Korbelia flex plan basic nimmt nur Eintrittsalter von 18 bis 63 Jahren an!");
const QString lowest75 = QStringLiteral("Das Endalter muss bei der Basisrente mindestens 75 Jahre betragen!");

// The regular contribution or the single premium: its field, what the calculation and the
// quit question hold of it, its column, how it is typed, and how the pages name it.
struct Amount {
    NumberEditField* TabModelle::*field;
    double VariablenState::*value;
    QString VariablenState::*accepted;
    const char* column;
    Act (*typedIn)(const char* amount, QStringList said);
    const char* paid;
};
const Amount regular{&TabModelle::boxe_IndBtr_01, &VariablenState::Rewe_IndBtr_01, &VariablenState::Vore_IndBtr_01,
                     "IndBtrg", individuell, "Beitragsaufwand in Höhe von %1 €"};
const Amount single{&TabModelle::boxe_IndEB_01, &VariablenState::Rewe_IndEB_01, &VariablenState::Vore_IndEB_01,
                    "IndEB", singlePremium, "Einmalbeitrag in Höhe von %1 EUR"};

struct RaiseCase {
    const char* name;
    const char* edition;
    const Amount& amount;
    std::vector<Act> way;   // the adviser's way; its last act lifts the minimum
    std::vector<Act> twin;  // the same final inputs typed at once, from the start-up client
    bool byTheLoad;         // the last act is the load
    const char* contribution;          // what both show then
    std::vector<const char*> figures;  // some of what both show
};
void PrintTo(const RaiseCase& c, std::ostream* os) { *os << c.name; }

class ContributionMinimum : public OfferTwinTest, public ::testing::WithParamInterface<RaiseCase> {
public:
    QString edition() const override { return QString::fromUtf8(GetParam().edition); }

};

// The twin first, in the freshly started program; then "Standarddaten" and the adviser's way.
// Both show the same contribution, with the message once at the act that raised it, and the
// same figures, pages and PDF lines.
TEST_P(ContributionMinimum, IsRaisedAsWhenTypedAtOnce)
{
    const RaiseCase& c = GetParam();
    const Amount& amount = c.amount;
    const Shown twin = twinShowing(c.twin, c.figures);
    const QString paid = QString::fromUtf8(amount.paid).arg(QString::fromUtf8(c.contribution));
    EXPECT_TRUE(std::any_of(twin.pdf.begin(), twin.pdf.end(), [&](const QString& page) { return page.simplified().contains(paid); }))
        << paid.toStdString();

    standardData();
    act(c.way);
    EXPECT_EQ((models()->*amount.field)->text().toStdString(), c.contribution);
    EXPECT_EQ(Util::FormWaehrC(Variablen.*amount.value).toStdString(), c.contribution);
    EXPECT_EQ((Variablen.*amount.accepted).toStdString(), c.contribution);
    // The quit question: an entry that raised the amount changed it, as typing does; the load
    // itself is no entry of the adviser's.
    const QString column = QString::fromUtf8(amount.column);
    EXPECT_EQ(Aenderung::changedInputs().contains(column), !c.byTheLoad)
        << Aenderung::changedInputs().join(u',').toStdString();
    const Shown reached = shown();
    saveScreenshot(window(), QStringLiteral("Modelle_Mindestbeitrag_") + QString::fromUtf8(c.name));
    expectSame(reached, twin);

    // Saved, the raised amount is stored and nothing is left to ask; an amount above the
    // minimum typed later is taken as it stands.
    saveOffer(QStringLiteral("Angehoben"));
    EXPECT_EQ(stored(amount.column), qint64(std::llround(Variablen.*amount.value * 1000)));
    EXPECT_FALSE(window()->Aenderung()) << Aenderung::changedInputs().join(u',').toStdString();
    const QString above = Util::FormWaehrC(Variablen.*amount.value + 10);
    act(amount.typedIn(above.toUtf8().constData(), {}));
    EXPECT_EQ((models()->*amount.field)->text(), above);
    EXPECT_EQ(Util::FormWaehrC(Variablen.*amount.value), above);
    EXPECT_EQ(Aenderung::changedInputs().join(u',').toStdString(), amount.column);
}

// The Korbelia man of the issue: born 10.01.1963, 63 on 01.01.2027 (so the lowest end age is
// 75) and 64 from today's start, 14.01.2027; 7 200 over the term is the minimum.
const std::vector<Act> korbeliaMan = {
    typed(Start, "01.01.2027"),
    typed(Birth, "10.01.1963", {lowest75}),
    gross("55000"),
    bayernNoChurchTax(),
};
// Its twin, from the start-up client and today's start.
const std::vector<Act> korbeliaTwin = {typed(Birth, "10.01.1963", {entryAges}), gross("55000"), bayernNoChurchTax()};
// The Brenhall client is 46 at today's start, 51 in 2032; 10 000 over the term is the
// minimum, and at least 40 a month or 400 a year.
const std::vector<Act> brenhallClient = {typed(Birth, "10.05.1980"), gross("80000")};

// Saved, then stored with a single premium of `amount` thousandths below the tariff's
// minimum, as a version without the single premium's minimum kept it; "Standarddaten", a
// look at the models tab and "Angebot laden", which raises it.
Act savedBelowTheMinimumAndLoaded(qint64 amount = 5000000)
{
    return {"saved below the minimum, Standarddaten, load",
            [amount](OfferTwinTest& t) {
                t.saveOffer();
                runSql(QStringLiteral("UPDATE Kunden SET IndEB = %1 WHERE intern1 = 'Test'").arg(amount));
                t.standardData();
                t.showTab(2);
                t.messages->entries.clear();
                EXPECT_TRUE(t.loadOffer(QStringLiteral("Test")));
            },
            {raisedSingle}};
}

const RaiseCase raiseCases[] = {
    // After the load, end age 66: a term of 2 years, 300 a month.
    {"KorbeliaEndAgeAfterTheLoad", "Korbelia", regular,
     korbeliaMan + std::vector<Act>{individuell("100"), saveStandardDataLoad({entryAges}), typed(EndAge, "66", {raised})},
     korbeliaTwin + std::vector<Act>{typed(EndAge, "66"), individuell("100", {raised})},
     false, "300,00",
     {"boxa_GBtrAufw_01=7.200,00", "boxa_StFoerd_01=6.724,08", "boxa_Nettaufw_01=475,92"}},
    // A term of 12 years asks 50 a month; today's start leaves 11 years, 54,55 a month.
    {"KorbeliaByTheLoad", "Korbelia", regular,
     korbeliaMan + std::vector<Act>{individuell("50"), saveStandardDataLoad({entryAges, raised})},
     korbeliaTwin + std::vector<Act>{typed(EndAge, "75"), individuell("50", {raised})},
     true, "54,60", {}},
    // End age 67 then 62: a term of 16 years, 52,08 a month.
    {"BrenhallEndAge", "Brenhall", regular, brenhallClient + std::vector<Act>{individuell("45"), typed(EndAge, "62", {raised})},
     brenhallClient + std::vector<Act>{typed(EndAge, "62"), individuell("45", {raised})}, false, "52,10",
     {"boxa_GBtrAufw_01=10.003,20"}},
    {"BrenhallBirthDate", "Brenhall", regular,
     brenhallClient + std::vector<Act>{individuell("45"), typed(Birth, "10.05.1975", {raised})},
     std::vector<Act>{typed(Birth, "10.05.1975"), gross("80000"), individuell("45", {raised})}, false, "52,10", {}},
    {"BrenhallContractStart", "Brenhall", regular,
     brenhallClient + std::vector<Act>{individuell("45"), typed(Start, "01.01.2032", {raised})},
     brenhallClient + std::vector<Act>{typed(Start, "01.01.2032"), individuell("45", {raised})}, false, "52,10", {}},
    // Yearly: 10 000 over 21 years.
    {"BrenhallPaymentMode", "Brenhall", regular,
     brenhallClient + std::vector<Act>{individuell("45"), paymentMode("jährlich", {raised})},
     brenhallClient + std::vector<Act>{paymentMode("jährlich"), individuell("45", {raised})}, false, "476,20", {}},
    // Plan Invest takes no yearly payment: the list leaves Plan Basic, whose minimum holds,
    // whether the payment mode changes the tariff or the adviser does first.
    {"BrenhallPaymentModeAfterInvest", "Brenhall", regular,
     brenhallClient + std::vector<Act>{individuell("45"), paymentMode("Einmalbeitrag"), tariff("Brenhall Plan Invest"),
                                       paymentMode("jährlich", {raised})},
     brenhallClient + std::vector<Act>{paymentMode("jährlich"), individuell("45", {raised})}, false, "476,20", {}},
    {"BrenhallBasicThenPaymentMode", "Brenhall", regular,
     brenhallClient + std::vector<Act>{individuell("45"), paymentMode("Einmalbeitrag"), tariff("Brenhall Plan Invest"),
                                       tariff("Brenhall Plan Basic"), paymentMode("jährlich", {raised})},
     brenhallClient + std::vector<Act>{paymentMode("jährlich"), individuell("45", {raised})}, false, "476,20", {}},
    // The single premium of Brenhall Plan Basic is at least 10 000 (Plan Invest's 5 000).
    {"SingleTyped", "Brenhall", single,
     brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), singlePremium("5000", {raisedSingle})},
     brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), singlePremium("10000")}, false, "10.000,00", {}},
    {"SingleByTheTariff", "Brenhall", single,
     brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), tariff("Brenhall Plan Invest"), singlePremium("6000"),
                                       tariff("Brenhall Plan Basic", {raisedSingle})},
     brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), singlePremium("6000", {raisedSingle})}, false,
     "10.000,00", {"Mindestbeitrag=10000"}},
    // Monthly payment offers Plan Basic alone; back to the single premium, the amount kept in
    // its field returns below that tariff's minimum.
    {"SingleByThePaymentMode", "Brenhall", single,
     brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), tariff("Brenhall Plan Invest"), singlePremium("6000"),
                                       paymentMode("monatlich"), paymentMode("Einmalbeitrag", {raisedSingle})},
     brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), singlePremium("10000")}, false, "10.000,00", {}},
    {"SingleByTheLoad", "Brenhall", single,
     brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), singlePremium("12000"), savedBelowTheMinimumAndLoaded()},
     brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), singlePremium("10000")}, true, "10.000,00", {}},
    // Loaded under the Plan Invest it was saved with, the single premium rises to its 5 000.
    {"SingleInvestByTheLoad", "Brenhall", single,
     brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), tariff("Brenhall Plan Invest"), singlePremium("6000"),
                                       savedBelowTheMinimumAndLoaded(4000000)},
     brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), tariff("Brenhall Plan Invest"), singlePremium("5000")},
     true, "5.000,00", {"Mindestbeitrag=5000"}},
};

INSTANTIATE_TEST_SUITE_P(Editions, ContributionMinimum, ::testing::ValuesIn(raiseCases),
                         [](const auto& run) { return std::string(run.param.name); });

}  // namespace
