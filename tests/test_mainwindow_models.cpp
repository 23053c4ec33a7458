// The models tab's view state: model states, payment-mode and tariff rows by provider,
// summary amounts, the offer test with its forced Individuell model, the Korbelia layout.
#include <QComboBox>
#include <QPushButton>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "input/TabModelle.h"
#include "mainwindow/Rules.h"
#include "plan/PlanResults.h"
#include "support/MainWindowTest.h"
#include "tax/Einkommensteuer.h"
#include "tax/ZelvEK.h"

using MainRules::ModelState;
using MainRules::Provider;

// Checks the models tab on two levels: the rule functions in MainRules on plain arguments, then
// the window's view pass on real widgets. The widget tests seed shared calculation results and
// settings, set ticks and list rows by hand, call AnsichtModelle() and read the widgets back. A
// list row can be picked only after a pass has filled the list, and a second pass is then needed
// for the pick to take effect. That is why many tests call AnsichtModelle() twice or more.
TEST(ModelsTabRules, PaymentModeRowsByProviderAndState)
{
    const QString nein = QStringLiteral("Nein");
    // Joining the rows into one text compares their order and number too, which matters because
    // other tests pick rows by index.
    const auto rows = [&](Provider p, ModelState s, const QString& co = QStringLiteral("Nein")) {
        return MainRules::paymentModeRows(p, s, co).join(u',');
    };
    EXPECT_EQ(rows(Provider::Brenhall, ModelState::None), "monatlich,halbjährlich,jährlich,Einmalbeitrag");
    EXPECT_EQ(rows(Provider::Korbelia, ModelState::None), "monatlich");
    EXPECT_EQ(rows(Provider::Others, ModelState::None), "monatlich,vierteljährlich,halbjährlich,jährlich,Einmalbeitrag");
    for (const ModelState s : {ModelState::Dynamik, ModelState::Potential}) {
        EXPECT_EQ(rows(Provider::Brenhall, s), "monatlich,halbjährlich,jährlich");
        EXPECT_EQ(rows(Provider::Korbelia, s), "monatlich");
        EXPECT_EQ(rows(Provider::Others, s), "monatlich,vierteljährlich,halbjährlich,jährlich");
    }
    EXPECT_EQ(rows(Provider::Brenhall, ModelState::IndividuellCombined, "Potential"), "monatlich,halbjährlich,jährlich");
    // The only case here in which Korbelia offers more than monthly payment.
    EXPECT_EQ(rows(Provider::Korbelia, ModelState::IndividuellCombined, "Potential"), "monatlich,vierteljährlich");
    EXPECT_EQ(rows(Provider::Others, ModelState::IndividuellCombined, "Dynamik"),
              "monatlich,vierteljährlich,halbjährlich,jährlich");
    EXPECT_EQ(rows(Provider::Brenhall, ModelState::IndividuellAlone), "monatlich,halbjährlich,jährlich,Einmalbeitrag");
    // The combination choice counts even when the state is IndividuellAlone: with "Potential" the
    // single premium drops out, while with "Nein" Brenhall keeps it one line above.
    EXPECT_EQ(rows(Provider::Others, ModelState::IndividuellAlone, "Potential"),
              "monatlich,vierteljährlich,halbjährlich,jährlich");
    EXPECT_EQ(rows(Provider::Korbelia, ModelState::IndividuellAlone), "monatlich");
}

