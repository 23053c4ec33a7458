// The tax pages 02 and 03 and the two tax result windows for clients typed into the real
// main window: what they show must not depend on the order of entry, their lines must add up
// to the taxable income, and every year beside a percentage or an amount is that amount's year.
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>
#include <set>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/TextControl.h"
#include "controls/XStaticText.h"
#include "input/Details_Gehalt.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "output/PdfDruck.h"
#include "results/SchnellErgAltEink.h"
#include "results/SchnellErgSteuErg.h"
#include "results/Steuerergebnis.h"
#include "results/Steuerergebnis1.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/PagePdf.h"
#include "support/Typing.h"

namespace {

// What a page or window shows: each label's text, and whether it is visible in its window.
struct Shown {
    std::map<QString, QString> text;
    std::map<QString, bool> visible;

    // As plain text, so that a failure prints it readably.
    std::string operator[](const char* name) const
    {
        const auto it = text.find(QString::fromUtf8(name));
        return it == text.end() ? "<none>" : it->second.toStdString();
    }
    double amount(const char* name) const { return Util::AusleseC(QString::fromStdString((*this)[name])); }
    bool shows(const char* name) const
    {
        const auto it = visible.find(QString::fromUtf8(name));
        return it != visible.end() && it->second;
    }
};

Shown shownOn(QWidget* window)
{
    Shown s;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->objectName().isEmpty())
            continue;
        s.text[l->objectName()] = l->text();
        s.visible[l->objectName()] = l->isVisibleTo(window);
    }
    for (TextControl* t : window->findChildren<TextControl*>()) {
        s.text[t->objectName()] = t->Text;
        s.visible[t->objectName()] = t->isVisibleTo(window);
    }
    for (NumberEditField* f : window->findChildren<NumberEditField*>()) {
        s.text[f->objectName()] = f->text();
        s.visible[f->objectName()] = f->isVisibleTo(window);
    }
    return s;
}

// A client as the adviser types them; an empty entry is left as the form has it.
struct Client {
    const char* name;
    const char *sex, *born;
    const char* spouseBorn = nullptr;  // married under joint assessment, the spouse employed
    const char *state, *group, *gross;
    const char* spouseGross = nullptr;
    const char* pensionFund = nullptr;  // Versorgungswerk
    const char* basicPension = nullptr;  // existing basic-pension contributions and how they count
    const char* basicPensionCounts = nullptr;
    const char* churchTax = "Nein";
    const char* privateHealth = nullptr;  // private health insurance: total and basic share
    const char* privateHealthBasic = nullptr;
    const char* mode = "monatlich";
    const char* individuell = nullptr;  // the monthly amount of Individuell, else Potential
    const char* start = nullptr;        // the contract start, else the one the form offers
};
void PrintTo(const Client* c, std::ostream* os) { *os << c->name; }
std::string clientName(const ::testing::TestParamInfo<const Client*>& example) { return example.param->name; }

