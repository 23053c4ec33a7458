// The tariff limits (chiefly Korbelia's) through the real main window, whichever way the adviser
// reaches a state: the end age a loaded offer brings is bounded for today's contract start
// as a typed start bounds it, so the loaded offer shows what typing the final inputs at once
// shows; and an entry age the tariff does not take is named once as the reason, with no
// message asking for an end age above the highest, while the models stay computed.
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/Aenderung.h"
#include "social/Tarife.h"
#include "support/OfferFiles.h"
#include "support/OfferTwin.h"

namespace {

using enum PlanEntry;

QString lowest(int age)
{
    return QStringLiteral("Das Endalter muss bei der Basisrente mindestens %1 Jahre betragen!").arg(age);
}
QString highest(int age) { return QStringLiteral("Das Höchstendalter beträgt %1 Jahre!").arg(age); }
const QString entryAges = QStringLiteral("Der Tarif Korbelia flex plan basic nimmt nur Eintrittsalter von 18 bis 63 Jahren an!");
const QString shortTerm = QStringLiteral("Die Vertragslaufzeit muss mindestens 12 Jahre betragen!");

// The Korbelia edition.
class KorbeliaLimits : public OfferTwinTest {
protected:
    QString edition() const override { return QStringLiteral("Korbelia"); }