// Arguments are the Potential, Dynamik and Individuell ticks, the combination choice and the
// Ja/Nein answer. Dynamik wins over Potential, and Potential wins over Individuell. Individuell
// counts as combined only if a combination is chosen and the answer is "Ja"; if either is missing,
// it stands alone.
TEST(ModelsTabRules, ModelStateOrder)
{
    const QString ja = QStringLiteral("Ja"), nein = QStringLiteral("Nein"), pot = QStringLiteral("Potential");
    EXPECT_EQ(MainRules::modelState(false, false, false, nein, ja), ModelState::None);
    EXPECT_EQ(MainRules::modelState(true, true, false, nein, ja), ModelState::Dynamik);
    EXPECT_EQ(MainRules::modelState(true, false, true, nein, ja), ModelState::Potential);
    EXPECT_EQ(MainRules::modelState(false, false, true, pot, ja), ModelState::IndividuellCombined);
    EXPECT_EQ(MainRules::modelState(false, false, true, pot, nein), ModelState::IndividuellAlone);
    EXPECT_EQ(MainRules::modelState(false, false, true, nein, ja), ModelState::IndividuellAlone);
    EXPECT_EQ(MainRules::providerGroup(QStringLiteral("QUENDRA")), Provider::Brenhall);
    EXPECT_EQ(MainRules::providerGroup(QStringLiteral("Makler")), Provider::Others);
}

// Seeds a computed state in which the models are offered, so each test changes only what it is
// about. The values live in shared variables, not in the window, and are written anew before each
// test.
class ModelsTab : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m = window()->tModelle;
        // An unusual colour, so that a caption drawn in it can only have taken it from Reg.co1.
        Reg.co1 = QColor(1, 2, 3);
        Variablen.Rewe_Gebdat_01 = QDate(1980, 6, 15);
        Variablen.Rewe_VersBeg_01 = QDate(2027, 1, 1);
        Variablen.Rewe_Endalter_01 = 67;
        // The dates above must be set before this call. They give 20 as the last index, so 21
        // years are counted, matching 2027 up to 2047, the year the client born in 1980 turns 67.
        lastYear = ZelvBASIS::BetrachtungsLZ() - 1;
        // The law brings a gain in the last year: the models are offered.
        ZelvBASIS::SpitzSteuerSatz = 0.42;
        ZelvBASIS::MorvikVerlauf(lastYear, ZelvBASIS::Col::BaseDeductionGain) = 1000;
        // Each model gets its own pair of sums, so the summary shows which one was used. The net
        // amount is sum minus subsidy: 7.000 for Potential, 15.000 for Dynamik, 23.000 for
        // Individuell.
        ZelvBASIS::BeitragsSumPot = 10000;
        ZelvBASIS::FoerderungPot = 3000;
        ZelvBASIS::BeitragsSumDyn = 20000;
        ZelvBASIS::FoerderungDyn = 5000;
        ZelvBASIS::BeitragsSumInd = 30000;
        ZelvBASIS::FoerderungInd = 7000;
        Variablen.MorvikBerechnet = true;
    }
    // Sets all three boxes at once, so no tick is left over from an earlier step. The tests call
    // AnsichtModelle() afterwards to bring the view in line.
    void tick(bool pot, bool dyn, bool ind)
    {
        m->Chec_BasPot_01->Value = pot;
        m->Chec_BasDyn_01->Value = dyn;
        m->Chec_BasisR_01->Value = ind;
    }
    QStringList rows(const QComboBox* list) const
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    // Order: total contribution, subsidy, net cost.
    QStringList summary() const
    {
        return {m->boxa_GBtrAufw_01->text(), m->boxa_StFoerd_01->text(), m->boxa_Nettaufw_01->text()};
    }
    TabModelle* m = nullptr;
    int lastYear = 0;
};

TEST_F(ModelsTab, BothPotentialAndDynamikTickedShowDynamik)
{
    tick(true, true, false);
    // The remembered values point to Potential alone, so Dynamik's figures below must come from
    // the ticks. The pass has to leave both the ticks and the remembered values as they were.
    Variablen.Vore_BasPot_01 = true;
    Variablen.Vore_BasDyn_01 = false;
    window()->AnsichtModelle();
    EXPECT_TRUE(m->Chec_BasPot_01->Value);
    EXPECT_TRUE(m->Chec_BasDyn_01->Value);
    EXPECT_TRUE(Variablen.Vore_BasPot_01);
    EXPECT_FALSE(Variablen.Vore_BasDyn_01);
    EXPECT_EQ(summary(), QStringList({"20.000,00", "5.000,00", "15.000,00"}));
    EXPECT_EQ(Variablen.Start, 0);
}

