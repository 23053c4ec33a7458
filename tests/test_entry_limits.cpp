// What the number fields take through the real windows: a minus sign only where a
// negative number means something, no amount whose cents a double cannot hold, and a
// save that stores every value exactly or nothing at all.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/NumberEntry.h"
#include "controls/TextEditField.h"
#include "mainwindow/Aenderung.h"
#include "input/CC_Verlauf.h"
#include "input/Details_Gehalt.h"
#include "input/Einzahlungen.h"
#include "input/KV_Ermittlung.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "plan/PlanResults.h"
#include "results/Steuerergebnis.h"
#include "results/Steuerergebnis1.h"
#include "results/Window1.h"
#include "input/TabSteuer.h"
#include "platform/Database.h"
#include "state/PlanBasis.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/Typing.h"

namespace {

const QString TooLarge =
    QStringLiteral("Die Zahl ist zu groß. Bitte geben Sie einen Wert unter 90.071.992.547.409,92 ein!");

class EntryLimits : public MainWindowTest {
protected:
    TabModelle* modelle() { return window()->tModelle; }
    TabEinVerlauf* plan() { return Einzahlungen()->tEinzahlungen; }

    // The Individuell model on the models tab, computed through the window.
    void individuell()
    {
        ASSERT_TRUE(startUp());
        window()->TabPanel1->setCurrentIndex(2);
        if (!modelle()->Chec_BasisR_01->Value)
            QTest::mouseClick(modelle()->Chec_BasisR_01, Qt::LeftButton);
        ASSERT_TRUE(modelle()->Chec_BasisR_01->Value);
    }

    qint64 offerCount()
    {
        platform::Database db;
        EXPECT_TRUE(db.open(dataPath("kd.db"), platform::Database::OpenMode::Existing));
        return db.select(QStringLiteral("SELECT COUNT(*) FROM Kunden WHERE ROWID > 2"))->value(0, 0).toLongLong();
    }

