// The years of the plan: birth date, end age and contract start refuse, in any order of
// entry, what leaves the plan without a contract year or with more years than the payment
// plan shows; an offer saved with such a plan loads as saved and has no pages until mended.
#include <QPushButton>
#include <QTest>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/TextEditField.h"
#include "input/Angebote.h"
#include "input/Merkerabfrage.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "platform/Database.h"
#include "state/PlanBasis.h"
#include "support/MainWindowTest.h"
#include "support/OfferFiles.h"
#include "support/PlanEntries.h"

namespace {

// What the adviser does in a field: type the text over the old one and press Return.
void enter(XEditField* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

class PlanPeriod : public MainWindowTest {
protected:
    // The standard client of a first start: born 01.01.1975, end age 67, contract from
    // 14.01.2027 (today is 17.12.2026).
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(startUp());
        messages->entries.clear();
    }

};

QString tooLong(int endAge, int years)
{
    return QStringLiteral("Bis zum Rentenalter von %1 Jahren umfasst der Plan %2 Jahre, höchstens 50 sind möglich!")
        .arg(endAge)
        .arg(years);
}

QString noContractYear(int endAge, int age)
{
    return QStringLiteral("Bis zum Rentenalter von %1 Jahren bleibt kein Beitragsjahr: die Person ist bei "
                          "Versicherungsbeginn %2 Jahre alt!")
        .arg(endAge)
        .arg(age);
}

TEST_F(PlanPeriod, EntriesThatLeaveThePlanWithoutItsYearsAreRefusedInAnyOrder)
{
    using enum PlanEntry;
    struct Step {
        PlanEntry field;
        QString typed;
        QString shown;    // the field's text afterwards
        QString message;  // empty: none
        int years;        // the plan's years afterwards
    };
    const Step steps[] = {
        {Start, "14.01.2027", "14.01.2027", "", 15},
        {EndAge, "85", "85", "", 33},
        // Born 1996 the end age taken before leaves 55 years; 1992 leaves 51, one past the plan.
        {Birth, "15.06.1996", "01.01.1975", tooLong(85, 55), 33},
        {Birth, "15.06.1992", "01.01.1975", tooLong(85, 51), 33},
        {Birth, "15.06.1991", "15.06.1991", "", 50},
        // A start after January reaches into one more calendar year.
        {Start, "01.03.2027", "14.01.2027", tooLong(85, 51), 50},
        {EndAge, "84", "84", "", 49},
        {Start, "01.03.2027", "01.03.2027", "", 50},
        {Start, "01.01.2200", "01.03.2027", noContractYear(84, 208), 50},
        {EndAge, "62", "62", "", 28},
        // 65 at the start: the end age taken before leaves no contract year.
        {Birth, "01.01.1962", "15.06.1991", noContractYear(62, 65), 28},
        {EndAge, "70", "70", "", 36},
        {Birth, "01.01.1962", "01.01.1962", "", 6},
        {Start, "01.03.2028", "01.03.2028", "", 5},
        {EndAge, "66", "70", noContractYear(66, 66), 5},
        {EndAge, "67", "67", "", 2},
        // The tariff's own bound still sets the nearest end age it allows.
        {EndAge, "99", "85", "Das Höchstendalter beträgt 85 Jahre!", 20},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed.toStdString());
        messages->entries.clear();
        XEditField* field = planEntryField(window(), s.field);
        enter(field, s.typed);
        EXPECT_EQ(field->text().toStdString(), s.shown.toStdString());
        EXPECT_EQ(messages->texts().join('|').toStdString(), s.message.toStdString());
        EXPECT_EQ(ZelvBASIS::BetrachtungsLZ(), s.years);
        // What the calculation holds is what the fields show.
        const auto same = [](const QString& held, const XEditField* shown) {
            EXPECT_EQ(held.toStdString(), shown->text().toStdString()) << shown->objectName().toStdString();
        };
        same(Variablen.Rewe_Gebdat_01.toString(QStringLiteral("dd.MM.yyyy")), person()->boxe_Gebdat_01);
        same(Variablen.Vore_Gebdat_01, person()->boxe_Gebdat_01);
        same(QString::number(Variablen.Rewe_Endalter_01), person()->boxe_Endalter_01);
        same(Variablen.Vore_Endalter_01, person()->boxe_Endalter_01);
        same(Variablen.Rewe_VersBeg_01.toString(QStringLiteral("dd.MM.yyyy")), models()->boxe_VersBeg_01);
        same(Variablen.Vore_VersBeg_01, models()->boxe_VersBeg_01);
    }
}

// An offer saved years ago, when its client was younger: today's contract start leaves it
// no contract year. It loads as saved with the reason; the pages and the PDF wait until the
// adviser has mended it.
TEST_F(PlanPeriod, AnOfferSavedWithAPlanNowOutOfRangeLoadsAsSavedAndHasNoPagesUntilMended)
{
    person()->boxe_Name_01->setText(QStringLiteral("Altbestand"));
    models()->Chec_BasPot_01->setvalue(true);
    modalAnswer = [](QDialog* w) {
        if (w->objectName() == u"Merkerabfrage")
            w->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();  // "Angebot hinzufügen"
        return 0;
    };
    ASSERT_TRUE(window()->KundenDatenSichern());
    runSql(QStringLiteral("UPDATE Kunden SET Geburtstag = '1958-05-05' WHERE ROWID = 3"));

    messages->entries.clear();
    modalWindows.clear();
    modalAnswer = [](QDialog* w) {
        if (auto* browser = qobject_cast<class Angebote*>(w))
            browser->PushButton1->click();  // "Angebot laden"
        return 0;
    };
    person()->Comm_Angebote_01->click();
    const QString mend = noContractYear(67, 68) + "\nBitte passen Sie Geburtsdatum, Rentenalter oder Versicherungsbeginn an.";
    EXPECT_EQ(messages->texts().join('|').toStdString(), mend.toStdString());
    EXPECT_EQ(person()->boxe_Name_01->text(), QStringLiteral("Altbestand"));
    EXPECT_EQ(person()->boxe_Gebdat_01->text(), QStringLiteral("05.05.1958"));
    EXPECT_EQ(person()->boxe_Endalter_01->text(), QStringLiteral("67"));
    EXPECT_EQ(Variablen.Rewe_Gebdat_01, QDate(1958, 5, 5));

    for (QPushButton* command : {models()->Comm_SchnellE_01, models()->Comm_DruPDF_01}) {
        SCOPED_TRACE(command->text().toStdString());
        messages->entries.clear();
        modalWindows.clear();
        command->click();
        EXPECT_EQ(messages->texts().join('|').toStdString(), mend.toStdString());
        EXPECT_TRUE(modalWindows.isEmpty()) << modalWindows.join(' ').toStdString();
        EXPECT_TRUE(opened.isEmpty());
    }
    platform::Database db;
    ASSERT_TRUE(db.open(kdPath(), platform::Database::OpenMode::Existing));
    EXPECT_EQ(db.select(QStringLiteral("SELECT Geburtstag FROM Kunden WHERE ROWID = 3"))->value(0, 0).toString(),
              QStringLiteral("1958-05-05"))
        << "the saved offer is as it was";

    messages->entries.clear();
    enter(person()->boxe_Endalter_01, QStringLiteral("80"));
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(ZelvBASIS::BetrachtungsLZ(), 12);
    modalAnswer = nullptr;
    models()->Comm_DruPDF_01->click();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(opened.size(), 1);
}

}  // namespace