TEST_F(ModelsTab, SummaryByStateAndComputedFlag)
{
    tick(false, false, false);
    window()->AnsichtModelle();
    // No model but computed gives zeros; the uncomputed case at the end gives empty fields
    // instead.
    EXPECT_EQ(summary(), QStringList({"0,00", "0,00", "0,00"}));

    tick(true, false, false);
    window()->AnsichtModelle();
    EXPECT_EQ(summary(), QStringList({"10.000,00", "3.000,00", "7.000,00"}));
    // With a gain in the last year, the pass must not switch to Individuell by itself.
    EXPECT_FALSE(m->Chec_BasisR_01->Value);

    tick(false, false, true);
    m->Comb_CoMod_01->setCurrentIndex(0);
    window()->AnsichtModelle();
    EXPECT_EQ(summary(), QStringList({"30.000,00", "7.000,00", "23.000,00"}));
    EXPECT_TRUE(m->ModInd->isVisibleTo(m));

    // Not computed: empty fields, and the models stay offered whatever the gain.
    Variablen.MorvikBerechnet = false;
    ZelvBASIS::SpitzSteuerSatz = 0;
    window()->AnsichtModelle();
    EXPECT_EQ(summary(), QStringList({"", "", ""}));
    EXPECT_TRUE(m->Comb_AltEink_01->isEnabled());
}

TEST_F(ModelsTab, OthersSinglePremiumBecomesYearlyWithPotential)
{
    Variablen.Produktgeber = QStringLiteral("Makler");
    tick(false, false, false);
    window()->AnsichtModelle();
    // Row 4 is the single premium, the last of the five rows this provider group has without a
    // model.
    m->Comb_ZW_01->setCurrentIndex(4);
    ASSERT_EQ(m->Comb_ZW_01->currentText(), QStringLiteral("Einmalbeitrag"));
    tick(true, false, false);
    window()->AnsichtModelle();
    EXPECT_EQ(m->Comb_ZW_01->count(), 4);
    // Potential removes the single premium, so row 4 no longer exists and the choice moves to the
    // last remaining row, index 3.
    EXPECT_EQ(m->Comb_ZW_01->currentText(), QStringLiteral("jährlich"));
    EXPECT_FALSE(m->Comb_Tarif_01->isVisibleTo(m));
    EXPECT_FALSE(m->Comm_ErgGraf_01->isVisibleTo(m));
}

TEST_F(ModelsTab, BrenhallKeepsTheRowPosition)
{
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    tick(false, false, false);
    window()->AnsichtModelle();
    m->Comb_ZW_01->setCurrentIndex(1);
    // Half-yearly is row 1 in each of Brenhall's lists, with or without the single premium at the
    // end, so refilling the list must not move the choice.
    for (const auto& [pot, dyn, ind] : {std::tuple{true, false, false}, {false, true, false}, {false, false, true}}) {
        tick(pot, dyn, ind);
        window()->AnsichtModelle();
        EXPECT_EQ(m->Comb_ZW_01->currentIndex(), 1);
        EXPECT_EQ(m->Comb_ZW_01->currentText(), QStringLiteral("halbjährlich"));
    }
}

