// The Individuell contribution is held to the tariff's minimum contribution whichever entry
// lifts the minimum: an end age, a birth date, a contract start, a payment mode or a load
// raise it by the rule and with the message a typed contribution gets, so the offer is the
// one its twin shows, who types the final inputs at once.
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
#include "platform/Database.h"
#include "state/Util.h"
#include "support/OfferFiles.h"
#include "support/OfferTwin.h"

namespace {

using enum PlanEntry;

const QString raised = QStringLiteral("Der Beitrag wurde auf den tariflichen Mindestbeitrag angehoben!");
const QString entryAges = QStringLiteral("Der Tarif Korbelia flex plan basic nimmt nur Eintrittsalter von 18 bis 63 Jahren an!");
const QString lowest75 = QStringLiteral("Das Endalter muss bei der Basisrente mindestens 75 Jahre betragen!");

class ContributionMinimum;

// One thing the adviser does, and what the program says to it.
struct Act {
    std::string what;
    std::function<void(ContributionMinimum&)> run;
    QStringList messages;
};

struct RaiseCase {
    const char* name;
    const char* edition;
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

    void act(const Act& a)
    {
        SCOPED_TRACE(a.what);
        messages->entries.clear();
        a.run(*this);
        EXPECT_EQ(messages->texts().join(u'|').toStdString(), a.messages.join(u'|').toStdString());
        messages->entries.clear();
    }
    void act(const std::vector<Act>& acts)
    {
        for (const Act& a : acts)
            act(a);
    }

    qint64 storedContribution()
    {
        platform::Database db;
        EXPECT_TRUE(db.open(kdPath(), platform::Database::OpenMode::Existing));
        return db.select(QStringLiteral("SELECT IndBtrg FROM Kunden ORDER BY ROWID DESC LIMIT 1"))->value(0, 0).toLongLong();
    }