    // "Angebot speichern" with a memo, adding a new offer.
    void save()
    {
        modalAnswer = [](QDialog* w) {
            if (w->objectName() == u"Merkerabfrage") {
                w->findChild<TextEditField*>(QStringLiteral("Merkereingabe"))->setText(QStringLiteral("Grenze"));
                w->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
            }
            return 0;
        };
        window()->tEinkommen->Comm_Beenden_011->click();
    }
};

// Every number field a window builds, by name.
QList<NumberEditField*> numberFields()
{
    QList<NumberEditField*> all;
    for (QWidget* w : {static_cast<QWidget*>(MainWindow()), static_cast<QWidget*>(Details_Gehalt()),
                       static_cast<QWidget*>(KV_Ermittlung()), static_cast<QWidget*>(Einzahlungen()),
                       static_cast<QWidget*>(Steuerergebnis()), static_cast<QWidget*>(Steuerergebnis1()),
                       static_cast<QWidget*>(Window1())})
        all += w->findChildren<NumberEditField*>();
    return all;
}

TEST_F(EntryLimits, OnlyOtherIncomeAndTheAdditionAmountTakeAMinusSign)
{
    ASSERT_TRUE(startUp());
    QSet<QString> signedFields;
    for (NumberEditField* f : numberFields())
        if (f->MinusErlaubt)
            signedFields << f->objectName();
    EXPECT_EQ(signedFields, (QSet<QString>{QStringLiteral("boxe_SonstEK_01"), QStringLiteral("boxe_Hinzu_01")}));
    EXPECT_GT(numberFields().size(), 180);
}

// What every number field the adviser can type into refuses, in which ways: a unit, a blank
// between the digits, a comma before three digits, a third decimal, a point as decimal point,
// a point after a first group of 0, a minus sign where no negative number means something, a
// second minus sign, and in a whole-number field any decimal. ("-" keys are not typed where no minus sign may stand.)
struct Refusal {
    enum class Field { Every, WithoutMinus, WithMinus, Whole };
    enum class Message { NotANumber, Minus };
    const char* text;
    std::vector<Way> ways;
    Field where;
    Message says;
};
const Refusal refusals[] = {
    {"12 €", {Way::Pasted}, Refusal::Field::Every, Refusal::Message::NotANumber},
    {"14,6 %", {Way::Pasted}, Refusal::Field::Every, Refusal::Message::NotANumber},
    {"1 500", {Way::Pasted}, Refusal::Field::Every, Refusal::Message::NotANumber},
    {"1,500", {Way::Typed, Way::Pasted, Way::Dropped}, Refusal::Field::Every, Refusal::Message::NotANumber},
    {"0,005", {Way::Typed, Way::Pasted, Way::Dropped}, Refusal::Field::Every, Refusal::Message::NotANumber},
    {"1.5", {Way::Pasted}, Refusal::Field::Every, Refusal::Message::NotANumber},
    {"-0", {Way::Pasted, Way::Dropped}, Refusal::Field::WithoutMinus, Refusal::Message::Minus},
    {"-250", {Way::Pasted, Way::Dropped}, Refusal::Field::WithoutMinus, Refusal::Message::Minus},
    {"--5", {Way::Pasted, Way::Dropped}, Refusal::Field::WithoutMinus, Refusal::Message::Minus},
    {"--5", {Way::Pasted, Way::Dropped}, Refusal::Field::WithMinus, Refusal::Message::NotANumber},
    {"67,5", {Way::Typed, Way::Pasted, Way::Dropped}, Refusal::Field::Whole, Refusal::Message::NotANumber},
    // A point after a first group of 0 ("." is never typed).
    {"0.900", {Way::Pasted, Way::Dropped}, Refusal::Field::Every, Refusal::Message::NotANumber},
    {"0.005", {Way::Pasted}, Refusal::Field::Every, Refusal::Message::NotANumber},
    {"00.500", {Way::Pasted, Way::Dropped}, Refusal::Field::Every, Refusal::Message::NotANumber},
};

bool appliesTo(const Refusal& r, const NumberEditField* f)
{
    switch (r.where) {
    case Refusal::Field::Every: return true;
    case Refusal::Field::WithoutMinus: return !f->MinusErlaubt;
    case Refusal::Field::WithMinus: return f->MinusErlaubt;
    case Refusal::Field::Whole: return f->Stellen == 0;
    }
    return false;
}

// Each refusal gives one message; the field keeps its text and raises nothing, and nothing a
// save stores changes.
TEST_F(EntryLimits, EveryNumberFieldRefusesWhatIsNoNumberItShows)
{
    ASSERT_TRUE(startUp());
    Aenderung::takeLoadSnapshot();
    const auto extraPayments = Variablen.vore_Ebtg;
    int fields = 0, wholeFields = 0;
    for (NumberEditField* f : numberFields()) {
        if (f->isReadOnly() || !f->isEnabled())
            continue;
        ++fields;
        wholeFields += f->Stellen == 0;
        const std::string name = f->objectName().toStdString();
        const QString before = f->text();
        QSignalSpy changed(f, &NumberEditField::ValueChanged);
        QSignalSpy validate(f, &NumberEditField::Validate);
        for (const Refusal& r : refusals) {
            if (!appliesTo(r, f))
                continue;
            const QString message = r.says == Refusal::Message::Minus ? NumberEntry::MinusNotAllowedMessage()
                                                                       : NumberEntry::NotANumberMessage(f->Stellen);
            for (Way way : r.ways) {
                const std::string what = name + " <" + r.text + "> " + wayName(way);
                messages->entries.clear();
                if (!enterBy(way, f, QString::fromUtf8(r.text)) && way == Way::Dropped)
                    f->setText(before);  // the adviser emptied the field for the drop
                EXPECT_EQ(f->text(), before) << what;
                EXPECT_EQ(messages->texts().join(u'|').toStdString(), message.toStdString()) << what;
            }
        }
        EXPECT_EQ(changed.size(), 0) << name;
        EXPECT_EQ(validate.size(), 0) << name;
        EXPECT_EQ(Aenderung::changedInputs(), QStringList()) << name;
        EXPECT_EQ(Variablen.vore_Ebtg, extraPayments) << name;
    }
    EXPECT_GT(fields, 160);
    // The end age, the plan's year, months and incomes of the test window.
    EXPECT_EQ(wholeFields, 6);
}

// The entries that were read as other numbers, in the fields they were made in: a third
// decimal and a decimal in a whole-number field are refused with one message, typed, pasted
// or dropped, and a point after a first group of 0 pasted or dropped; the value before stays
// in the field and in what the calculation reads; a valid entry after the refused one is
// taken as usual.
TEST_F(EntryLimits, AThirdDecimalOrADecimalOfAWholeNumberIsRefusedInTheRealWindows)
{
    individuell();
    plan()->Aktualisieren();
    const struct {
        const char* name;
        NumberEditField* field;
        std::function<double()> stored;
        const char *before, *refused, *after;
        std::vector<Way> ways = {Way::Typed, Way::Pasted, Way::Dropped};
    } cases[] = {
        {"Individuell contribution", modelle()->boxe_IndBtr_01, [] { return Variablen.Rewe_IndBtr_01; },
         "100", "250,125", "250,12"},
        {"Individuell contribution", modelle()->boxe_IndBtr_01, [] { return Variablen.Rewe_IndBtr_01; },
         "100", "1,500", "1,5"},
        {"KV-Zusatzbeitrag", Details_Gehalt()->tSteuer->boxe_KVZPro_01, [] { return Variablen.Rewe_KVZPro_01; },
         "1,3", "0,900", "0,9"},
        {"gross income", window()->tEinkommen->boxe_JBrutto_01,
         [] { return Variablen.Rewe_JBrutto_01 + Variablen.Rewe_StbAV_01; }, "50000", "60,005", "60.005"},
        {"plan year 3", plan()->Rectangle1->rows[3].boxa_EBtg, [] { return Variablen.vore_Ebtg[3]; },
         "1000", "0,005", "1.000,5"},
        {"end age", window()->tPerson->boxe_Endalter_01, [] { return double(Variablen.Rewe_Endalter_01); },
         "66", "67,5", "67,"},
        {"end age", window()->tPerson->boxe_Endalter_01, [] { return double(Variablen.Rewe_Endalter_01); },
         "66", "67,99", "68"},
        {"Window1 Jahr", Window1()->Jahr, [] { return Window1()->Jahr->value(); }, "2016", "2015,5", "2015"},
        {"Window1 Jahr", Window1()->Jahr, [] { return Window1()->Jahr->value(); }, "2016", "2015,49", "2015,00"},
        {"Window1 SozEK", Window1()->SozEK, [] { return Window1()->SozEK->value(); }, "70000", "80000,5", "80000"},
        {"KV-Zusatzbeitrag", Details_Gehalt()->tSteuer->boxe_KVZPro_01, [] { return Variablen.Rewe_KVZPro_01; },
         "1,3", "0.900", "0,9", {Way::Pasted, Way::Dropped}},
        {"KV-Zusatzbeitrag", Details_Gehalt()->tSteuer->boxe_KVZPro_01, [] { return Variablen.Rewe_KVZPro_01; },
         "1,3", "0.250", "0,25", {Way::Pasted, Way::Dropped}},
        {"Individuell contribution", modelle()->boxe_IndBtr_01, [] { return Variablen.Rewe_IndBtr_01; },
         "100", "0.005", "250", {Way::Pasted, Way::Dropped}},
        {"Individuell contribution", modelle()->boxe_IndBtr_01, [] { return Variablen.Rewe_IndBtr_01; },
         "100", "00.500", "500", {Way::Pasted, Way::Dropped}},
    };
    for (const auto& c : cases)
        for (Way way : c.ways) {
            const std::string what = std::string(c.name) + " <" + c.refused + "> " + wayName(way);
            typeInto(c.field, QString::fromUtf8(c.before));
            const QString shown = c.field->text();
            const double value = c.stored();
            ASSERT_EQ(value, NumberEntry::Read(QString::fromUtf8(c.before), c.field->Stellen)) << what;
            messages->entries.clear();
            QSignalSpy changed(c.field, &NumberEditField::ValueChanged);
            EXPECT_TRUE(enterBy(way, c.field, QString::fromUtf8(c.refused))) << what;
            EXPECT_EQ(c.field->text(), shown) << what;
            EXPECT_EQ(c.stored(), value) << what;
            EXPECT_EQ(changed.size(), 0) << what;
            EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage(c.field->Stellen)}) << what;