TEST_F(ModelsTab, QuendraTariffRows)
{
    Variablen.Produktgeber = QStringLiteral("QUENDRA");
    tick(false, false, false);
    window()->AnsichtModelle();
    // QUENDRA follows the Brenhall group, which has no quarterly row, so the single premium is row
    // 3 here and not row 4.
    m->Comb_ZW_01->setCurrentIndex(3);
    ASSERT_EQ(m->Comb_ZW_01->currentText(), QStringLiteral("Einmalbeitrag"));
    window()->AnsichtModelle();
    EXPECT_EQ(rows(m->Comb_Tarif_01), QStringList({"Brenhall Plan Basic", "Brenhall Plan Invest"}));
    m->Comb_Tarif_01->setCurrentIndex(1);
    // Dynamik takes away the single premium and with it the Invest tariff. The selected row 1
    // disappears, so the selection has to return to row 0.
    tick(false, true, false);
    window()->AnsichtModelle();
    EXPECT_EQ(rows(m->Comb_Tarif_01), QStringList({"Brenhall Plan Basic"}));
    EXPECT_EQ(m->Comb_Tarif_01->currentIndex(), 0);
}

TEST_F(ModelsTab, KorbeliaLayout)
{
    Variablen.Produktgeber = QStringLiteral("Korbelia");
    tick(true, false, false);
    window()->AnsichtModelle();
    EXPECT_FALSE(m->Comb_ZW_01->isEnabled());
    EXPECT_EQ(rows(m->Comb_ZW_01), QStringList({"monatlich"}));
    EXPECT_EQ(rows(m->Comb_Tarif_01), QStringList({"Korbelia flex plan basic"}));
    EXPECT_FALSE(m->Chec_BasDyn_01->isVisibleTo(m));
    EXPECT_EQ(m->Labv_erbrMRmZ_01->Text, QStringLiteral("inkl. Gewinn"));
    // Both positions are mapped to the tab, so they can be compared even if the boxes have
    // different parents.
    const int top = m->Chec_BasPot_01->mapTo(m, QPoint()).y();
    EXPECT_EQ(top, m->Chec_BasDyn_01->mapTo(m, QPoint()).y());
    window()->AnsichtModelle();  // repeating the moves changes nothing
    EXPECT_EQ(m->Chec_BasPot_01->mapTo(m, QPoint()).y(), top);

    tick(false, false, true);
    // Combining Individuell with row 1 brings the quarterly row, as paymentModeRows gives it for
    // IndividuellCombined.
    m->Comb_CoMod_01->setCurrentIndex(1);
    window()->AnsichtModelle();
    EXPECT_EQ(rows(m->Comb_ZW_01), QStringList({"monatlich", "vierteljährlich"}));
}

TEST_F(ModelsTab, NoGainForcesIndividuell)
{
    tick(true, false, false);
    // Guards the index used next: the gain must be cleared in the year SetUp filled, or the models
    // would stay offered.
    ASSERT_EQ(lastYear, 20);
    ZelvBASIS::MorvikVerlauf(lastYear, ZelvBASIS::Col::BaseDeductionGain) = 0;
    // Starts as true, so the false expected below proves that the pass reset it together with the
    // list and its remembered value.
    ZelvBASIS::Altein = true;
    window()->AnsichtModelle();
    EXPECT_FALSE(m->ModPotDyn->isEnabled());
    EXPECT_EQ(m->Comb_AltEink_01->currentText(), QStringLiteral("Nein"));
    EXPECT_EQ(Variablen.vore_AltEink_01, QStringLiteral("Nein"));
    EXPECT_FALSE(m->Comb_AltEink_01->isEnabled());
    EXPECT_FALSE(ZelvBASIS::Altein);
    EXPECT_FALSE(m->Chec_BasPot_01->Value);
    // The tick moves from Potential to Individuell, since Potential can no longer be chosen.
    EXPECT_TRUE(m->Chec_BasisR_01->Value);
    EXPECT_EQ(m->Chec_BasPot_01->Text, QStringLiteral("Basisrente POTENTIAL (nur mit Einrechnung AltEink wählbar!)"));
    EXPECT_EQ(m->Chec_BasPot_01->TextColor, QColor(192, 192, 192));
    // The summary still shows the Potential amounts of this run.
    EXPECT_EQ(summary(), QStringList({"10.000,00", "3.000,00", "7.000,00"}));
}

