// The client's birth date typed through the real person tab: a refused date gives one
// message and the date before stays; an accepted one reads the tariff's end-age limits
// anew, and an end age outside them is raised or lowered as at its own entry, in either
// order of entry.
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "social/Tarife.h"
#include "state/PlanBasis.h"
#include "support/MainWindowTest.h"
#include "support/OfferFiles.h"
#include "support/PlanEntries.h"
#include "support/UserActions.h"

namespace {

const QString range = QStringLiteral("Das Alter der Person muss zwischen 14 und 64 liegen!");
QString lowest(int age)
{
    return QStringLiteral("Das Endalter muss bei der Basisrente mindestens %1 Jahre betragen!").arg(age);
}
QString highest(int age) { return QStringLiteral("Das Höchstendalter beträgt %1 Jahre!").arg(age); }

using enum PlanEntry;
struct Step {
    PlanEntry field;
    QString typed;
    QString birth, endAge;  // what the two fields show afterwards
    QString message;        // empty: none
};

// The standard client of a first start in the edition: born 01.01.1975, end age 67,
// contract from 14.01.2027 (today is 17.12.2026).
class BirthDateEntry : public MainWindowTest {
protected:
    void start(const char* edition) { startEdition(QString::fromUtf8(edition)); }


    // Each step typed over the field's text and finished with Return.
    void play(std::initializer_list<Step> steps)
    {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.typed.toStdString());
            messages->entries.clear();
            XEditField* field = planEntryField(window(), s.field);
            clickAndType(field, s.typed);
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(person()->boxe_Gebdat_01->text().toStdString(), s.birth.toStdString());
            EXPECT_EQ(person()->boxe_Endalter_01->text().toStdString(), s.endAge.toStdString());
            EXPECT_EQ(messages->texts().join('|').toStdString(), s.message.toStdString());
            // What the calculation holds is what the fields show, and the end age is within
            // the limits of the client shown.
            EXPECT_EQ(Variablen.Rewe_Gebdat_01.toString(QStringLiteral("dd.MM.yyyy")), s.birth);
            EXPECT_EQ(Variablen.Vore_Gebdat_01, s.birth);
            EXPECT_EQ(QString::number(Variablen.Rewe_Endalter_01), s.endAge);
            EXPECT_EQ(Variablen.Vore_Endalter_01, s.endAge);
            const QString start = models()->boxe_VersBeg_01->text();
            EXPECT_EQ(Variablen.Rewe_VersBeg_01.toString(QStringLiteral("dd.MM.yyyy")), start);
            EXPECT_EQ(Variablen.Vore_VersBeg_01, start);
            EXPECT_GE(Variablen.Rewe_Endalter_01, Tarife::MindestEndalter);
            EXPECT_LE(Variablen.Rewe_Endalter_01, Tarife::HöchstEndalter);
        }
    }
};

// A date out of range or unreadable: one message, never one about a date nobody typed, and
// the date before stays, also as the date an unreadable text brings back.
TEST_F(BirthDateEntry, ARefusedDateGivesOneMessageAndTheDateBeforeStays)
{
    start("");
    play({
        {Birth, "15.06.1990", "15.06.1990", "67", ""},
        {EndAge, "62", "15.06.1990", "62", ""},
        {Start, "01.01.2040", "15.06.1990", "62", ""},
        {Birth, "01.01.1940", "15.06.1990", "62", range},
        {Birth, "15.06.2020", "15.06.1990", "62", range},
        {Birth, "1.1.99999", "15.06.1990", "62", "Bitte geben Sie ein gültiges Datum ein!"},
        {Birth, "12", "15.06.1990", "62", "Das Datum ist fehlerhaft"},
        {Birth, "1.7.1991", "01.07.1991", "62", ""},
    });
    EXPECT_EQ(ZelvBASIS::BetrachtungsLZ(), 14);
}

