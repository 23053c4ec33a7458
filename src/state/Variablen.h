#pragma once
// The one record of the client being worked on and of the running program.
// Every subsystem reads and writes these members directly by name; a test resets
// the whole record with one assignment (Variablen = VariablenState{}).
#include <QColor>
#include <QDate>
#include <QString>
#include <array>

struct VariablenState {
    // Rewe_: the value of each input as the calculation uses it.
    QDate Rewe_VersBeg_01, Rewe_Gebdat_01, Rewe_GebdatG_01;
    double Rewe_KVSatz_01 = 0, Rewe_KVSatzG_01 = 0;
    double Rewe_JBrutto_01 = 0, Rewe_Hinzu_01 = 0, Rewe_StbAV_01 = 0, Rewe_SVbAV_01 = 0, Rewe_KVZPro_01 = 0;
    double Rewe_KVPVBasis_01 = 0, Rewe_GRV_01 = 0, Rewe_BasisBtg_01 = 0, Rewe_VWerk_01 = 0;
    double Rewe_JBruttoG_01 = 0, Rewe_GRVG_01 = 0, Rewe_BasisBtgG_01 = 0, Rewe_VWerkG_01 = 0;
    double Rewe_SpSteuer_01 = 0, Rewe_KVZProG_01 = 0, Rewe_KVPVBtrG_01 = 0, Rewe_AGZUKVPV_01 = 0;
    double Rewe_RVLVKap_01 = 0, Rewe_RVOKap_01 = 0, Rewe_Riester_01 = 0, Rewe_HUR_01 = 0, Rewe_BtgAV_01 = 0;
    double Rewe_BtgBU_01 = 0, Rewe_SonsVors_01 = 0, Rewe_Kindfrei_01 = 0, Rewe_Werbkost_01 = 0;
    double Rewe_SonstEK_01 = 0, Rewe_Freib_01 = 0, Rewe_ZVE_01 = 0, Rewe_IndBtr_01 = 0, Rewe_IndEB_01 = 0;
    double Rewe_BtrDyn_01 = 0, Rewe_ZW_01 = 0, Rewe_WEAusw_01 = 0, Rewe_KVPVAG_01 = 0, Rewe_VAAktuell_01 = 0;
    qint32 Rewe_bestRRVers_01 = 0, Rewe_Deckblat_01 = 0, Rewe_Anschrei_01 = 0, Rewe_IhreDat_01 = 0;
    qint32 Rewe_Aktjahr_01 = 0, Rewe_DAltEink_01 = 0, Rewe_Modell_01 = 0, Rewe_IhreEinz_01 = 0;
    qint32 Rewe_ErgUeber_01 = 0, Rewe_ErgGrafik_01 = 0, Rewe_HighlBl_01 = 0, Rewe_Veranl_01 = 0;
    qint32 Rewe_Endalter_01 = 0;
    QString Rewe_StandBer_01;
    double Rewe_erbrMRmZ_01 = 0;  // annuity interest rate in percent (1.7, 3.2, 4.7)
    bool Rewe_BasisR_01 = false;  // model Individuell chosen