    // Bayern, Arbeitnehmer, 52 000 a year, no church tax, Potential paid monthly; the plan
    // entries are made after.
    void enterClient(const char* sex)
    {
        showTab(0);
        choose(person()->Comb_Sex_01, QString::fromUtf8(sex));
        choose(person()->Comb_BLand_01, "Bayern");
        choose(person()->Comb_BerufsGr_01, "Arbeitnehmer");
        showTab(1);
        type(income()->boxe_JBrutto_01, QStringLiteral("52000"));
        details([](TabSteuer* s) { choose(s->Comb_KiStpfl_01, "Nein"); });
        showTab(2);
        choose(models()->Comb_ZW_01, "monatlich");
        if (!models()->Chec_BasPot_01->Value)
            QTest::mouseClick(models()->Chec_BasPot_01, Qt::LeftButton);
        ASSERT_TRUE(models()->Chec_BasPot_01->Value);
        messages->entries.clear();
    }
};

// ---- a loaded offer is bounded as a typed one ---------------------------------------------

// The man born 10.01.1964 enters at 62 from 01.01.2027 (lowest end age 74) and at 63 from
// today's start (lowest 75).
const Step man{Birth, "10.01.1964", {lowest(75)}};

struct LoadCase {
    const char* name;
    const char* edition;
    std::vector<Step> typed;    // the adviser's entries before "Angebot speichern"
    const char* storedEndAge;   // the end age then written into the saved offer; null: as saved
    QStringList loadMessages;   // what the load says
    std::vector<Step> twin;     // the same final inputs typed at once, from the start-up client
    const char* endAge;         // what both show
    std::vector<const char*> figures;  // some of what both show
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadedOffer : public KorbeliaLimits, public ::testing::WithParamInterface<LoadCase> {
protected:
    QString edition() const override { return QString::fromUtf8(GetParam().edition); }
};

// The twin first, in the freshly started program; then the adviser's way: typed, saved,
// "Standarddaten", loaded. Both show the same, to every figure, page and PDF line.
TEST_P(LoadedOffer, ShowsWhatTheTwinTypedAtOnceShows)
{
    const LoadCase& c = GetParam();
    enterClient("Mann");
    play(c.twin);
    EXPECT_EQ(person()->boxe_Endalter_01->text().toStdString(), c.endAge);
    const Shown typed = shown();
    EXPECT_TRUE(typed.fields.contains(QStringLiteral("PDF-Druck="))) << "printed without a message";
    for (const char* figure : c.figures)
        EXPECT_TRUE(shows(typed, QString::fromUtf8(figure))) << figure << "\n" << typed.fields.join(u'\n').toStdString();

    standardData();
    enterClient("Mann");
    play(c.typed);
    saveOffer();
    if (c.storedEndAge)
        runSql(QStringLiteral("UPDATE Kunden SET Endalter = '%1' WHERE ROWID = (SELECT max(ROWID) FROM Kunden)")
                   .arg(QString::fromUtf8(c.storedEndAge)));
    standardData();
    EXPECT_EQ(load().join(u'|').toStdString(), c.loadMessages.join(u'|').toStdString());
    EXPECT_EQ(person()->boxe_Endalter_01->text().toStdString(), c.endAge);
    EXPECT_EQ(models()->boxe_VersBeg_01->text(), QStringLiteral("14.01.2027"));
    // The load itself is no entry of the adviser's: leaving asks nothing.
    EXPECT_FALSE(window()->Aenderung()) << Aenderung::changedInputs().join(u',').toStdString();
    expectSame(shown(), typed);
}

// End age 75 from 14.01.2027: twelve years, and the tariff computes.
const std::vector<const char*> twelveYears = {"boxa_GBtrAufw_01=34.790,40", "boxa_StFoerd_01=34.797,24", "Tarifergebnis=",
                                              "boxa_ErrbKap_01=46.521,58", "boxa_errbMR_01=245,84", "46.521,58"};
const LoadCase loadCases[] = {
    {"StartThenEndAgeRaisedByTheLoad", "Korbelia",
     {man, {Start, "01.01.2027", {}}, {EndAge, "74", {}}},
     nullptr, {lowest(75)},
     {man, {EndAge, "74", {lowest(75)}}}, "75", twelveYears},
    // An offer holding an end age above the highest: the load lowers it.
    {"AboveTheHighestLoweredByTheLoad", "Korbelia",
     {man, {Start, "01.01.2027", {}}, {EndAge, "74", {}}},
     "80", {highest(75)},
     {man, {EndAge, "80", {highest(75)}}}, "75", twelveYears},
    // The same rule in the Brenhall edition, where an earlier start lowers the highest end age
    // (the entry age + 50): born 01.01.1995, at 36 from 01.01.2031 (highest 85), at 32 from
    // today's start (highest 82).
    {"EarlierStartLowersTheHighestBrenhall", "Brenhall",
     {{Birth, "01.01.1995", {}}, {Start, "01.01.2031", {}}, {EndAge, "85", {}}},
     nullptr, {highest(82)},
     {{Birth, "01.01.1995", {}}, {EndAge, "85", {highest(82)}}}, "82", {"boxe_Endalter_01=82"}},
};

INSTANTIATE_TEST_SUITE_P(Editions, LoadedOffer, ::testing::ValuesIn(loadCases),
                         [](const auto& run) { return std::string(run.param.name); });

// The end age typed before the start: the start keeps the raised 75, and the load finds it
// within. Later entries, saving and loading show their effect: the start typed back allows 74,
// saved so over the loaded offer; the next load raises it again, once, and a typed 74 is
// raised as ever.
TEST_F(KorbeliaLimits, EndAgeBeforeTheStartThenLaterEntriesKeepTheirEffect)
{
    enterClient("Mann");
    play({man, {EndAge, "74", {lowest(75)}}, {Start, "01.01.2027", {}}});
    saveOffer();
    standardData();
    EXPECT_EQ(load().join(u'|').toStdString(), "");
    EXPECT_EQ(person()->boxe_Endalter_01->text(), "75");
    EXPECT_EQ(Tarife::Tariflaufzeit(), 12);

    play({{Start, "01.01.2027", {}}, {EndAge, "74", {}}});
    EXPECT_TRUE(window()->Aenderung());
    saveOffer(QStringLiteral("Test"), &Merkerabfrage::PushButton3);
    EXPECT_FALSE(window()->Aenderung());
    standardData();
    EXPECT_EQ(load().join(u'|').toStdString(), lowest(75).toStdString());
    play({{EndAge, "74", {lowest(75)}}});
}

// ---- an entry age the tariff does not take ------------------------------------------------

struct EntryAgeCase {
    const char* name;
    const char* sex;
    std::vector<Step> typed;  // from the start-up client
    bool saveAndLoad;         // then saved, "Standarddaten" and loaded
    QStringList loadMessages;
    const char* endAge;       // what the end age shows then
    QStringList reloadMessages;  // what loading it with end age 70 says: the start is today's again
    const char* reloadedEndAge;
};
void PrintTo(const EntryAgeCase& c, std::ostream* os) { *os << c.name; }

class EntryAgeNotTaken : public KorbeliaLimits, public ::testing::WithParamInterface<EntryAgeCase> {};

// Told once by the entry that reaches it; every end age from the entry age up to the highest is
// taken without a word; "Tarifergebnis" names the reason; the models and the pages stay.
TEST_P(EntryAgeNotTaken, IsNamedOnceAndTheModelsStay)
{
    const EntryAgeCase& c = GetParam();
    enterClient(c.sex);
    play(c.typed);
    if (c.saveAndLoad) {
        saveOffer();
        standardData();
        EXPECT_EQ(load().join(u'|').toStdString(), c.loadMessages.join(u'|').toStdString());
        EXPECT_FALSE(window()->Aenderung()) << Aenderung::changedInputs().join(u',').toStdString();
    }
    EXPECT_EQ(person()->boxe_Endalter_01->text().toStdString(), c.endAge);

    play({{EndAge, "67", {}}, {EndAge, "75", {}}, {EndAge, "70", {}}});
    // Above the highest is lowered as ever; an end age the client has passed leaves no year.
    play({{EndAge, "80", {highest(75)}}});
    messages->entries.clear();
    showTab(0);
    type(person()->boxe_Endalter_01, QStringLiteral("62"));
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith(QStringLiteral("Bis zum Rentenalter von 62 Jahren bleibt kein Beitragsjahr")));
    EXPECT_EQ(person()->boxe_Endalter_01->text(), "75");
    play({{EndAge, "70", {}}});

