// An amount copied from a spreadsheet cell or a document and pasted, dropped or typed into
// the real windows' amount fields: read as it stands, or refused with a message while the
// value before stays; never read as another amount.
#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/NumberEntry.h"
#include "input/CC_Verlauf.h"
#include "input/Details_Gehalt.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabSteuer.h"
#include "support/MainWindowTest.h"
#include "support/Typing.h"
#include "support/UserActions.h"

namespace {

class AmountTexts : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(startUp());
        ASSERT_TRUE(showActive(window()));
        TabModelle* models = window()->tModelle;
        window()->TabPanel1->setCurrentIndex(2);
        if (!models->Chec_BasisR_01->Value)
            QTest::mouseClick(models->Chec_BasisR_01, Qt::LeftButton);
        ASSERT_TRUE(models->Chec_BasisR_01->Value);
        Einzahlungen()->tEinzahlungen->Aktualisieren();
    }

    struct AmountField {
        const char* name;
        NumberEditField* field;
        std::function<double()> stored;
        QString amount, before;  // the amount the texts hold, and the one typed before them
    };

    std::vector<AmountField> amountFields()
    {
        return {
            {"Individuell contribution", window()->tModelle->boxe_IndBtr_01, [] { return Variablen.Rewe_IndBtr_01; },
             QStringLiteral("1500"), QStringLiteral("100")},
            {"Riester", Details_Gehalt()->tSteuer->boxe_Riester_01, [] { return Variablen.Rewe_Riester_01; },
             QStringLiteral("2100"), QStringLiteral("1000")},
            {"payment plan year 3", Einzahlungen()->tEinzahlungen->Rectangle1->rows[3].boxa_EBtg,
             [] { return Variablen.vore_Ebtg[3]; }, QStringLiteral("5000"), QStringLiteral("1000")},
            {"gross income", window()->tEinkommen->boxe_JBrutto_01,
             [] { return Variablen.Rewe_JBrutto_01 + Variablen.Rewe_StbAV_01; }, QStringLiteral("60000"),
             QStringLiteral("50000")},
        };
    }
};

// Each text as a pattern: %1 the amount's digits, %2 grouped by points, %3 grouped by a blank,
// %4 grouped by a comma (as an English text writes it).
TEST_F(AmountTexts, ReadAsItStandsOrRefusedInEveryAmountField)
{
    struct Case {
        Way way;
        const char* pattern;
        bool taken;
    };
    const Case cases[] = {
        {Way::Pasted, "%1\n", true},        {Way::Pasted, "%1 ", true},          {Way::Pasted, "%1\t", true},
        {Way::Pasted, "\t%1\r\n", true},    {Way::Pasted, " %2\n", true},        {Way::Pasted, "%1,00\t", true},
        {Way::Pasted, "%1 €", false},       {Way::Pasted, "%1 EUR", false},      {Way::Pasted, "%3", false},
        {Way::Pasted, "%2,00 €\n", false},  {Way::Pasted, "EUR %1", false},      {Way::Pasted, "%1,,5", false},
        {Way::Pasted, "%1,555", false},     {Way::Dropped, "%1\n", true},        {Way::Dropped, "%2\r\n", true},
        {Way::Dropped, "%1 EUR", false},    {Way::Dropped, "%3", false},         {Way::Typed, "%1", true},
        // Keys no number has are not typed at all: the field shows the amount and reads it.
        {Way::Typed, "%1 €", true},         {Way::Typed, "%3", true},            {Way::Typed, "%1,,5", false},
        // The comma is the decimal comma: three digits after it are no thousands group, and
        // a point before decimals is no decimal point.
        {Way::Pasted, "%4", false},         {Way::Dropped, "%4", false},         {Way::Typed, "%4", false},
        {Way::Pasted, "%4.50", false},      {Way::Pasted, "%1.5", false},        {Way::Typed, "%1,125", false},
        {Way::Pasted, "0,005", false},      {Way::Dropped, "0,005", false},      {Way::Typed, "0,005", false},
    };
    for (const AmountField& f : amountFields()) {
        typeInto(f.field, f.amount);
        const QString amountShown = f.field->text();
        const double amountStored = f.stored();
        ASSERT_EQ(amountStored, f.amount.toDouble()) << f.name;
        typeInto(f.field, f.before);
        const QString beforeShown = f.field->text();
        ASSERT_EQ(f.stored(), f.before.toDouble()) << f.name;

        for (const Case& c : cases) {
            const QString grouped = Util::FormWaehrC(f.amount.toDouble()).chopped(3);
            const QString blank = QString(f.amount).insert(f.amount.size() - 3, u' ');
            const QString comma = QString(grouped).replace(u'.', u',');
            const QString text = QString::fromUtf8(c.pattern)
                                     .replace(QStringLiteral("%1"), f.amount)
                                     .replace(QStringLiteral("%2"), grouped)
                                     .replace(QStringLiteral("%3"), blank)
                                     .replace(QStringLiteral("%4"), comma);
            const std::string what = std::string(f.name) + " <" + text.toStdString() + "> " + wayName(c.way);
            typeInto(f.field, f.before);
            messages->entries.clear();
            // A refused drop leaves the field as the adviser emptied it; a taken one is finished.
            const bool finished = enterBy(c.way, f.field, text);
            if (c.taken) {
                EXPECT_EQ(f.field->text(), amountShown) << what;
                EXPECT_EQ(f.stored(), amountStored) << what;
                EXPECT_EQ(messages->texts(), QStringList()) << what;
            } else {
                if (finished || c.way != Way::Dropped) {
                    EXPECT_EQ(f.field->text(), beforeShown) << what;
                }
                EXPECT_EQ(f.stored(), f.before.toDouble()) << what;
                EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage(2)}) << what;
            }
        }
    }
}

