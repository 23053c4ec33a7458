// One married couple entered through the real widgets, computed, and the whole run written
// as the print command writes it; the figures that several pages show must agree.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextEditField.h"
#include "input/CC_Verlauf.h"
#include "input/Details_Gehalt.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "output/PdfDruck.h"
#include "results/PageRun.h"
#include "state/PlanBasis.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/Typing.h"

namespace {

QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void choose(QComboBox* list, const char* text)
{
    const int row = list->findText(QString::fromUtf8(text));
    ASSERT_GE(row, 0) << list->objectName().toStdString() << ": " << text;
    list->setCurrentIndex(row);
}

// What the adviser does in a field: type the text and leave it.
void type(XEditField* field, const QString& text)
{
    field->setText(text);
    field->CommitTyped();
}

class WholeDocument : public MainWindowTest {
protected:
    // The couple Thomas and Sabine Brückner from Regensburg, both employed, church members.
    void enterCouple(const QString& provider)
    {
        platform::StartEnvironment env = startEnvironment();
        env.productProvider = provider;
        ASSERT_TRUE(window()->Oeffnen(env));
        Variablen.VSchriftart = QStringLiteral("Arial");
        auto* w = window();
        TabPerson* p = w->tPerson;
        w->TabPanel1->setCurrentIndex(0);
        type(p->boxe_Vorname_01, QStringLiteral("Thomas"));
        type(p->boxe_Name_01, QStringLiteral("Brückner"));
        type(p->boxe_Strasse_01, QStringLiteral("Lindenweg 12"));
        type(p->boxe_PLZ_01, QStringLiteral("93047"));
        type(p->boxe_Ort_01, QStringLiteral("Regensburg"));
        choose(p->Comb_Sex_01, "Mann");
        choose(p->Comb_FamStand_01, "verheiratet");
        type(p->boxe_VornamG_01, QStringLiteral("Sabine"));
        type(p->boxe_NameG_01, QStringLiteral("Brückner"));
        type(p->boxe_Gebdat_01, QStringLiteral("14.03.1982"));
        type(p->boxe_GebdatG_01, QStringLiteral("02.09.1984"));
        choose(p->Comb_BLand_01, "Bayern");
        choose(p->Comb_BerufsGr_01, "Arbeitnehmer");
        choose(p->Comb_BerufsGG_01, "Arbeitnehmer");
        type(p->boxe_Endalter_01, QStringLiteral("67"));

        w->TabPanel1->setCurrentIndex(1);
        TabEinkommen* e = w->tEinkommen;
        type(e->boxe_JBrutto_01, QStringLiteral("68000"));
        type(e->boxe_JBruttoG_01, QStringLiteral("42000"));
        TabSteuer* s = Details_Gehalt()->tSteuer;
        choose(s->Comb_KiStpfl_01, "Ja");
        choose(s->Comb_ArtKV_01, "gesetzlich");
        choose(s->Comb_ArtKVG_01, "gesetzlich");

        w->TabPanel1->setCurrentIndex(2);
        TabModelle* m = w->tModelle;
        type(m->boxe_VersBeg_01, QStringLiteral("01.01.2027"));
        choose(m->Comb_ZW_01, "monatlich");
        QTest::mouseClick(m->Chec_BasisR_01, Qt::LeftButton);
        ASSERT_TRUE(m->Chec_BasisR_01->Value);
        type(m->boxe_IndBtr_01, QStringLiteral("250"));
    }