class TypedTaxPages : public MainWindowTest {
public:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(startUp());
        Variablen.VSchriftart = QStringLiteral("Arial");
        messages->entries.clear();
    }

    class MainWindow* w() { return window(); }
    TabPerson* person() { return w()->tPerson; }
    TabEinkommen* income() { return w()->tEinkommen; }
    TabSteuer* tax() { return Details_Gehalt()->tSteuer; }
    TabModelle* models() { return w()->tModelle; }

    void onTab(int tab) { w()->TabPanel1->setCurrentIndex(tab); }

    // With a prefix, the tax pages and windows shown are written as screenshots under it.
    QString screenshots;
    void shoot(QWidget* window) const
    {
        static const QStringList taxWindows{"SchnellErgSteuErg", "SchnellErgAltEink", "Steuerergebnis", "Steuerergebnis1"};
        if (!screenshots.isEmpty() && taxWindows.contains(window->objectName()))
            saveScreenshot(window, screenshots + window->objectName());
    }

    // The pages as the page run shows them, by name.
    std::map<QString, Shown> pageRun()
    {
        std::map<QString, Shown> pages;
        modalAnswer = [&](QDialog* d) {
            pages[d->objectName()] = shownOn(d);
            shoot(d);
            return 0;
        };
        onTab(2);
        models()->Comm_SchnellE_01->click();
        modalAnswer = nullptr;
        return pages;
    }

    // The taxable-income window and the step-by-step window it opens, as "Details" shows them.
    std::pair<Shown, Shown> taxWindows()
    {
        Shown taxable, steps;
        modalAnswer = [&](QDialog* d) {
            if (d->objectName() == u"Steuerergebnis") {
                auto* window = qobject_cast<class Steuerergebnis*>(d);
                window->BevelButton1->click();
                taxable = shownOn(d);
                shoot(d);
            } else if (d->objectName() == u"Steuerergebnis1") {
                steps = shownOn(d);
                shoot(d);
            }
            return 0;
        };
        tax()->Comm_Details_01->click();
        modalAnswer = nullptr;
        return {taxable, steps};
    }

    // The text of the PDF page that holds `marker`, as the PDF command writes it.
    QString pdfPage(const char* marker)
    {
        const QString plain = tempDir.filePath(QStringLiteral("plain.pdf"));
        Util::setPlainCopy(plain);
        onTab(2);
        models()->Comm_DruPDF_01->click();
        Util::setPlainCopy({});
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plain, QStringLiteral("-")});
        p.waitForFinished(60000);
        for (const QString& page : QString::fromUtf8(p.readAllStandardOutput()).split(u'\f'))
            if (page.contains(QString::fromUtf8(marker)))
                return page;
        return {};
    }

    // What the adviser types on the person tab, the income tab with its further details, and
    // the models tab, each in the order of the tab.
    void enterPerson(const Client& c)
    {
        onTab(0);
        choose(person()->Comb_Sex_01, c.sex);
        type(person()->boxe_Gebdat_01, c.born);
        choose(person()->Comb_FamStand_01, c.spouseBorn ? "verheiratet" : "ledig");
        if (c.spouseBorn)
            type(person()->boxe_GebdatG_01, c.spouseBorn);
        choose(person()->Comb_BLand_01, c.state);
        choose(person()->Comb_BerufsGr_01, c.group);
        if (c.spouseBorn)
            choose(person()->Comb_BerufsGG_01, "Arbeitnehmer");
        type(person()->boxe_Endalter_01, "67");
    }
    void enterIncome(const Client& c, const char* gross = nullptr)
    {
        onTab(1);
        type(income()->boxe_JBrutto_01, gross ? gross : c.gross);
        if (c.spouseGross)
            type(income()->boxe_JBruttoG_01, c.spouseGross);
        if (c.pensionFund)
            type(income()->boxe_VWerk_01, c.pensionFund);
        if (c.basicPension) {
            type(income()->boxe_BasisBtg_01, c.basicPension);
            choose(income()->Comb_bestMBVers_01, c.basicPensionCounts);
        }
        choose(tax()->Comb_KiStpfl_01, c.churchTax);
        if (c.privateHealth) {
            choose(tax()->Comb_ArtKV_01, "privat");
            type(tax()->boxe_KVPVBtrG_01, c.privateHealth);
            type(tax()->boxe_KVPVBasis_01, c.privateHealthBasic);
        }
    }
    void enterModels(const Client& c)
    {
        onTab(2);
        choose(models()->Comb_ZW_01, c.mode);
        CheckboxControl* model = c.individuell ? models()->Chec_BasisR_01 : models()->Chec_BasPot_01;
        if (!model->Value)
            QTest::mouseClick(model, Qt::LeftButton);
        if (c.individuell)
            type(models()->boxe_IndBtr_01, c.individuell);
        if (c.start)
            contractStart(c.start);
    }
    void contractStart(const char* date)
    {
        onTab(2);
        type(models()->boxe_VersBeg_01, date);
    }
    void enter(const Client& c)
    {
        enterPerson(c);
        enterIncome(c);
        enterModels(c);
    }

    // Page 02's build-up: gross and other income, less the work expenses, the best rule, the
    // lump sum and an allowance, is its taxable income.
    static void expectAddsUp(const Shown& page)
    {
        const double allowance = page.shows("boxa_Freibet_01") ? page.amount("boxa_Freibet_01") : 0.0;
        EXPECT_DOUBLE_EQ(page.amount("boxa_GesEK_01") + page.amount("boxa_SonstEK_01") - page.amount("boxa_PauschWerb_01")
                             - page.amount("boxa_GuenstVA_01") - page.amount("boxa_SonderPausch_01") - allowance,
                         page.amount("boxa_ZVE_01"));
    }
};

// Frau, self-employed in Sachsen, with a professional pension scheme and an existing basic
// pension counted as existing provision: the 2006 minimum rule applies to her.
const Client sachsen{.name = "Sachsen", .sex = "Frau", .born = "30.06.1970", .state = "Sachsen",
                     .group = "Selbständiger", .gross = "250000", .pensionFund = "12000", .basicPension = "6000",
                     .basicPensionCounts = "Teil bestehender Altersvers.", .privateHealth = "9000",
                     .privateHealthBasic = "7200", .individuell = "500"};