// A refused date typed without Return and left by quitting: the close ends the entry with
// its one message, the date before stays, and quitting finds nothing to save.
TEST_F(BirthDateEntry, ARefusedDateLeftByQuittingGivesOneMessageAndNoQuestion)
{
    start("");
    const QString before = person()->boxe_Gebdat_01->text();
    clickAndType(person()->boxe_Gebdat_01, QStringLiteral("01.01.1940"));
    messages->entries.clear();
    closeWithCloseBox(window());
    EXPECT_EQ(messages->texts(), QStringList{range});
    EXPECT_EQ(person()->boxe_Gebdat_01->text(), before);
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(BirthDateEntry, KorbeliaLimitsFollowTheBirthDateThenTheEndAge)
{
    start("Korbelia");
    play({
        {Birth, "15.06.2008", "15.06.2008", "67", ""},
        {EndAge, "62", "15.06.2008", "62", ""},
        {EndAge, "63", "15.06.2008", "63", ""},
        // Entry age 60: at least 72.
        {Birth, "15.06.1966", "15.06.1966", "72", lowest(72)},
        {EndAge, "63", "15.06.1966", "72", lowest(72)},
    });
}

TEST_F(BirthDateEntry, KorbeliaLimitsFollowTheEndAgeThenTheBirthDate)
{
    start("Korbelia");
    play({
        // The start-up client, entry age 52: at least 64.
        {EndAge, "62", "01.01.1975", "64", lowest(64)},
        {Birth, "15.06.2008", "15.06.2008", "64", ""},
        {EndAge, "62", "15.06.2008", "62", ""},
        {EndAge, "63", "15.06.2008", "63", ""},
        {Birth, "15.06.1966", "15.06.1966", "72", lowest(72)},
    });
    EXPECT_EQ(Tarife::Tariflaufzeit(), 12);

    // The tariff result has the years it needs.
    if (!models()->Chec_BasPot_01->Value)
        QTest::mouseClick(models()->Chec_BasPot_01, Qt::LeftButton);
    messages->entries.clear();
    models()->Comm_TrfErg_01->click();
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_TRUE(Variablen.TarifBerechnet);
}

// A birth date the end age leaves too many years is refused whole: the limits stay those
// of the client before.
TEST_F(BirthDateEntry, KorbeliaRefusedBirthDateKeepsTheLimitsBefore)
{
    start("Korbelia");
    play({
        {EndAge, "75", "01.01.1975", "75", ""},
        {Birth, "15.06.2008", "01.01.1975", "75",
         QStringLiteral("Bis zum Rentenalter von 75 Jahren umfasst der Plan 57 Jahre, höchstens 50 sind möglich!")},
        {EndAge, "63", "01.01.1975", "64", lowest(64)},
    });
}

QString tooLong(int endAge, int years)
{
    return QStringLiteral("Bis zum Rentenalter von %1 Jahren umfasst der Plan %2 Jahre, höchstens 50 sind möglich!")
        .arg(endAge)
        .arg(years);
}

// A new contract start bounds the end age by the limits of the new entry age as a new birth
// date does, with the same message; a start the plan would not fit with the bounded end age
// is refused as such a birth date is.
TEST_F(BirthDateEntry, KorbeliaEndAgeFollowsTheContractStart)
{
    start("Korbelia");
    play({
        // The start-up client born 01.01.1975 enters at 56 in 2032: at least 68.
        {Start, "01.01.2032", "01.01.1975", "68", lowest(68)},
        {EndAge, "65", "01.01.1975", "68", lowest(68)},
        {EndAge, "70", "01.01.1975", "70", ""},
        // At 60 in 2036: at least 72.
        {Start, "01.01.2036", "01.01.1975", "72", lowest(72)},
        // Born 1980, at 55: at least 67; the end age stays.
        {Birth, "15.06.1980", "15.06.1980", "72", ""},
        {EndAge, "67", "15.06.1980", "67", ""},
        {Start, "14.01.2027", "15.06.1980", "67", ""},
        {Birth, "15.06.2005", "15.06.2005", "67", ""},
        {EndAge, "70", "15.06.2005", "70", ""},
        // At 10 in 2016: at most 67, which still leaves 57 years.
        {Start, "01.01.2016", "15.06.2005", "70", tooLong(67, 57)},
        // The same dates in the other order.
        {Birth, "01.01.1975", "01.01.1975", "70", ""},
        {Start, "01.01.2016", "01.01.1975", "70", ""},
        {Birth, "15.06.2005", "01.01.1975", "70", tooLong(67, 57)},
    });
    EXPECT_EQ(models()->boxe_VersBeg_01->text(), "01.01.2016");
}

// An offer saved with an end age above the tariff's highest is lowered by the load, with the
// message a typed contract start gives; later entries keep to the same limits.
TEST_F(BirthDateEntry, KorbeliaLoadedEndAgeAboveTheHighestFollowsTheContractStart)
{
    start("Korbelia");
    saveOffer();
    runSql(QStringLiteral("UPDATE Kunden SET Endalter = '80' WHERE ROWID = (SELECT max(ROWID) FROM Kunden)"));
    ASSERT_TRUE(loadOffer(QStringLiteral("Test")));
    EXPECT_EQ(messages->texts(), QStringList{highest(75)});
    EXPECT_EQ(person()->boxe_Endalter_01->text(), "75");
    play({
        {Start, "01.01.2030", "01.01.1975", "75", ""},
        {EndAge, "80", "01.01.1975", "75", highest(75)},
    });
}

// A younger client lowers an end age above the tariff's highest.
TEST_F(BirthDateEntry, BrenhallHighestEndAgeFollowsTheBirthDate)
{
    start("Brenhall");
    window()->TabPanel1->setCurrentIndex(2);  // the models tab puts the edition's tariff in its list
    ASSERT_EQ(models()->Comb_Tarif_01->currentText(), QStringLiteral("Brenhall Plan Basic"));
    window()->TabPanel1->setCurrentIndex(0);
    play({
        {EndAge, "80", "01.01.1975", "80", ""},
        // Entry age 26: at most 76, a plan of 50 years.
        {Birth, "15.06.2000", "15.06.2000", "76", highest(76)},
        {EndAge, "80", "15.06.2000", "76", highest(76)},
        {Birth, "01.01.1975", "01.01.1975", "76", ""},
        {EndAge, "80", "01.01.1975", "80", ""},
    });
    EXPECT_EQ(ZelvBASIS::BetrachtungsLZ(), 28);
}

}  // namespace
