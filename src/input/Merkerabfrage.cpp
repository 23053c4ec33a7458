/*
 * Asks for a memo before an offer is saved and passes the answer on through Variablen.
 * saveOfferAfterMemoPrompt() presets the answer fields, fills and runs the window, and then saves
 * or puts the old values back. Each button sets MStop, which marks a cancel, and Merker2, 1 for
 * adding and 2 for replacing, and closes through done(), which takes over the text.
 */
#include "input/Merkerabfrage.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "clientdb/Angebotsliste.h"
#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/WaitCursor.h"
#include "mainwindow/MainWindow.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/ModalRunner_gui.h"
#include "platform/ModuleState.h"
#include "state/Variablen.h"

namespace {
QPointer<class Merkerabfrage> instance;
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });

using Form::Kind;

// Characters the adviser may type into the memo.
constexpr int memoTypingLimit = 50;
const Form::Row formRows[] = {
    {.name = "PushButton1", .kind = Kind::Button, .left = 252, .top = 112, .width = 130, .height = 22, .text = "Angebot hinzufügen", .fontSize = 11, .tabOrder = 2},
    {.name = "PushButton2", .kind = Kind::Button, .left = 20, .top = 112, .width = 92, .height = 22, .text = "Abbruch", .fontSize = 11, .tabOrder = 3},
    {.name = "Merkereingabe", .kind = Kind::TextField, .left = 68, .top = 64, .width = 247, .height = 22, .maxLength = memoTypingLimit, .tabOrder = 4},
    {.name = "XStaticText2", .kind = Kind::StaticText, .left = 31, .top = 14, .width = 351, .height = 45, .text = "Zum besseren Wiederfinden des Angebotes können Sie hier einen persönlichen Text als Merker hinterlegen", .textColor = 0x000000},
    {.name = "PushButton3", .kind = Kind::Button, .left = 117, .top = 112, .width = 130, .height = 22, .text = "Angebot ersetzen", .fontSize = 11, .tabOrder = 8},
};

// The first ticked model names the memo's amount; tested in this order.
struct ModelTag {
    CheckboxControl* TabModelle::*box;
    NumberEditField* TabModelle::*amount;
    const char* tag;
};
// With both Chec_BasPot_01 and Chec_BasDyn_01 ticked, the first row wins and the proposal is given
// Pot_ and the text of boxa_PotBtr_01.
const ModelTag modelTags[] = {
    {&TabModelle::Chec_BasPot_01, &TabModelle::boxa_PotBtr_01, "Pot_"},
    {&TabModelle::Chec_BasDyn_01, &TabModelle::boxa_ErstBtr_01, "Dyn_"},
    {&TabModelle::Chec_BasisR_01, &TabModelle::boxe_IndBtr_01, "Ind_"},
};
}  // namespace

Merkerabfrage::Merkerabfrage(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Merkerabfrage"));
    setWindowTitle(QStringLiteral("    Angebotsmerker"));
    resize(402, 154);
    Form::build(this, formRows, controls);
    ZELV_BIND(XStaticText2);
    ZELV_BIND(Merkereingabe);
    ZELV_BIND(PushButton1);
    ZELV_BIND(PushButton2);
    ZELV_BIND(PushButton3);
    for (QPushButton* b : {PushButton1, PushButton2, PushButton3})
        b->setAutoDefault(false);  // Return in the memo field answers nothing
    connect(PushButton1, &QPushButton::clicked, this, &Merkerabfrage::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &Merkerabfrage::PushButton2_Action);
    connect(PushButton3, &QPushButton::clicked, this, &Merkerabfrage::PushButton3_Action);
}

// Called by saveOfferAfterMemoPrompt() before the window is shown and again at each activation. A
// proposal is made only when memoNeedsProposal() asks for one; with no model ticked, it is
// requested without a tag and amount.
void Merkerabfrage::Event_Activate()
{
    if (clientdb::memoNeedsProposal(Variablen.Merker)) {
        class MainWindow* mw = MainWindow();
        std::optional<clientdb::MemoModel> model;
        for (const ModelTag& m : modelTags)
            if ((mw->tModelle->*m.box)->Value) {
                model = clientdb::MemoModel{QString::fromLatin1(m.tag), (mw->tModelle->*m.amount)->text()};
                break;
            }
        Variablen.Merker = clientdb::memoProposal(mw->tPerson->boxe_Vorname_01->text(),
                                                  mw->tPerson->boxe_Name_01->text(), model, platform::Clock::today());
    }
    // The 50-character limit is for typing: a longer proposal goes in whole, and the
    // adviser may shorten it but not lengthen it.
    Merkereingabe->setMaxLength(std::max<int>(memoTypingLimit, int(Variablen.Merker.size())));
    Merkereingabe->setText(Variablen.Merker);
    // What the adviser types replaces the memo, and no key reaches a button.
    Merkereingabe->setFocus(Qt::OtherFocusReason);
    Merkereingabe->selectAllFromStart();
}

void Merkerabfrage::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void Merkerabfrage::PushButton1_Action()
{
    Variablen.Merker2 = 1;
    Variablen.MStop = false;
    done(Accepted);
}

void Merkerabfrage::PushButton3_Action()
{
    Variablen.Merker2 = 2;
    Variablen.MStop = false;
    done(Accepted);
}

// Merker2 is 1 here as it is after adding an offer, so MStop alone marks the cancel.
void Merkerabfrage::PushButton2_Action()
{
    Variablen.MStop = true;
    Variablen.Merker2 = 1;
    done(Rejected);
}

// Escape and a window close reach a QDialog as reject(), so they count as Abbruch.
// PushButton2_Action() must end in done(), not reject(), or the two would call each other without
// end.
void Merkerabfrage::reject() { PushButton2_Action(); }

void Merkerabfrage::done(int result)
{
    // The text is taken on every way out through here, a cancel included, which is why the caller
    // keeps the old memo.
    Variablen.Merker = Merkereingabe->text();
    Variablen.Merker2 = std::max(1, Variablen.Merker2);
    QDialog::done(result);
}

class Merkerabfrage* Merkerabfrage()
{
    if (!instance)
        instance = new class Merkerabfrage;
    return instance;
}

bool saveOfferAfterMemoPrompt()
{
    // A cancelled prompt leaves the memo and the kind of the next save as they were: the
    // proposal or a memo typed and then cancelled is stored by no later save.
    const QString memo = Variablen.Merker;
    const qint32 kind = Variablen.Merker2;
    // Presets for an unanswered prompt: done() raises Merker2 to at least 1, so a 0 after the run
    // means the window did not end through done().
    Variablen.MStop = false;
    Variablen.Merker2 = 0;
    class Merkerabfrage* prompt = Merkerabfrage();
    prompt->Event_Activate();
    platform::Modal::run(prompt);
    // The answers are in Variablen by now, so nothing more is read from the window; the QPointer
    // turns null and the accessor builds a new one.
    delete prompt;  // the next prompt starts afresh
    if (Variablen.MStop || Variablen.Merker2 <= 0) {
        Variablen.Merker = memo;
        Variablen.Merker2 = kind;
        return false;
    }
    bool stored = false;
    {
        // The inner block ends the guard's life before the message below appears.
        const WaitCursor wait;
        stored = MainWindow()->KundenDatenSichern();
    }
    // A failed save leaves the memo and Merker2 as the prompt set them; only a cancel puts the old
    // ones back.
    if (!stored)
        return false;
    platform::Messages::show(QStringLiteral("Das Angebot wurde gespeichert."));
    return true;
}