// Herr, a civil servant in Hessen with a private health insurance, from 2027.
const Client hessen{.name = "Hessen", .sex = "Mann", .born = "03.03.1980", .state = "Hessen", .group = "Beamter",
                    .gross = "52000", .privateHealth = "6000", .privateHealthBasic = "1500", .individuell = "100",
                    .start = "01.02.2027"};
// Herr, an employee in Bayern with an existing basic pension, whose contract started in 2016:
// the minimum rule applies, and the later years' contributions differ from the first's.
const Client bayern2016{.name = "Bayern2016", .sex = "Mann", .born = "01.01.1970", .state = "Bayern",
                        .group = "Arbeitnehmer", .gross = "80000", .basicPension = "6000",
                        .basicPensionCounts = "Teil bestehender Altersvers.", .individuell = "500",
                        .start = "01.01.2016"};
// Herr, an employee in Mecklenburg-Vorpommern paying Potential yearly, his existing basic
// pension part of the model.
const Client potential{.name = "PotentialYearly", .sex = "Mann", .born = "01.01.1979",
                       .state = "Mecklenburg-Vorpommern", .group = "Arbeitnehmer", .gross = "88000",
                       .basicPension = "1800", .basicPensionCounts = "Teil des Lösungsmodells", .mode = "jährlich",
                       .start = "01.01.2027"};
// Herr, an employee paying Individuell monthly.
const Client employee{.name = "Employee", .sex = "Mann", .born = "10.05.1980", .state = "Bayern",
                      .group = "Arbeitnehmer", .gross = "80000", .individuell = "200"};
// A married couple under joint assessment, both employed, church members.
const Client couple{.name = "Couple", .sex = "Mann", .born = "14.03.1982", .spouseBorn = "02.09.1984",
                    .state = "Bayern", .group = "Arbeitnehmer", .gross = "68000", .spouseGross = "42000",
                    .churchTax = "Ja", .individuell = "250", .start = "01.01.2027"};

// The 2004 column of page 02 and the cell of the taxable-income window it repeats.
struct Column2004Cell {
    const char* page;
    const char* window;
};
constexpr Column2004Cell column2004[] = {
    {"boxa_SonstVA2004_01", "boxa_SonstVA2004_01"}, {"boxa_Vorweg2004_01", "boxa_VorwegAbzug_01"},
    {"boxa_GrundHoechst_01", "boxa_GrundHoechst_01"}, {"boxa_Haelftig_01", "boxa_Haelftig_01"},
    {"boxa_AbsetzbarVA2004_01", "boxa_AbsetzVors2004_01"}, {"boxa_VorhBtg2004_01", "boxa_VorhBtg2004_01"},
    {"boxa_BtgSumme2004_01", "boxa_BtgSumme2004_01"}, {"boxa_MinBSum2004_01", "boxa_BSummeMin2004_01"},
    {"boxa_Anzusetzen2004_01", "boxa_Ansetzbar2004_01"}, {"boxa_Abzugsfaehig2004_01", "boxa_Abzug2004_01"},
    {"boxa_AbsetzGes2004_01", "boxa_2004Ges_01"},
};

// Whatever was typed last, page 02 on screen and in the PDF shows the 2004 column of the
// current inputs: with the minimum rule, as the taxable-income window shows it.
TEST_F(TypedTaxPages, Page02ShowsThe2004ColumnOfTheInputsWhateverWasTypedLast)
{
    struct Order {
        const char* what;
        std::function<void()> enter;
    };
    const Order orders[] = {
        {"no start typed, the contribution last", [this] { enter(sachsen); }},
        {"the contract start last",
         [this] {
             enter(sachsen);
             contractStart("01.01.2027");
         }},
        {"the income typed again after the models",
         [this] {
             enterPerson(sachsen);
             enterModels(sachsen);
             enterIncome(sachsen, "240000");
             enterIncome(sachsen);
         }},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.what);
        order.enter();
        const Shown page = pageRun()[QStringLiteral("SchnellErgSteuErg")];
        EXPECT_EQ(page["boxa_SonstVA2004_01"], "21.000,00");
        EXPECT_EQ(page["boxa_AbsetzGes2004_01"], "8.001,00");
        const std::pair<const char*, const char*> lower[] = {
            {"boxa_VorhBtg2004_01", "6.000,00"},   {"boxa_BtgSumme2004_01", "6.000,00"},
            {"boxa_MinBSum2004_01", "23.712,00"},  {"boxa_Anzusetzen2004_01", "6.000,00"},
            {"boxa_Abzugsfaehig2004_01", "6.000,00"},
        };
        for (const auto& [name, amount] : lower) {
            EXPECT_TRUE(page.shows(name)) << name;
            EXPECT_EQ(page[name], amount) << name;
        }

        const QString pdf = pdfPage("Gesetzliche Vergleichsberechnung");
        EXPECT_TRUE(pdf.contains(QRegularExpression("\\(Sonstige\\) Vorsorgeaufwendungen \\*\\) +21.000,00 €")))
            << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(QRegularExpression("Minimiert auf Höchstbeitrag Basisrente +23.712,00 €")));
        EXPECT_TRUE(pdf.contains(QRegularExpression("Absetzbar gesamt +8.001,00 €")));

        const Shown taxable = taxWindows().first;
        for (const Column2004Cell& c : column2004)
            EXPECT_EQ(page[c.page], taxable[c.window]) << c.page;
        EXPECT_TRUE(taxable.shows("boxa_Abzug2004_01"));
    }
}

