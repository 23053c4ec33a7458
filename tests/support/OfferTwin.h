#pragma once
// An offer reached one way held against its twin, the same final inputs typed at once: the
// entries typed and left with the messages each gives, "Standarddaten" and "Angebot laden",
// and everything of the offer the adviser sees (the plan entries, the models tab's figures,
// the tariff result with what "Tarifergebnis" says, the year table, the page numbers and the
// PDF) to compare.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/TextControl.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "output/PdfDruck.h"
#include "platform/Database.h"
#include "plan/PlanResults.h"
#include "social/Tarife.h"
#include "support/MainWindowTest.h"
#include "support/OfferFiles.h"
#include "support/PdfWords.h"
#include "support/PlanEntries.h"
#include "support/Typing.h"

// One entry typed and left: the field, the text, and the messages it gives.
struct Step {
    PlanEntry field;
    const char* typed;
    QStringList messages;
};

class OfferTwinTest;

// One thing the adviser does, and what the program says to it.
struct Act {
    std::string what;
    std::function<void(OfferTwinTest&)> run;
    QStringList messages;
};

struct Shown {
    QStringList fields;
    std::vector<double> yearTable;
    QStringList pdf;
};

// Started as the edition `edition()` (today 17.12.2026, so the contract start of today is
// 14.01.2027).
class OfferTwinTest : public MainWindowTest {
public:
    // The act done; what it says is what it gives.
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

    // What the acts do.
    using MainWindowTest::details;
    using MainWindowTest::income;
    using MainWindowTest::inModal;
    using MainWindowTest::loadOffer;
    using MainWindowTest::models;
    using MainWindowTest::person;
    using MainWindowTest::saveOffer;
    using MainWindowTest::showTab;
    using MainWindowTest::window;
    using ZelvTest::messages;

protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        startEdition(edition());
    }
    virtual QString edition() const = 0;

public:
    // The entry typed into its field on its tab and left; its messages are those given.
    void play(const Step& s)
    {
        SCOPED_TRACE(s.typed);
        messages->entries.clear();
        showTab(s.field == PlanEntry::Start ? 2 : 0);
        type(planEntryField(window(), s.field), QString::fromUtf8(s.typed));
        EXPECT_EQ(messages->texts().join(u'|').toStdString(), s.messages.join(u'|').toStdString());
        expectWithinTheLimits();
        messages->entries.clear();
    }
    void play(const std::vector<Step>& steps)
    {
        for (const Step& s : steps)
            play(s);
    }

protected:
    // What the calculation holds is what the fields show, and the end age keeps to the
    // tariff's limits; no limit asks for more than the highest.
    void expectWithinTheLimits()
    {
        EXPECT_EQ(QString::number(Variablen.Rewe_Endalter_01), person()->boxe_Endalter_01->text());
        EXPECT_EQ(Variablen.Vore_Endalter_01, person()->boxe_Endalter_01->text());
        EXPECT_EQ(Variablen.Rewe_VersBeg_01.toString(QStringLiteral("dd.MM.yyyy")), models()->boxe_VersBeg_01->text());
        EXPECT_LE(Tarife::MindestEndalter, Tarife::HöchstEndalter);
        EXPECT_GE(Variablen.Rewe_Endalter_01, Tarife::MindestEndalter);
        EXPECT_LE(Variablen.Rewe_Endalter_01, Tarife::HöchstEndalter);
    }

public:
    // "Standarddaten", confirmed.
    void standardData()
    {
        showTab(0);
        messages->scriptAnswer(QStringLiteral("Laden"));
        person()->Comm_StandDat_01->click();
        messages->entries.clear();
    }

    // The program ended and started again on its data folder, as the same edition.
    void restartEdition() { restart(edition()); }

    // "Angebot laden" of the offer saved with `memo`; the messages the load gives.
    QStringList load(const QString& memo = QStringLiteral("Test"))
    {
        messages->entries.clear();
        EXPECT_TRUE(loadOffer(memo));
        const QStringList said = messages->texts();
        messages->entries.clear();
        expectWithinTheLimits();
        return said;
    }