// A copied cell pasted into a shown window's field, the window then closed as the adviser
// closes it, without Return: the amount as it stands is kept; a unit, a third decimal or a
// minus sign is refused with one message and the amount before stays.
TEST_F(AmountTexts, APastedAmountIsReadAsItStandsWhenItsWindowIsClosed)
{
    const struct {
        const char* window;
        std::function<QDialog*()> open;
        std::function<NumberEditField*()> field;  // a closed window may be made afresh
        std::function<double()> stored;
    } windows[] = {
        {"Details_Gehalt", [] { return static_cast<QDialog*>(Details_Gehalt()); },
         [] { return Details_Gehalt()->tSteuer->boxe_Riester_01; }, [] { return Variablen.Rewe_Riester_01; }},
        {"Einzahlungen", [] { return static_cast<QDialog*>(Einzahlungen()); },
         [] { return Einzahlungen()->tEinzahlungen->Rectangle1->rows[3].boxa_EBtg; }, [] { return Variablen.vore_Ebtg[3]; }},
    };
    // What is pasted over 1 000, what the window keeps, and the one message of a refusal.
    const struct {
        const char* text;
        double stored;
        QString message;
    } pastes[] = {
        {"2100\n", 2100, {}},
        {"1.500", 1500, {}},
        {"2100 EUR", 1000, NumberEntry::NotANumberMessage(2)},
        {"1,500", 1000, NumberEntry::NotANumberMessage(2)},
        {"0,005", 1000, NumberEntry::NotANumberMessage(2)},
        {"0.005", 1000, NumberEntry::NotANumberMessage(2)},
        {"00.500", 1000, NumberEntry::NotANumberMessage(2)},
        {"12.345.678,90", 12345678.9, {}},
        {"-250", 1000, NumberEntry::MinusNotAllowedMessage()},
    };
    for (const auto& win : windows)
        for (const ClosingWay& way : closingWays)
            for (const auto& [text, stored, message] : pastes) {
                const std::string what = std::string(win.window) + ", " + way.way + ", <" + text + ">";
                NumberEditField* field = win.field();
                typeInto(field, QStringLiteral("1000"));
                QDialog* w = win.open();
                ASSERT_TRUE(showActive(w)) << what;
                messages->entries.clear();
                QTest::mouseClick(field, Qt::LeftButton);
                QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                way.close(w, field);
                EXPECT_FALSE(w->isVisible()) << what;
                EXPECT_EQ(win.stored(), stored) << what;
                EXPECT_EQ(messages->texts(), message.isEmpty() ? QStringList() : QStringList{message}) << what;
                ASSERT_TRUE(showActive(window()));
            }
}

}  // namespace