            // Then a valid entry: taken, and exactly the value it shows.
            messages->entries.clear();
            typeKeys(c.field, QString::fromUtf8(c.after));
            EXPECT_EQ(c.stored(), NumberEntry::Read(QString::fromUtf8(c.after), c.field->Stellen)) << what;
            EXPECT_EQ(c.stored(), Util::AusleseC(c.field->text())) << what;
            EXPECT_EQ(messages->texts(), QStringList()) << what;
        }
}

// A refused entry never reaches the saved offer: the offer holds, and loads back with, the
// values shown before the entries.
TEST_F(EntryLimits, ARefusedEntryNeverReachesTheSavedOffer)
{
    individuell();
    plan()->Aktualisieren();
    TabSteuer* steuer = Details_Gehalt()->tSteuer;
    NumberEditField* year3 = plan()->Rectangle1->rows[3].boxa_EBtg;
    const struct {
        NumberEditField* field;
        const char *before, *refused, *shown;
    } entries[] = {
        {modelle()->boxe_IndBtr_01, "250", "250,125", "250,00"},
        {steuer->boxe_KVZPro_01, "1,3", "0,900", "1,30"},
        {window()->tEinkommen->boxe_JBrutto_01, "60000", "60,005", "60.000,00"},
        {window()->tPerson->boxe_Endalter_01, "66", "67,5", "66"},
        {year3, "1000", "0,005", "1.000,00"},
    };
    for (const auto& e : entries)
        typeInto(e.field, QString::fromUtf8(e.before));
    for (const auto& e : entries) {
        typeKeys(e.field, QString::fromUtf8(e.refused));
        pasteInto(e.field, QString::fromUtf8(e.refused));
        EXPECT_EQ(e.field->text(), QString::fromUtf8(e.shown)) << e.refused;
    }
    save();
    ASSERT_EQ(offerCount(), 1);

    platform::Database db;
    ASSERT_TRUE(db.open(dataPath("kd.db"), platform::Database::OpenMode::Existing));
    const auto rs = db.select(QStringLiteral(
        "SELECT ROWID, IndBtrg, KVZPro, JahresBrutto, Endalter, MorvikEB3 FROM Kunden WHERE ROWID > 2"));
    EXPECT_EQ(rs->value(0, 1).toLongLong(), 250000);
    EXPECT_EQ(rs->value(0, 2).toLongLong(), 130000);
    EXPECT_EQ(rs->value(0, 3).toLongLong(), 60000000);
    EXPECT_EQ(rs->value(0, 4).toString(), QStringLiteral("66"));
    // Year 3 stores its own part: the amount less the saving it reinvests.
    const double reinvested = ZelvBASIS::MorvikVerlauf(2, ZelvBASIS::Col::IndReinvestedSaving);
    EXPECT_EQ(rs->value(0, 5).toLongLong() + llround(reinvested * 1000), 1000000);

    // Other values typed, then the offer loaded back.
    for (const auto& e : entries)
        typeInto(e.field, QStringLiteral("70"));
    ASSERT_TRUE(window()->KundeLaden(rs->value(0, 0).toInt()));
    plan()->Aktualisieren();
    for (const auto& e : entries)
        EXPECT_EQ(e.field->text(), QString::fromUtf8(e.shown)) << e.field->objectName().toStdString();
    EXPECT_EQ(Variablen.Rewe_IndBtr_01, 250);
    EXPECT_EQ(Variablen.Rewe_KVZPro_01, 1.3);
    EXPECT_EQ(Variablen.Rewe_Endalter_01, 66);
    EXPECT_EQ(Variablen.vore_Ebtg[3], 1000);
}