    const Shown s = shown();
    saveScreenshot(window(), QStringLiteral("Modelle_EintrittsalterNichtGenommen_") + QString::fromUtf8(c.name));
    EXPECT_TRUE(s.fields.contains(QStringLiteral("Tarifergebnis=") + entryAges)) << s.fields.join(u'\n').toStdString();
    for (const char* sum : {"boxa_PotBtr_01=", "boxa_GBtrAufw_01=", "boxa_StFoerd_01="})
        EXPECT_FALSE(s.fields.contains(QString::fromUtf8(sum))) << sum << ": the models are computed";
    EXPECT_TRUE(s.fields.contains(QStringLiteral("PDF-Druck="))) << "printed without a message";
    EXPECT_FALSE(s.pdf.isEmpty());
    EXPECT_FALSE(models()->Tarifanzeige->isVisibleTo(models()));
    EXPECT_EQ(Variablen.SeiteErgUeber + Variablen.SeiteErgGrafik, 0) << "no tariff pages";

    // Saved and loaded again: from today's start, told once what that entry age gives.
    saveOffer(QStringLiteral("Wieder"));
    standardData();
    EXPECT_EQ(load(QStringLiteral("Wieder")).join(u'|').toStdString(), c.reloadMessages.join(u'|').toStdString());
    EXPECT_EQ(person()->boxe_Endalter_01->text().toStdString(), c.reloadedEndAge);
}

const EntryAgeCase entryAgeCases[] = {
    // Born 01.07.1962: 64 from 14.01.2027 and from 01.01.2027.
    {"ByTheBirthDate", "Frau",
     {{Birth, "01.07.1962", {entryAges}}, {Start, "01.01.2027", {entryAges}}},
     false, {}, "67", {entryAges}, "70"},
    // Born 01.07.1963: 63 from 14.01.2027 (lowest 75), 64 from 01.08.2027.
    {"ByTheContractStart", "Frau",
     {{Birth, "01.07.1963", {lowest(75)}}, {Start, "01.08.2027", {entryAges}}},
     false, {}, "75", {lowest(75)}, "75"},
    // Born 10.01.1963: 63 from 01.01.2027, 64 from the start the load takes, 14.01.2027.
    {"ByTheLoad", "Mann",
     {{Start, "01.01.2027", {}}, {Birth, "10.01.1963", {lowest(75)}}},
     true, {entryAges}, "75", {entryAges}, "70"},
};

INSTANTIATE_TEST_SUITE_P(Korbelia, EntryAgeNotTaken, ::testing::ValuesIn(entryAgeCases),
                         [](const auto& run) { return std::string(run.param.name); });

// The start moved back into the tariff's entry ages: the lowest end age binds again, with its
// message, and "Tarifergebnis" computes.
TEST_F(KorbeliaLimits, BackWithinTheEntryAgesTheLimitsBindAgain)
{
    enterClient("Frau");
    play({{Birth, "01.07.1963", {lowest(75)}}, {Start, "01.08.2027", {entryAges}}, {EndAge, "70", {}},
          {Start, "01.01.2027", {lowest(75)}}});
    const Shown s = shown();
    EXPECT_TRUE(s.fields.contains(QStringLiteral("Tarifergebnis="))) << s.fields.join(u'\n').toStdString();
    EXPECT_TRUE(Variablen.TarifBerechnet);
}

}  // namespace