    // Vore_/vore_: each input's last accepted state.
    qint32 Vore_SozPfl_01 = 0, Vore_Sex_01 = 0, Vore_ArtKV_01 = 0, Vore_SozPflG_01 = 0, Vore_ArtKVG_01 = 0;
    qint32 Vore_BRueck_01 = 0, Vore_Deckblat_01 = 0, Vore_Anschrei_01 = 0, Vore_IhreDat_01 = 0;
    qint32 Vore_IhreEinz_01 = 0, Vore_ErgUeber_01 = 0;
    QString Vore_GRV_01, Vore_Vorname_01, Vore_Name_01, Vore_Gebdat_01, Vore_Famstand_01, Vore_BLand_01;
    QString Vore_Veranl_01, Vore_Endalter_01, Vore_BerufsGr_01, Vore_VWerk_01, Vore_VornamG_01;
    QString Vore_NameG_01, Vore_GebdatG_01, Vore_BerufsGG_01, Vore_GRVG_01, Vore_BasisBtgG_01;
    QString Vore_JBrutto_01, Vore_BasisBtg_01, Vore_JBruttoG_01, Vore_VWerkG_01, Vore_SPSteuer_01;
    QString Vore_ArtGRV_01, Vore_KVPVBtrG_01, Vore_ArtGRVG_01, Vore_Hinzu_01, Vore_VersBeg_01;
    QString Vore_KVSatz_01, Vore_KVSatzG_01, Vore_CoMod_01, Vore_IndBtr_01, Vore_IndEB_01, Vore_BtrDyn_01;
    QString Vore_ProdG_01, Vore_Tarif_01, Vore_ZW_01, Vore_WEAusw_01, Vore_erbrMRmZ_01, Vore_PauschWerb_01;
    bool Vore_PVKinder_01 = false;
    // Row numbers of popups (8 bits, as stored): a boolean would lose the child-allowance rows.
    qint8 Vore_KiStpfl_01 = 0, Vore_Kindfrei_01 = 0, Vore_StandBer_01 = 0;
    bool Vore_BasPot_01 = false, Vore_BasDyn_01 = false, Vore_BasisR_01 = false;
    double Vore_BasisRG_01 = 0;
    qint32 vore_CChefarzt_01 = 0, vore_CEinbett_01 = 0, vore_CHeilPrak_01 = 0, vore_CZahnvers_01 = 0;
    qint32 vore_CKiefer_01 = 0, vore_bestRRVers_01 = 0, vore_AktJahr_01 = 0, vore_DAltEink_01 = 0;
    qint32 vore_Modell_01 = 0, vore_ErgGrafik_01 = 0, vore_HighlBl_01 = 0;
    double vore_BChefarzt_01 = 0, vore_BEinbett_01 = 0, vore_BHeilPrak_01 = 0, vore_BZahnvers_01 = 0;
    double vore_BKiefer_01 = 0;
    QString vore_Strasse_01, vore_PLZ_01, vore_Ort_01, vore_AltEink_01, vore_KVZPro_01, vore_KVZProG_01;
    QString vore_KVPVBasis_01, vore_SonsVors_01, vore_werbkost_01, vore_SonstEK_01, vore_Freib_01;
    QString vore_ZVE_01;
    // The 50 year rows of the payment plan, indexed by row 1..50 (index 0 unused):
    // vore_Ebtg[27] is vore_Ebtg_27, the extra payment last entered in row 27.
    std::array<double, 51> vore_Ebtg{};
    std::array<qint32, 51> vore_VorNutz{};

    // Star_: the state of each input right after the client record was loaded.
    QString Star_Vorname_01, Star_Name_01, Star_Gebdat_01, Star_FamStand_01, Star_Strasse_01, Star_PLZ_01;
    QString Star_Ort_01, Star_BLand_01, Star_Veranl_01, Star_Endalter_01, Star_BerufsGr_01, Star_VornamG_01;
    QString Star_NameG_01, Star_GebdatG_01, Star_BerufsGG_01, Star_JBrutto_01, Star_GRV_01, Star_VWerk_01;
    QString Star_JBruttoG_01, Star_GRVG_01, Star_VWerkG_01, Star_SPSteuer_01, Star_ArtGRV_01, Star_KVSatz_01;
    QString Star_KVPVBasis_01, Star_ArtGRVG_01, Star_KVSatzG_01, Star_KVPVBtrG_01, Star_SonsVors_01;
    QString Star_SonstEK_01, Star_Werbkost_01, Star_Hinzu_01, Star_Freib_01, Star_ZVE_01, Star_VersBeg_01;
    QString Star_AltEink_01, Star_ZW_01, Star_CoMod_01, Star_IndBtr_01, Star_IndEB_01, Star_BtrDyn_01;
    QString Star_ProdG_01, Star_Tarif_01, Star_WEAusw_01, Star_erbrMRmZ_01;
    quint8 Star_Sex_01 = 0, Star_ArtKV_01 = 0;
    bool Star_PVKinder_01 = false, Star_BasisR_01 = false;
    qint8 Star_KiStpfl_01 = 0, Star_Kindfrei_01 = 0, Star_StandBer_01 = 0;
    bool Star_BasPot_01 = false, Star_BasDyn_01 = false;
    double Star_BasisRG_01 = 0;
    qint32 Star_SozPfl_01 = 0, Star_SozPflG_01 = 0, Star_ArtKVG_01 = 0, Star_BRueck_01 = 0;
    // The payment plan's extra payments as loaded, rows 1..50 (index 0 unused).
    std::array<double, 51> Star_EBtg{};

