// What the number fields take through the real windows: a minus sign only where a
// negative number means something, no amount whose cents a double cannot hold, and a
// save that stores every value exactly or nothing at all.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/NumberEntry.h"
#include "controls/TextEditField.h"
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

// A number with its unit, or with a blank between its digits, is no number in any field
// the adviser can type into: the paste is refused with one message and the text stays.
TEST_F(EntryLimits, EveryNumberFieldRefusesAPastedUnitOrInnerBlank)
{
    ASSERT_TRUE(startUp());
    int fields = 0;
    for (NumberEditField* f : numberFields()) {
        if (f->isReadOnly() || !f->isEnabled())
            continue;
        ++fields;
        const QString before = f->text();
        for (const char* pasted : {"12 €", "14,6 %", "1 500"}) {
            messages->entries.clear();
            QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted));
            f->selectAll();
            QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QApplication::sendEvent(f, &paste);
            EXPECT_EQ(f->text(), before) << f->objectName().toStdString() << " " << pasted;
            EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage()})
                << f->objectName().toStdString() << " " << pasted;
        }
    }
    EXPECT_GT(fields, 60);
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