    // Every year's saving paid in next year, and extra payments in years 3 and 8, in the
    // payment plan's window.
    void enterExtraPayments()
    {
        modalAnswer = [](QDialog* d) {
            if (d->objectName() == u"Einzahlungen") {
                TabEinVerlauf* plan = Einzahlungen()->tEinzahlungen;
                plan->Aktualisieren();
                plan->controls.find<QPushButton>(u"Comm_VortNutz_01")->click();
                typeInto(plan->Rectangle1->rows[3].boxa_EBtg, QStringLiteral("5000"));
                typeInto(plan->Rectangle1->rows[8].boxa_EBtg, QStringLiteral("10000"));
                saveScreenshot(d, QStringLiteral("whole_Einzahlungen"));
            }
            return 0;
        };
        window()->tModelle->Comm_IndEinz_01->click();
        modalAnswer = nullptr;
        EXPECT_EQ(modalWindows, QStringList{"Einzahlungen"});
    }

    // The print command into the print folder; the plain copy is returned as text per page.
    QStringList print(const QString& variant)
    {
        const QString plain = tempDir.filePath(variant + ".pdf");
        Util::setPlainCopy(plain);
        PageRun::PdfDruck();
        Util::setPlainCopy({});
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('\n').toStdString();
        EXPECT_EQ(opened.size(), 1);
        const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
        QDir().mkpath(shots);
        QFile::remove(shots + "/whole_" + variant + ".pdf");
        QFile::copy(plain, shots + "/whole_" + variant + ".pdf");
        QStringList pages = runTool("pdftotext", {"-layout", plain, "-"}).split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // What every page of the couple's document must show alike.
    void checkDocument(const QStringList& pages)
    {
        const int numbered = Variablen.Seiten;
        ASSERT_EQ(pages.size(), Variablen.SeiteAnschreib + numbered);
        const QString all = pages.join(u'\f');
        for (const char* placeholder : {"$", "xx.xx.xxxx", "Versions-Nr.", "Version-Nr."})
            EXPECT_FALSE(all.contains(QString::fromUtf8(placeholder))) << placeholder;

        // "Seite n von m" runs 1..m, each once, in page order.
        QList<int> numbers;
        const QRegularExpression footer(QStringLiteral("Seite (\\d+) von (\\d+)"));
        for (const QString& page : pages) {
            auto m = footer.match(page);
            if (m.hasMatch()) {
                numbers << m.captured(1).toInt();
                EXPECT_EQ(m.captured(2).toInt(), numbered);
            }
        }
        QList<int> expected;
        // The retirement-income page keeps the plain version line.
        for (int n = 1; n <= numbered; ++n)
            if (n != Variablen.SeiteDAltEinkNr || Variablen.SeiteDAltEink == 0)
                expected << n;
        EXPECT_EQ(numbers, expected);

        EXPECT_TRUE(pages[0].contains("Thomas Brückner")) << "the letter names the client";
        EXPECT_TRUE(pages[0].contains("Lindenweg 12"));
        EXPECT_TRUE(pages[0].contains("93047 Regensburg"));
        EXPECT_TRUE(pages[0].contains("Sehr geehrter Herr Brückner,"));

        const QString data = page(pages, "Kunde");
        for (const char* shown : {"Herr Thomas Brückner, geb. am 14.03.1982", "Frau Sabine Brückner, geb. am 02.09.1984",
                                  "Regensburg", "Bayern", "verheiratet", "68.000,00", "42.000,00", "Basisrente Individuell"})
            EXPECT_TRUE(data.contains(QString::fromUtf8(shown))) << shown;

        // The taxable income as the income tab shows it, on the data page and on page 02.
        const QString zve = Util::FormWaehrC(window()->tEinkommen->boxa_zvstEK_01->value());
        ASSERT_NE(zve, "0,00");
        EXPECT_TRUE(data.contains(QRegularExpression("Zu versteuerndes Einkommen +" + QRegularExpression::escape(zve))))
            << s(zve);
        EXPECT_TRUE(page(pages, "Gesamtes jährl. Bruttoeinkommen")
                        .contains(QRegularExpression("Zu versteuerndes Einkommen +" + QRegularExpression::escape(zve))));

        // The model page: the typed contribution, and the sums the payment plan page totals.
        const QString model = page(pages, "Basisrente Individuell - Ihre Anlage zur Altersvorsorge!");
        EXPECT_TRUE(model.contains(QRegularExpression("monatlichen Beitragsaufwand in Höhe von +250,00")));
        const QString plan = page(pages, "Basisrente - Ihr gewählter Einzahlungsplan");
        const auto total = QRegularExpression("Gesamt +([-.,\\d]+) €(?: +([-.,\\d]+) €)? +([-.,\\d]+) € +([-.,\\d]+) € +([-.,\\d]+) €")
                               .match(plan);
        ASSERT_TRUE(total.hasMatch()) << s(plan);
        EXPECT_EQ(total.captured(1), "69.000,00") << "23 years of 12 x 250";
        EXPECT_TRUE(plan.contains(QRegularExpression("2034 +3.000,00 € +10.000,00 €"))) << "the typed extra payment";
        EXPECT_TRUE(model.contains(QRegularExpression("Gesamtanlage in Höhe von +" + QRegularExpression::escape(total.captured(4)))))
            << s(total.captured(4));
        if (!total.captured(2).isEmpty()) {
            EXPECT_TRUE(model.contains("Zuzahlungen in Höhe von gesamt " + total.captured(2) + " EUR")) << s(total.captured(2));
        }
        EXPECT_TRUE(model.contains("Aufwand in Höhe von " + total.captured(5) + " EUR!")) << s(total.captured(5));

        // The graphic page's subsidy rate is the plan's total quota: the saving over everything
        // paid in, the reinvested savings and extra payments included.
        const auto quota = QRegularExpression("Gesamt .* ([\\d.,]+%)").match(plan);
        ASSERT_TRUE(quota.hasMatch()) << s(plan);
        EXPECT_TRUE(page(pages, "Grafische Darstellung der Ergebnisse")
                        .contains(QRegularExpression(QRegularExpression::escape(quota.captured(1)) + " !")))
            << s(quota.captured(1));

        // The tariff page shows the typed contribution as the tariff's.
        EXPECT_TRUE(page(pages, "Individuelle Ergebnisübersicht")
                        .contains(QRegularExpression("Tarifbeitrag ,monatlich \\(23 Jahre Beitragszahlung\\) +250,00 EUR")));
    }

    // The one page that shows the text; a missing page is a failure.
    static QString page(const QStringList& pages, const char* text)
    {
        for (const QString& p : pages)
            if (p.contains(QString::fromUtf8(text)))
                return p;
        ADD_FAILURE() << "no page shows " << text;
        return {};
    }

    static std::string s(const QString& t) { return t.toStdString(); }
};

TEST_F(WholeDocument, BrenhallCoupleEndsWithTheFactsheet)
{
    enterCouple(QStringLiteral("Brenhall"));
    enterExtraPayments();
    choose(window()->tModelle->Comb_Tarif_01, "Brenhall Plan Basic");
    Variablen.Rewe_HighlBl_01 = 0;  // the print settings take the factsheet in
    // The Brenhall edition computes no tariff: its result display is shown as an offer with a
    // result leaves it.
    window()->tModelle->Tarifanzeige->show();
    const QStringList pages = print(QStringLiteral("brenhall"));
    checkDocument(pages);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.last().contains("Factsheet Brenhall"));
}

TEST_F(WholeDocument, KorbeliaCoupleEndsWithTheGraphicPage)
{
    enterCouple(QStringLiteral("Korbelia"));
    enterExtraPayments();
    window()->tModelle->Comm_TrfErg_01->click();
    EXPECT_GT(Variablen.KapWe1, 0) << "the tariff was computed";
    EXPECT_TRUE(window()->tModelle->Tarifanzeige->isVisibleTo(window()->tModelle));
    const QStringList pages = print(QStringLiteral("korbelia"));
    checkDocument(pages);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.last().contains("Grafische Darstellung der Ergebnisse"));
}

}  // namespace