    // Flags and guards.
    qint32 Start = 0;   // 1 while code fills controls or recalculates: input handlers return at once
    qint32 HStart = 0;  // Start kept aside while a nested filling runs
    qint32 TVStart = 0;
    qint32 Baend = 0;   // set by the change detection when an input differs from its load snapshot
    bool EinkommenBerechnet = false, TarifBerechnet = false, MorvikBerechnet = false;
    bool LetztJahrBtg = false;
    qint32 LintavaKennzeichen = 0;  // 1 in suite mode
    bool KVMeldung1 = false;
    bool RedWPausch = false;
    qint32 TabPanelKennzeichen = 0;
    qint32 ResizedKennzeichen = 0;
    bool AnwendungsStartFehler = false;
    bool Steuervorteil = false;

    // Folders (paths; empty until the start-up sets them), edition.
    QString ZelvMorv, ZelvMorvData, ZelvMorvPrint, ZelvMorvTarif;
    QString PfadZurVBexe;
    QString path, userN;
    QString TarifBerechnungsEinDatei, TarifBerechnungsAusDatei;
    QString VSchriftart;
    QString Produktgeber;
    double VURVSatz1 = 0, VURVSatz2 = 0, VURVSatz3 = 0;
    qint32 DBVersion = 10;
    bool Netzwerk = false;

    // Offer being saved.
    QString AngID;
    QString Merker;
    qint32 Merker2 = 0;
    bool MStop = false;

    // Page run.
    qint32 Seiten = 0;
    qint32 SeiteAnschreib = 0, SeiteIhreDaten = 0, SeiteJahrAktuell = 0, SeiteDAltEink = 0, SeiteModell = 0;
    qint32 SeiteIhreEinz1 = 0, SeiteIhreEinz2 = 0, SeiteErgUeber = 0, SeiteErgGrafik = 0, SeiteHighlightbl = 0;
    qint32 SeiteDeckblNr = 0, SeiteAnschreibNr = 0, SeiteIhreDatenNr = 0, SeiteJahrAktuellNr = 0;
    qint32 SeiteDAltEinkNr = 0, SeiteModellNr = 0, SeiteIhreEinz1Nr = 0, SeiteIhreEinz2Nr = 0;
    qint32 SeiteErgUeberNr = 0, SeiteErgGrafikNr = 0, SeiteHighlightblNr = 0;
    QString HShilf;
    qint32 HSH = 0;
    qint32 KeZSchliessen1 = 0;
    double SumLfdB = 0, SumEB = 0, SumStVort = 0, SumGesInv = 0, SumNett = 0;
    QString Foerdertext;

    // Tariff results.
    double KapWe1 = 0, KapWe2 = 0, KapWe3 = 0, KapWe4 = 0;
    double Re1ZWe1 = 0, Re1ZWe2 = 0, Re1ZWe3 = 0, Re1ZWe4 = 0;
    double Re2ZWe1 = 0, Re2ZWe2 = 0, Re2ZWe3 = 0, Re2ZWe4 = 0;
    double Re3ZWe1 = 0, Re3ZWe2 = 0, Re3ZWe3 = 0, Re3ZWe4 = 0;
    double Garantiekapital = 0, Rentenfaktor = 0;
    std::array<std::array<QString, 5>, 5> Wert{};  // 5 x 5 cells, (row, column)
    double ErrKap = 0;
    double MinEB = 0;  // the tariff's minimum single premium, as Tarife::Tarifwerte read it last

    // Values one calculation leaves for another.
    double tempBasis = 0, tempBL = 0;
    double H_GRVBTG_AN = 0, H_GRVBTG_AG = 0, H_AVAN = 0, H_AVG1 = 0, H_KVBTG = 0, H_PVBTG = 0, H_Vorweg = 0;
    qint32 Alter = 0;
    qint32 TestBetrachtLZ = 0;

    // Other members.
    double Beitrag_PVPfl = 0;
    qint32 KVPVArt = 0;
    qint32 RZ = 0;
    qint32 AWert = 0;
    qint32 AktivLI = 0, AktivColumn = 0, AktivSortD = 0;
    qint32 WE = 0;  // value-development row 1..4 of the chosen growth rate

    // Row number (1..4) of a growth or interest rate in percent.
    static qint32 ZinsNr(double x);
};

extern VariablenState Variablen;

// The colour scheme, built from the client record.
struct RegState {
    QColor co1, co2, co3;
};
extern RegState Reg;
