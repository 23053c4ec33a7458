#pragma once
// What the calculation reads from the input containers' popups, check boxes and
// fields, by control name. The main window installs a provider that reads the live
// controls; tests and benchmarks set plain values. Popups are read by their text.
#include <QString>
#include <functional>

struct FormChoices {
    // tPerson
    QString Comb_BerufsGr_01 = QStringLiteral("Arbeitnehmer");
    QString Comb_BerufsGG_01 = QStringLiteral("Arbeitnehmer");
    QString Comb_Veranl_01 = QStringLiteral("Grundtabelle");
    QString Comb_BLand_01 = QStringLiteral("Baden-Württemberg");

    // tSteuer (window Details_Gehalt)
    QString Comb_ArtKV_01 = QStringLiteral("gesetzlich");
    QString Comb_ArtKVG_01 = QStringLiteral("gesetzlich");
    QString Comb_ArtGRV_01 = QStringLiteral("Normalbeitrag");
    QString Comb_ArtGRVG_01 = QStringLiteral("Normalbeitrag");
    QString Comb_KiStpfl_01 = QStringLiteral("Nein");
    QString Comb_Sozpfl_01 = QStringLiteral("Ja");
    QString Comb_SozpflG_01 = QStringLiteral("Ja");
    bool Chec_PVKinder_01 = false;
    QString boxe_Werbkost_01;  // the field's text, read with Util::AusleseC

    // tEinkommen
    QString Comb_bestMBVers_01 = QStringLiteral("Teil des Lösungsmodells");

    // tModelle
    QString Comb_ZW_01 = QStringLiteral("monatlich");
    QString Comb_AltEink_01 = QStringLiteral("Ja");
    QString Comb_Tarif_01;
    QString Comb_WEAusw_01 = QStringLiteral("6,0%");
    QString Comb_BtrDyn_01;
    int Comb_erbrMRmZ_01 = 1;  // selected row index
    bool Chec_BasPot_01 = false;
    bool Chec_BasDyn_01 = false;
    bool Chec_BasisR_01 = false;
};

// Installed by the main window; without a provider the values set by setFormChoices serve.
void setFormChoicesProvider(std::function<FormChoices()> provider);
// Tests: fixed values, no provider.
void setFormChoices(const FormChoices& values);
// What the calculation reads; asks the provider afresh on each call unless a
// FormChoicesFesthalten holds one reading.
FormChoices formChoices();

// While one exists, formChoices() and OstDeutschland() answer from one reading of the
// form taken when the first was made, instead of asking the provider (the live controls)
// at each of the thousands of comparisons of a recalculation. The form does not change
// during a calculation. May be nested.
class FormChoicesFesthalten {
public:
    FormChoicesFesthalten();
    ~FormChoicesFesthalten();
    FormChoicesFesthalten(const FormChoicesFesthalten&) = delete;
    FormChoicesFesthalten& operator=(const FormChoicesFesthalten&) = delete;
};

// True for the eastern federal states, letter case ignored ("Berlin" counts as western,
// "Berlin (Ost)" as eastern).
bool OstDeutschland(const QString& bundesland);
// The same for the state currently chosen in Comb_BLand_01 (from the held reading, if any).
bool OstDeutschland();