// From 2020 on only the current law counts: "Günstigste Regelung" is the deduction the
// taxable income was worked out with, not the larger total of the 2004 column, on screen and
// in the PDF, as in the taxable-income window.
TEST_F(TypedTaxPages, Page02BestRuleIsTheDeductionTheTaxableIncomeUsed)
{
    enter(hessen);
    const Shown page = pageRun()[QStringLiteral("SchnellErgSteuErg")];
    EXPECT_EQ(page["boxa_AbsetzGes2004_01"], "2.001,00");
    EXPECT_EQ(page["boxa_AbsetzGes2010_01"], "1.500,00");
    EXPECT_EQ(page["boxa_GuenstVA_01"], "1.500,00");
    EXPECT_EQ(page["boxa_ZVE_01"], "49.464,00");

    const QString pdf = pdfPage("Gesetzliche Vergleichsberechnung");
    EXPECT_TRUE(pdf.contains(QRegularExpression("Günstigste Regelung zu Vorsorgeaufwendungen +1.500,00 +€")))
        << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QRegularExpression("Zu versteuerndes Einkommen +49.464,00 €")));
    // The pages the PDF output filled, each as a PDF page of its own to hold beside the screen.
    EXPECT_TRUE(rasterisePdfPage(*SchnellErgSteuErg(), QStringLiteral("typed_Hessen_SchnellErgSteuErg")));
    EXPECT_TRUE(rasterisePdfPage(*SchnellErgAltEink(), QStringLiteral("typed_Hessen_SchnellErgAltEink")));

    const Shown taxable = taxWindows().first;
    EXPECT_EQ(taxable["boxa_Guenstig_01"], page["boxa_GuenstVA_01"]);
    EXPECT_EQ(taxable["boxa_ZVE_01"], page["boxa_ZVE_01"]);
}

// Page 02 of every example adds up, on screen and in the PDF.
class Page02AddsUp : public TypedTaxPages, public ::testing::WithParamInterface<const Client*> {};

