// What the adviser and the client read, in every window the program builds and in the help
// messages: no word spelt as it once was by mistake, and no blank missing or doubled inside
// a sentence.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include "controls/CheckboxControl.h"
#include "controls/NumberEntry.h"
#include "controls/TextControl.h"
#include "input/Angebote.h"
#include "input/Details_Gehalt.h"
#include "input/Druckeinstellungen.h"
#include "input/Einzahlungen.h"
#include "input/KV_Ermittlung.h"
#include "results/SchnellErgAltEink.h"
#include "results/SchnellErgBrief.h"
#include "results/SchnellErgDynamik.h"
#include "results/SchnellErgEinzPlan.h"
#include "results/SchnellErgEinzPlan1.h"
#include "results/SchnellErgGrafAkt.h"
#include "results/SchnellErgGrafik.h"
#include "results/SchnellErgIhreDaten.h"
#include "results/SchnellErgIndEB.h"
#include "results/SchnellErgIndividuell.h"
#include "results/SchnellErgPotential.h"
#include "results/SchnellErgSteuErg.h"
#include "results/SchnellErgebnisTarif.h"
#include "results/Steuerergebnis.h"
#include "results/Steuerergebnis1.h"
#include "state/Variablen.h"
#include "support/MainWindowTest.h"
#include "support/Typing.h"

namespace {

// Every text a widget of the program shows, with the widget's name.
QList<std::pair<QString, QString>> shownTexts()
{
    QList<std::pair<QString, QString>> texts;
    for (QWidget* w : QApplication::allWidgets()) {
        const QString name = w->objectName();
        if (w->isWindow())
            texts.append({name, w->windowTitle()});
        if (auto* l = qobject_cast<QLabel*>(w))
            texts.append({name, l->text()});
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts.append({name, b->text()});
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts.append({name, g->title()});
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts.append({name, c->itemText(i)});
        else if (auto* t = qobject_cast<TextControl*>(w))
            texts.append({name, t->Text});
        else if (auto* x = qobject_cast<CheckboxControl*>(w))
            texts.append({name, x->Text});
    }
    return texts;
}

// What is wrong with a text, or nothing.
QString faultOf(const QString& text)
{
    // Words we once showed misspelt.
    static const char* const misspelt[] = {
        "AlEinkG",          "Abeitnehmer",         "Bundesverfasungs", "berücksichtig,",  "vom Ihnen",
        "Versorgungwerk",   "auzugleichen",        "selbsändig",       "unwiderbringlich", "Altereinkünte",
        "Kranlenversicher", "Pflegversicherung",   "Keinen Vorteile",  "z. Riester",       "zu Investierende",
        "Tarifbeitrag ,",   "wählbar!!",           "das jahr",         "AltEinkG das",     "Das heißt, das ",
    };
    for (const char* word : misspelt)
        if (text.contains(QString::fromUtf8(word)))
            return QStringLiteral("misspelt: ") + QString::fromUtf8(word);
    // A sentence that runs into the next, a blank before a comma, two blanks between words.
    static const QRegularExpression blanks(
        QStringLiteral("[a-zäöüß][.!?][A-ZÄÖÜ][a-zäöü]| ,|[\\w.!?,]  +\\w"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = blanks.match(text);
    return m.hasMatch() ? QStringLiteral("blanks: '") + m.captured() + u'\'' : QString();
}

class ShownTexts : public MainWindowTest {};

TEST_F(ShownTexts, ReadCleanlyInEveryWindow)
{
    ASSERT_TRUE(startUp());
    // The input windows, the tax windows and every result page, filled as each provider's
    // client sees them.
    Details_Gehalt();
    Druckeinstellungen();
    KV_Ermittlung();
    Einzahlungen();
    Angebote();
    Steuerergebnis();
    Steuerergebnis1();
    for (const char* provider : {"Korbelia", "Brenhall"}) {
        Variablen.Produktgeber = QString::fromLatin1(provider);
        for (ResultPage* page : std::initializer_list<ResultPage*>{
                 SchnellErgBrief(), SchnellErgIhreDaten(), SchnellErgSteuErg(), SchnellErgAltEink(),
                 SchnellErgPotential(), SchnellErgDynamik(), SchnellErgIndividuell(), SchnellErgIndEB(),
                 SchnellErgEinzPlan(), SchnellErgEinzPlan1(), SchnellErgebnisTarif(), SchnellErgGrafik(),
                 SchnellErgGrafAkt()})
            page->UpdateNow();
        // The help texts and questions the adviser may call up.
        window()->Hilfe_Buerger();
        window()->Hilfe_Kinderlos();
        window()->Hilfe_SonstigeVorsAuf();
        Angebote()->Loeschbestaetigung(QStringLiteral("das markierte Angebot"));
        // A refusal of a whole-number field, with its example.
        messages->entries.clear();
        typeInto(window()->tPerson->boxe_Endalter_01, QStringLiteral("67,5"));
        EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage(0)});

        int read = 0;
        for (const auto& [name, text] : shownTexts()) {
            EXPECT_EQ(faultOf(text), QString()) << provider << " " << name.toStdString() << ": " << text.toStdString();
            ++read;
        }
        for (const QString& text : messages->texts()) {
            EXPECT_EQ(faultOf(text), QString()) << text.toStdString();
            // A message box breaks its lines at blanks: an abbreviation keeps a no-break space.
            EXPECT_FALSE(text.contains(QStringLiteral("z. B."))) << text.toStdString();
        }
        EXPECT_GT(read, 1000);
    }
}

}  // namespace