    // What the acts below do.
    using OfferTwinTest::play;
    using OfferTwinTest::standardData;
    using MainWindowTest::details;
    using MainWindowTest::income;
    using MainWindowTest::loadOffer;
    using MainWindowTest::models;
    using MainWindowTest::person;
    using MainWindowTest::saveOffer;
    using MainWindowTest::showTab;
    using ZelvTest::messages;
};

// A plan entry typed and left; play() holds what it says.
Act typed(PlanEntry field, const char* text, QStringList said = {})
{
    return {text, [step = Step{field, text, std::move(said)}](ContributionMinimum& t) { t.play(step); }, {}};
}

Act gross(const char* amount)
{
    return {std::string("gross ") + amount,
            [amount](ContributionMinimum& t) {
                t.showTab(1);
                type(t.income()->boxe_JBrutto_01, QString::fromUtf8(amount));
            },
            {}};
}

// Bayern, no church tax.
Act bayernNoChurchTax()
{
    return {"Bayern, no church tax",
            [](ContributionMinimum& t) {
                t.showTab(0);
                choose(t.person()->Comb_BLand_01, "Bayern");
                t.showTab(1);
                t.details([](TabSteuer* s) { choose(s->Comb_KiStpfl_01, "Nein"); });
            },
            {}};
}

// Individuell ticked and the contribution typed and left.
Act individuell(const char* amount, QStringList said = {})
{
    return {std::string("Individuell ") + amount,
            [amount](ContributionMinimum& t) {
                t.showTab(2);
                if (!t.models()->Chec_BasisR_01->Value)
                    QTest::mouseClick(t.models()->Chec_BasisR_01, Qt::LeftButton);
                ASSERT_TRUE(t.models()->Chec_BasisR_01->Value);
                type(t.models()->boxe_IndBtr_01, QString::fromUtf8(amount));
            },
            said};
}

Act paymentMode(const char* mode, QStringList said = {})
{
    return {mode,
            [mode](ContributionMinimum& t) {
                t.showTab(2);
                choose(t.models()->Comb_ZW_01, QString::fromUtf8(mode));
            },
            said};
}

// "Angebot speichern", "Standarddaten", "Angebot laden"; `said` is what the load says.
Act saveStandardDataLoad(QStringList said = {})
{
    return {"save, Standarddaten, load",
            [](ContributionMinimum& t) {
                t.saveOffer();
                t.standardData();
                t.messages->entries.clear();
                EXPECT_TRUE(t.loadOffer(QStringLiteral("Test")));
            },
            said};
}

// The twin first, in the freshly started program; then "Standarddaten" and the adviser's way.
// Both show the same contribution, with the message once at the act that raised it, and the
// same figures, pages and PDF lines.
TEST_P(ContributionMinimum, IsRaisedAsWhenTypedAtOnce)
{
    const RaiseCase& c = GetParam();
    act(c.twin);
    const Shown twin = shown();
    for (const char* figure : c.figures)
        EXPECT_TRUE(shows(twin, QString::fromUtf8(figure))) << figure << "\n" << twin.fields.join(u'\n').toStdString();
    const QString paid = QStringLiteral("Beitragsaufwand in Höhe von %1 €").arg(QString::fromUtf8(c.contribution));
    EXPECT_TRUE(std::any_of(twin.pdf.begin(), twin.pdf.end(), [&](const QString& page) { return page.simplified().contains(paid); }))
        << paid.toStdString();

    standardData();
    act(c.way);
    EXPECT_EQ(models()->boxe_IndBtr_01->text().toStdString(), c.contribution);
    EXPECT_EQ(Util::FormWaehrC(Variablen.Rewe_IndBtr_01).toStdString(), c.contribution);
    EXPECT_EQ(Variablen.Vore_IndBtr_01.toStdString(), c.contribution);
    // The quit question: an entry that raised the contribution changed it, as typing does; the
    // load itself is no entry of the adviser's.
    EXPECT_EQ(Aenderung::changedInputs().contains(QStringLiteral("IndBtrg")), !c.byTheLoad)
        << Aenderung::changedInputs().join(u',').toStdString();
    const Shown reached = shown();
    saveScreenshot(window(), QStringLiteral("Modelle_Mindestbeitrag_") + QString::fromUtf8(c.name));
    expectSame(reached, twin);

    // Saved, the raised contribution is stored and nothing is left to ask; a contribution above
    // the minimum typed later is taken as it stands.
    saveOffer(QStringLiteral("Angehoben"));
    EXPECT_EQ(storedContribution(), qint64(std::llround(Variablen.Rewe_IndBtr_01 * 1000)));
    EXPECT_FALSE(window()->Aenderung()) << Aenderung::changedInputs().join(u',').toStdString();
    const QString above = Util::FormWaehrC(Variablen.Rewe_IndBtr_01 + 10);
    act(individuell(above.toUtf8().constData()));
    EXPECT_EQ(models()->boxe_IndBtr_01->text(), above);
    EXPECT_EQ(Util::FormWaehrC(Variablen.Rewe_IndBtr_01), above);
    EXPECT_EQ(Aenderung::changedInputs().join(u',').toStdString(), "IndBtrg");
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

std::vector<Act> operator+(std::vector<Act> a, const std::vector<Act>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const RaiseCase raiseCases[] = {
    // After the load, end age 66: a term of 2 years, 300 a month.
    {"KorbeliaEndAgeAfterTheLoad", "Korbelia",
     korbeliaMan + std::vector<Act>{individuell("100"), saveStandardDataLoad({entryAges}), typed(EndAge, "66", {raised})},
     korbeliaTwin + std::vector<Act>{typed(EndAge, "66"), individuell("100", {raised})},
     false, "300,00",
     {"boxa_GBtrAufw_01=7.200,00", "boxa_StFoerd_01=6.724,08", "boxa_Nettaufw_01=475,92"}},
    // A term of 12 years asks 50 a month; today's start leaves 11 years, 54,55 a month.
    {"KorbeliaByTheLoad", "Korbelia",
     korbeliaMan + std::vector<Act>{individuell("50"), saveStandardDataLoad({entryAges, raised})},
     korbeliaTwin + std::vector<Act>{typed(EndAge, "75"), individuell("50", {raised})},
     true, "54,60", {}},
    // End age 67 then 62: a term of 16 years, 52,08 a month.
    {"BrenhallEndAge", "Brenhall", brenhallClient + std::vector<Act>{individuell("45"), typed(EndAge, "62", {raised})},
     brenhallClient + std::vector<Act>{typed(EndAge, "62"), individuell("45", {raised})}, false, "52,10",
     {"boxa_GBtrAufw_01=10.003,20"}},
    {"BrenhallBirthDate", "Brenhall",
     brenhallClient + std::vector<Act>{individuell("45"), typed(Birth, "10.05.1975", {raised})},
     std::vector<Act>{typed(Birth, "10.05.1975"), gross("80000"), individuell("45", {raised})}, false, "52,10", {}},
    {"BrenhallContractStart", "Brenhall",
     brenhallClient + std::vector<Act>{individuell("45"), typed(Start, "01.01.2032", {raised})},
     brenhallClient + std::vector<Act>{typed(Start, "01.01.2032"), individuell("45", {raised})}, false, "52,10", {}},
    // Yearly: 10 000 over 21 years.
    {"BrenhallPaymentMode", "Brenhall",
     brenhallClient + std::vector<Act>{individuell("45"), paymentMode("jährlich", {raised})},
     brenhallClient + std::vector<Act>{paymentMode("jährlich"), individuell("45", {raised})}, false, "476,20", {}},
};

INSTANTIATE_TEST_SUITE_P(Editions, ContributionMinimum, ::testing::ValuesIn(raiseCases),
                         [](const auto& run) { return std::string(run.param.name); });

}  // namespace