TEST_P(Page02AddsUp, ItsTaxableIncomeIsTheLinesAboveIt)
{
    enter(*GetParam());
    const Shown page = pageRun()[QStringLiteral("SchnellErgSteuErg")];
    ASSERT_NE(page["boxa_ZVE_01"], "<none>") << "page 02 is part of the run";
    expectAddsUp(page);

    const QString pdf = pdfPage("Gesetzliche Vergleichsberechnung");
    for (const auto& [caption, name] : {std::pair{"Gesamtes jährl. Bruttoeinkommen", "boxa_GesEK_01"},
                                        {"- Werbungskosten", "boxa_PauschWerb_01"},
                                        {"Günstigste Regelung zu Vorsorgeaufwendungen", "boxa_GuenstVA_01"},
                                        {"- Sonderausgabenpauschale", "boxa_SonderPausch_01"},
                                        {"Zu versteuerndes Einkommen", "boxa_ZVE_01"}}) {
        const QString line = QString::fromUtf8(caption) + QStringLiteral(" +")
                             + QRegularExpression::escape(QString::fromStdString(page[name])) + QStringLiteral(" +€");
        EXPECT_TRUE(pdf.contains(QRegularExpression(line))) << caption << ": " << page[name];
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, Page02AddsUp,
                         ::testing::Values(&sachsen, &hessen, &bayern2016, &potential, &employee, &couple), clientName);

// Under the minimum rule the 2004 column's other provision expenses are the current year's:
// the old rule's contributions of that year without the basic pension, as the step-by-step
// window lists them, not those of the plan's last year.
TEST_F(TypedTaxPages, Page02MinimumRuleShowsTheCurrentYearsOtherProvision)
{
    enter(bayern2016);
    const Shown page = pageRun()[QStringLiteral("SchnellErgSteuErg")];
    ASSERT_TRUE(page.shows("boxa_VorhBtg2004_01")) << "the minimum rule applies";
    EXPECT_EQ(page["boxa_SonstVA2004_01"], "13.068,41");

    const auto [taxable, steps] = taxWindows();
    EXPECT_EQ(taxable["boxa_SonstVA2004_01"], page["boxa_SonstVA2004_01"]);
    EXPECT_EQ(Util::FormWaehrC(steps.amount("boxe_SumVersBtg_01") - steps.amount("boxe_ANBasis_01")).toStdString(),
              page["boxa_SonstVA2004_01"]);
}

// The step-by-step window explains the deduction the calculation used: from 2020 on that is
// the current rule, even where the 2005 total stays below the old one.
TEST_F(TypedTaxPages, StepByStepWindowShowsTheRuleTheTaxableIncomeUsed)
{
    enter(hessen);
    const auto [taxable, steps] = taxWindows();
    ASSERT_LT(taxable.amount("boxa_2005Ges_01"), taxable.amount("boxa_2004Ges_01"));
    EXPECT_TRUE(steps.shows("Labt_EStGneu_01"));
    EXPECT_FALSE(steps.shows("Labt_Steuer_011222")) << "the 2006 panel's heading";
    EXPECT_EQ(steps["boxe_Abzug2011_01"], "1.500,00");
    EXPECT_EQ(steps["boxe_Abzug2006_01"], "");
}

// Every label that names the year of a share or an amount names the contract-start year;
// only the headings that name the law status keep its year.
class YearLabels : public TypedTaxPages, public ::testing::WithParamInterface<const Client*> {};

TEST_P(YearLabels, NameTheYearOfTheirAmounts)
{
    enter(*GetParam());
    screenshots = QStringLiteral("typed_%1_").arg(QString::fromUtf8(GetParam()->name));
    std::map<QString, Shown> pages = pageRun();
    const Shown& page02 = pages[QStringLiteral("SchnellErgSteuErg")];
    const Shown& page03 = pages[QStringLiteral("SchnellErgAltEink")];
    const auto [taxable, steps] = taxWindows();

    EXPECT_EQ(page02["Laba_AnsetzenProzent_01"], "Anzusetzen sind 2027: 100,00%");
    EXPECT_EQ(page02["boxa_EStGNeu_01"], "EStG 2018");
    EXPECT_EQ(page03["Labv_AltEinkGProz"], "multipliziert mit dem absetzbaren Prozentsatz 2027");
    EXPECT_EQ(page03["Labv_AbsetzNeu_01"], "Absetzbarer Betrag 2027");
    EXPECT_EQ(page03["Labv_StSpar_01"], "zu investierende Steuerersparnis 2027");
    EXPECT_EQ(taxable["Laba_Anzusetzen_01"], "Anzusetzen sind 2027: 100,00%");
    EXPECT_EQ(taxable["laba_EStGneu_01"], "EStG 2018");
    EXPECT_EQ(steps["Labv_Wertaktuell_01"], "davon 100,00% (Wert für das Jahr 2027)");
    EXPECT_EQ(steps["Labt_Steuer_01114132"], "Abzugsmöglichkeit 2027 (1+2) *)");
    EXPECT_EQ(steps["Labt_Steuer_02"], "Abzugsmöglichkeit 2027 - Abzugsmöglichkeit 2004 => Vorteil Absetzbarkeit "
                                       "Rentenbeiträge =");
    EXPECT_EQ(steps["Labt_EStGneu_01"], "Abzugsmöglichkeit 2018 *)");

    // No other shown text names the law-status year or a fixed year of its own.
    const std::pair<const Shown*, std::set<QString>> windows[] = {
        {&page02, {"boxa_EStGNeu_01", "Laba_Endalter_01", "Laba_Vorbeh_04"}},
        {&page03, {}},
        {&taxable, {"laba_EStGneu_01"}},
        {&steps, {"Labt_EStGneu_01"}},
    };
    for (const auto& [shown, lawStatus] : windows) {
        for (const auto& [name, text] : shown->text) {
            if (shown->visible.at(name) && (text.contains(u"2016") || text.contains(u"2018"))) {
                EXPECT_TRUE(lawStatus.count(name)) << name.toStdString() << ": " << text.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, YearLabels, ::testing::Values(&sachsen, &hessen), clientName);

}  // namespace