TEST_F(EntryLimits, NoNegativeContributionOrSinglePremiumOnTheModelsTab)
{
    individuell();
    typeInto(modelle()->boxe_IndBtr_01, QStringLiteral("-50"));
    EXPECT_FALSE(modelle()->boxe_IndBtr_01->text().contains(u'-'));
    EXPECT_GE(Variablen.Rewe_IndBtr_01, 0);

    NumberEditField* single = modelle()->boxe_IndEB_01;
    typeInto(single, QStringLiteral("6000"));
    QGuiApplication::clipboard()->setText(QStringLiteral("-5000"));
    single->selectAll();
    single->paste();
    EXPECT_EQ(single->text(), QStringLiteral("6.000,00"));
    QTest::keyClick(single, Qt::Key_Return);
    EXPECT_EQ(Variablen.Rewe_IndEB_01, 6000);
    EXPECT_GE(ZelvBASIS::MorvikVerlauf(0, ZelvBASIS::Col::IndYearContribution), 0);
}

TEST_F(EntryLimits, APlanCellRefusesAnAmountItCannotHoldAndTheSumsStayTrue)
{
    individuell();
    plan()->Aktualisieren();
    NumberEditField* cell = plan()->Rectangle1->rows[3].boxa_EBtg;
    ASSERT_TRUE(cell->isVisibleTo(Einzahlungen()));
    typeInto(cell, QStringLiteral("99999999999999999"));
    EXPECT_EQ(messages->texts().count(TooLarge), 4);
    EXPECT_EQ(Variablen.vore_Ebtg[3], 9999999999999.0);
    EXPECT_EQ(cell->text(), QStringLiteral("9.999.999.999.999,00"));

    // The largest amount in every year: the sums are the plain sums, never wrapped.
    for (int n = 1; n <= ZelvBASIS::BetrachtungsLZ(); ++n)
        typeInto(plan()->Rectangle1->rows[n].boxa_EBtg, QStringLiteral("90071992547409,91"));
    const double sum = Util::AusleseC(plan()->boxa_Sum_EBtg->text());
    EXPECT_GT(sum, 90071992547409.0 * (ZelvBASIS::BetrachtungsLZ() - 1));
    for (QLabel* total : {plan()->boxa_Sum_EBtg, plan()->boxa_Sum_GesInv, plan()->boxa_Sum_LfdBtg})
        EXPECT_FALSE(total->text().startsWith(u'-')) << total->objectName().toStdString();
}