protected:
    // The models tab, "Tarifergebnis", and "PDF-Druck": what each shows.
    Shown shown()
    {
        Shown s;
        showTab(2);
        TabModelle* m = models();
        const auto add = [&s](const QLineEdit* f) { s.fields << f->objectName() + u'=' + f->text(); };
        for (const QLineEdit* f : {static_cast<QLineEdit*>(person()->boxe_Gebdat_01),
                                   static_cast<QLineEdit*>(person()->boxe_Endalter_01),
                                   static_cast<QLineEdit*>(m->boxe_VersBeg_01)})
            add(f);
        for (const QLineEdit* f : {m->boxa_PotBtr_01, m->boxa_ErstBtr_01, m->boxa_LetzBtr_01, m->boxe_IndBtr_01,
                                   m->boxe_IndEB_01, m->boxa_GBtrAufw_01, m->boxa_StFoerd_01, m->boxa_Nettaufw_01})
            add(f);
        s.fields << QStringLiteral("Labv_IndBtr_01=") + m->Labv_IndBtr_01->Text;
        s.fields << QStringLiteral("Comb_BtrDyn_01=") + m->Comb_BtrDyn_01->currentText();
        // The choices, also those a layout hides: the calculation reads them all.
        s.fields << QStringLiteral("Modelle=%1%2%3")
                        .arg(m->Chec_BasPot_01->Value)
                        .arg(m->Chec_BasDyn_01->Value)
                        .arg(m->Chec_BasisR_01->Value);
        for (const QComboBox* list : {m->Comb_CoMod_01, m->Comb_ZW_01, m->Comb_Tarif_01})
            s.fields << list->objectName() + u'=' + list->currentText();
        s.fields << QStringLiteral("boxe_IndBtr_01 enabled=%1").arg(m->boxe_IndBtr_01->isEnabled());
        s.fields << QStringLiteral("Rewe_IndBtr_01=%1").arg(Variablen.Rewe_IndBtr_01);
        s.fields << QStringLiteral("Rewe_IndEB_01=%1").arg(Variablen.Rewe_IndEB_01);
        s.fields << QStringLiteral("Mindestbeitrag=%1").arg(Tarife::Mindestbeitrag);
        messages->entries.clear();
        m->Comm_TrfErg_01->click();
        s.fields << QStringLiteral("Tarifergebnis=") + messages->texts().join(u'|');
        messages->entries.clear();
        add(m->boxa_ErrbKap_01);
        add(m->boxa_errbMR_01);
        for (int row = 0; row < ZelvBASIS::YearTable::Rows; ++row)
            for (int column = 0; column < ZelvBASIS::YearTable::Columns; ++column)
                s.yearTable.push_back(ZelvBASIS::MorvikVerlauf(row, column));

        const QString plain = tempDir.filePath(QStringLiteral("plain.pdf"));
        QFile::remove(plain);
        Util::setPlainCopy(plain);
        m->Comm_DruPDF_01->click();
        Util::setPlainCopy({});
        s.fields << QStringLiteral("PDF-Druck=") + messages->texts().join(u'|');
        messages->entries.clear();
        s.pdf = pdfwords::layoutPages(plain);
        s.fields << QStringLiteral("Seiten=%1+%2").arg(Variablen.SeiteAnschreib).arg(Variablen.Seiten);
        for (const qint32 n : {Variablen.SeiteIhreDatenNr, Variablen.SeiteJahrAktuellNr, Variablen.SeiteDAltEinkNr,
                               Variablen.SeiteModellNr, Variablen.SeiteIhreEinz1Nr, Variablen.SeiteIhreEinz2Nr,
                               Variablen.SeiteErgUeberNr, Variablen.SeiteErgGrafikNr, Variablen.SeiteHighlightblNr})
            s.fields << QString::number(n);
        return s;
    }

    // A column of the offer saved last, as kd.db holds it.
    qint64 stored(const char* column)
    {
        platform::Database db;
        EXPECT_TRUE(db.open(kdPath(), platform::Database::OpenMode::Existing));
        return db.select(QStringLiteral("SELECT %1 FROM Kunden ORDER BY ROWID DESC LIMIT 1").arg(QString::fromUtf8(column)))
            ->value(0, 0)
            .toLongLong();
    }

    // The twin who types the final inputs at once: what it shows, with `figures` among it.
    Shown twinShowing(const std::vector<Act>& twin, const std::vector<const char*>& figures)
    {
        act(twin);
        const Shown s = shown();
        for (const char* figure : figures)
            EXPECT_TRUE(shows(s, QString::fromUtf8(figure))) << figure << "\n" << s.fields.join(u'\n').toStdString();
        return s;
    }

    static void expectSame(const Shown& reached, const Shown& typed)
    {
        EXPECT_EQ(reached.fields.join(u'\n').toStdString(), typed.fields.join(u'\n').toStdString());
        EXPECT_EQ(reached.yearTable, typed.yearTable);
        ASSERT_EQ(reached.pdf.size(), typed.pdf.size());
        for (qsizetype page = 0; page < reached.pdf.size(); ++page)
            EXPECT_EQ(reached.pdf[page].toStdString(), typed.pdf[page].toStdString()) << "page " << page + 1;
    }

    static bool shows(const Shown& s, const QString& text)
    {
        return s.fields.contains(text) || std::any_of(s.pdf.begin(), s.pdf.end(), [&](const QString& p) { return p.contains(text); });
    }
};

// The Brenhall edition's offers.
class BrenhallOfferTest : public OfferTwinTest {
protected:
    QString edition() const override { return QStringLiteral("Brenhall"); }
};
