// The printed document at the limits the fields accept: the largest gross income and the
// longest plan, entered through the real windows and printed by the PDF command.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "input/CC_Verlauf.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "output/PdfDruck.h"
#include "state/PlanBasis.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/PdfWords.h"
#include "support/Typing.h"

namespace {

std::string s(const QString& t) { return t.toStdString(); }

class DocumentAtTheLimits : public MainWindowTest {
protected:
    // The standard client of a first start (born 01.01.1975, end age 67, contract from
    // 14.01.2027) with 250 a month in Individuell.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(startUp());
        Variablen.VSchriftart = QStringLiteral("Arial");
        TabModelle* m = window()->tModelle;
        window()->TabPanel1->setCurrentIndex(2);
        m->Comb_ZW_01->setCurrentIndex(m->Comb_ZW_01->findText(QStringLiteral("monatlich")));
        if (!m->Chec_BasisR_01->Value)
            QTest::mouseClick(m->Chec_BasisR_01, Qt::LeftButton);
        typeInto(m->boxe_IndBtr_01, QStringLiteral("250"));
        messages->entries.clear();
    }

    // What the adviser types into a field on the given tab.
    void enter(int tab, XEditField* field, const QString& text)
    {
        window()->TabPanel1->setCurrentIndex(tab);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // "PDF-Druck" on the models tab; the text of the document's plain copy, page by page.
    // Every word of it stays readable; a copy lies beside the screenshots for a look.
    QStringList print(const QString& name)
    {
        window()->TabPanel1->setCurrentIndex(2);
        const QString plain = tempDir.filePath(QStringLiteral("plain.pdf"));
        Util::setPlainCopy(plain);
        window()->tModelle->Comm_DruPDF_01->click();
        Util::setPlainCopy({});
        EXPECT_TRUE(messages->entries.empty()) << s(messages->texts().join('\n'));
        const QStringList clashes = pdfwords::clashes(pdfwords::wordsOf(plain));
        EXPECT_TRUE(clashes.isEmpty()) << s(clashes.join(u'\n'));
        const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
        QDir().mkpath(shots);
        QFile::remove(shots + name + QStringLiteral(".pdf"));
        QFile::copy(plain, shots + name + QStringLiteral(".pdf"));
        return pdfwords::layoutPages(plain);
    }
};

// The largest gross income the field takes reaches every page whole: the summary and the
// tax page show the income and the taxable income as the income tab does, and no page
// prints an amount of a billion or more turned negative by a too narrow number.
TEST_F(DocumentAtTheLimits, TheLargestIncomeReachesEveryPageWhole)
{
    const QString largest = QStringLiteral("90.071.992.547.409,91");
    TabEinkommen* e = window()->tEinkommen;
    enter(1, e->boxe_JBrutto_01, largest);
    ASSERT_EQ(e->boxe_JBrutto_01->text(), largest);
    const QString zve = Util::FormWaehrC(e->boxa_zvstEK_01->value());
    EXPECT_TRUE(zve.startsWith(QStringLiteral("90.071.992."))) << s(zve);

    const QStringList pages = print(QStringLiteral("limits_largest_income"));
    const QString data = pdfwords::pageShowing(pages, "vorhandene Beitragsleistung");
    EXPECT_TRUE(data.contains(QRegularExpression("Jahreseinkommen +" + QRegularExpression::escape(largest)))) << s(data);
    const QString tax = pdfwords::pageShowing(pages, "Gesamtes jährl. Bruttoeinkommen");
    for (const QString& shown : {data, tax})
        EXPECT_TRUE(shown.contains(QRegularExpression("Zu versteuerndes Einkommen\\s+" + QRegularExpression::escape(zve))))
            << s(zve) << "\n" << s(shown);
    const QRegularExpression wrapped(QStringLiteral("-\\d{1,3}(\\.\\d{3}){3,},\\d\\d"));
    for (const QString& p : pages)
        EXPECT_FALSE(p.contains(wrapped)) << s(p);
}

// The longest plan the fields accept, fifty years, counts them alike in the payment plan's
// window and on every page; one year more is refused.
TEST_F(DocumentAtTheLimits, FiftyYearsInThePlanWindowAndOnEveryPage)
{
    TabPerson* p = window()->tPerson;
    enter(0, p->boxe_Gebdat_01, QStringLiteral("14.03.1992"));
    enter(0, p->boxe_Endalter_01, QStringLiteral("84"));
    ASSERT_EQ(ZelvBASIS::BetrachtungsLZ(), 50);
    enter(0, p->boxe_Endalter_01, QStringLiteral("85"));
    EXPECT_EQ(p->boxe_Endalter_01->text(), QStringLiteral("84"));
    EXPECT_EQ(messages->texts(),
              QStringList{"Bis zum Rentenalter von 85 Jahren umfasst der Plan 51 Jahre, höchstens 50 sind möglich!"});
    messages->entries.clear();

    QString windowTotal;
    int windowYears = 0;
    modalAnswer = [&](QDialog* d) {
        TabEinVerlauf* plan = Einzahlungen()->tEinzahlungen;
        plan->Aktualisieren();
        for (int n = 1; n <= CC_Verlauf::RowCount; ++n)
            if (plan->Rectangle1->rows[n].Rectjahr->isVisibleTo(d))
                windowYears = n;
        windowTotal = plan->boxa_Sum_GesInv->text();
        return 0;
    };
    window()->tModelle->Comm_IndEinz_01->click();
    modalAnswer = nullptr;
    EXPECT_EQ(windowYears, 50);
    ASSERT_FALSE(windowTotal.isEmpty());

    const QStringList pages = print(QStringLiteral("limits_fifty_years"));
    const QString second = pdfwords::pageShowing(pages, "Basisrente - Ihr gewählter Einzahlungsplan (2)");
    EXPECT_TRUE(second.contains(QRegularExpression("\\b2076 "))) << "the fiftieth year";
    EXPECT_FALSE(second.contains(QRegularExpression("\\b2077 "))) << s(second);
    const auto total = QRegularExpression("Gesamt +[-.,\\d]+ €(?: +[-.,\\d]+ €)? +[-.,\\d]+ € +([-.,\\d]+) €").match(second);
    ASSERT_TRUE(total.hasMatch()) << s(second);
    EXPECT_EQ(total.captured(1), windowTotal);
    const QString model = pdfwords::pageShowing(pages, "Basisrente Individuell - Ihre Anlage zur Altersvorsorge!");
    EXPECT_TRUE(model.contains(QRegularExpression("Gesamtanlage in Höhe von +" + QRegularExpression::escape(windowTotal))))
        << s(windowTotal) << "\n" << s(model);
    EXPECT_TRUE(model.contains(QStringLiteral("über 50 Jahre"))) << s(model);
}

}  // namespace