TEST_F(EntryLimits, AModelsTabFieldRefusesAnAmountItCannotHold)
{
    individuell();
    typeInto(modelle()->boxe_IndEB_01, QStringLiteral("9300000000000000"));
    EXPECT_EQ(messages->texts().count(TooLarge), 3);
    EXPECT_LT(Variablen.Rewe_IndEB_01, Util::AmountLimit);
    EXPECT_EQ(modelle()->boxe_IndEB_01->text(), QStringLiteral("9.300.000.000.000,00"));
}

// The largest amount a field takes is stored and loaded to the cent; a value beyond what
// a column holds fails the whole save with the database message and stores nothing.
TEST_F(EntryLimits, ASaveAtTheLimitIsExactAndBeyondItFailsWhole)
{
    individuell();
    typeInto(modelle()->boxe_IndEB_01, QStringLiteral("90071992547409,91"));
    ASSERT_EQ(modelle()->boxe_IndEB_01->text(), QStringLiteral("90.071.992.547.409,91"));
    save();
    ASSERT_EQ(offerCount(), 1);
    EXPECT_EQ(messages->texts().count(QStringLiteral("Das Angebot wurde gespeichert.")), 1);
    platform::Database db;
    ASSERT_TRUE(db.open(dataPath("kd.db"), platform::Database::OpenMode::Existing));
    const auto rs = db.select(QStringLiteral("SELECT ROWID, IndEB FROM Kunden WHERE ROWID > 2"));
    EXPECT_EQ(rs->value(0, 1).toLongLong(), 90071992547409906LL);  // the double's exact thousandths
    modelle()->boxe_IndEB_01->SetValue(1000);
    ASSERT_TRUE(window()->KundeLaden(rs->value(0, 0).toInt()));
    EXPECT_EQ(modelle()->boxe_IndEB_01->text(), QStringLiteral("90.071.992.547.409,91"));

    messages->entries.clear();
    Variablen.Rewe_IndEB_01 = 9.3e15;  // more than any field takes
    save();
    EXPECT_EQ(offerCount(), 1);
    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_TRUE(messages->texts().last().startsWith(u"Datenbankfehler: ")) << messages->texts().last().toStdString();
    EXPECT_FALSE(messages->texts().contains(QStringLiteral("Das Angebot wurde gespeichert.")));
}

}  // namespace