TEST_F(ModelsTab, SinglePremiumCaptionsWhenOffered)
{
    tick(false, false, false);
    window()->AnsichtModelle();
    m->Comb_ZW_01->setCurrentIndex(4);
    // The pass before still saw the old payment mode; this one reacts to the single premium by
    // changing the captions and swapping the model area for the single-premium field.
    window()->AnsichtModelle();
    EXPECT_TRUE(m->Chec_BasPot_01->Text.endsWith(QStringLiteral("wählbar!)")));
    EXPECT_TRUE(m->Chec_BasDyn_01->Text.endsWith(QStringLiteral("wählbar!)")));
    EXPECT_FALSE(m->ModPotDyn->isVisibleTo(m));
    EXPECT_TRUE(m->boxe_IndEB_01->isVisibleTo(m));

    // Going back to monthly must undo everything: plain caption, normal colour, and the model area
    // enabled again.
    m->Comb_ZW_01->setCurrentIndex(0);
    window()->AnsichtModelle();
    EXPECT_EQ(m->Chec_BasPot_01->Text, QStringLiteral("Basisrente POTENTIAL"));
    EXPECT_EQ(m->Chec_BasPot_01->TextColor, Reg.co1);
    EXPECT_TRUE(m->ModPotDyn->isEnabled());
}

TEST_F(ModelsTab, IndividuellCaption)
{
    tick(false, false, true);
    // No combination here: with "Potential" the list would lose its single premium, and row 4
    // below would not exist.
    m->Comb_CoMod_01->setCurrentIndex(0);
    window()->AnsichtModelle();
    m->Comb_ZW_01->setCurrentIndex(0);
    window()->AnsichtModelle();
    EXPECT_EQ(m->Labv_IndBtr_01->Text, QStringLiteral("Individueller monatlicher Beitrag"));
    m->Comb_ZW_01->setCurrentIndex(4);
    window()->AnsichtModelle();
    EXPECT_EQ(m->Labv_IndBtr_01->Text, QStringLiteral("Individueller Einmalbeitrag"));
    // The regular and the single contribution have separate fields, and only the one that fits the
    // payment mode is shown.
    EXPECT_FALSE(m->boxe_IndBtr_01->isVisibleTo(m));
    EXPECT_TRUE(m->boxe_IndEB_01->isVisibleTo(m));
}

TEST_F(ModelsTab, TariffResultsShownAndCleared)
{
    Variablen.Wert[2][1] = QStringLiteral("45.678,90");
    // Stored with a decimal point but shown with a comma, while the capital above is already in
    // display form and is also read back as the number 45678.9.
    Variablen.Wert[2][2] = QStringLiteral("123.45");
    window()->Tarifergebnisse_zeigen(2, 1);
    EXPECT_TRUE(m->Tarifanzeige->isVisibleTo(m));
    EXPECT_EQ(m->boxa_ErrbKap_01->text(), QStringLiteral("45.678,90"));
    EXPECT_EQ(m->boxa_errbMR_01->text(), QStringLiteral("123,45"));
    EXPECT_DOUBLE_EQ(Variablen.ErrKap, 45678.9);
    EXPECT_TRUE(m->Comm_ErgGraf_01->isVisibleTo(m));

    // A value other than zero, so the check at the end shows that clearing resets it along with
    // the displayed figures.
    Variablen.KapWe1 = 5;
    window()->Tarifergebnisse_löschen();
    EXPECT_FALSE(m->Tarifanzeige->isVisibleTo(m));
    EXPECT_EQ(m->boxa_ErrbKap_01->text(), QStringLiteral("0,00"));
    EXPECT_EQ(m->boxa_errbMR_01->text(), QStringLiteral("0,00"));
    EXPECT_EQ(Variablen.KapWe1, 0);
}
