/*
 * Fills the summary of the client's inputs in three steps. The read function gathers texts from
 * the person, tax and model tabs, amounts from Variablen and tax results from ZelvBASIS into one
 * struct. The fill function turns that struct into texts and visibilities keyed by label name, and
 * the page applies them before the base update. The tabs are touched in the read step alone, so a
 * fill can also be made from inputs set by hand. Label names and combo box wordings tie the steps
 * together as literal strings and have to match exactly.
 */
#include "results/SchnellErgIhreDaten.h"

#include <QComboBox>
#include <QLocale>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "input/Details_Gehalt.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/MainWindow.h"
#include "state/Util.h"
#include "tax/ZelvEK.h"

namespace {
using Form::Kind;
using namespace Form::Colour;

// Codes for the align field of a row: amounts use R, running text L and the page heading C.
constexpr int L = 0, C = 1, R = 2;

// A label of the page: the common case is size 10, black, left-aligned, on the window.
constexpr Form::Row lab(const char* name, int left, int top, int width, int height, const char* text = "",
                        int size = 10, int align = L, const char* parent = nullptr, bool bold = false,
                        QRgb colour = Black, bool hidden = false)
{
    // Members of Form::Row not named here keep their defaults, so a plain label needs only a name,
    // a box and a text.
    return {.name = name, .kind = Kind::StaticText, .left = left, .top = top, .width = width, .height = height,
            .text = text, .parent = parent, .fontSize = size, .bold = bold, .textColor = colour, .align = align,
            .hidden = hidden};
}
// An amount value, right-aligned, and its unit label.
constexpr Form::Row val(const char* name, int left, int top, int width, const char* parent = nullptr, int size = 10,
                        int height = 12)
{
    // The label reads 0,00 until a fill replaces it. The unit is a label of its own, so the
    // amount's right edge must not pass the unit's left edge: Laba_GRVBtg_01 starts at 320, is 90
    // wide and ends at 410, where its euro sign begins.
    return lab(name, left, top, width, height, "0,00", size, R, parent);
}
// The box is only 11 wide, enough for a single sign; the row for the top tax rate passes a percent
// sign in place of the euro.
constexpr Form::Row unit(const char* name, int left, int top, const char* parent = nullptr, int size = 10,
                         const char* text = "€")
{
    return lab(name, left, top, 11, 12, text, size, R, parent);
}
constexpr Form::Row rect(const char* name, int left, int top, int width, int height, QRgb fill = White,
                         bool disabled = false, const char* parent = nullptr)
{
    return {.name = name, .kind = Kind::Rect, .left = left, .top = top, .width = width, .height = height,
            .parent = parent, .background = fill, .disabled = disabled};
}

// Rectangles that hold other rows. Each stands in the table ahead of the rows that name it as
// parent. A child's position still counts from the page, not from its parent: Laba_BerufsGr_01 has
// left 308 inside Rect_Einphase2_01, which spans 20 to 426.
constexpr const char* Tab = "Rect_Einphase2_01";
constexpr const char* Spouse = "Rect_Partner_02";
constexpr const char* Detail = "VorsDetail";

// In design order; the frame adds the buttons, footer, date and logo.
// clang-format off
const Form::Row rows[] = {
    lab("Laba_Vorbeh_03", 26, 686, 504, 62, "", 9),
    rect("Rect_Kunde_01", 304, 183, 122, 27, Mint, true),
    lab("Laba_Kundekurz_01", 306, 183, 114, 26, "", 11, C, "Rect_Kunde_01", true, Green),
    lab("Laba_Endalter_01", 20, 393, 519, 14, "", 9),
    lab("Laba_VorbehR_0411", 26, 636, 504, 12, "Zur optimalen Nutzung der Fördermöglichkeiten der Basisrente (Morvikrente) haben Sie sich für die", 9),
    lab("Labv_mtlSparR_021", 20, 99, 65, 12, "Kunde", 12, L, nullptr, true),
    lab("Laba_ArtPartner_01", 20, 115, 65, 17, "Ehegattin", 12, L, nullptr, true),
    lab("Laba_Kunde_01", 105, 95, 435, 19, "", 11),
    lab("Laba_Partner_01", 105, 114, 435, 19, "", 11),
    lab("Labv_mtlSparR_021211", 20, 179, 73, 16, "Veranlagung", 11),
    lab("Laba_Veranl_01", 105, 179, 146, 16, "", 11),
    lab("Laba_FamStand_01", 105, 158, 151, 16, "", 11),
    lab("Labv_mtlSparR_0212111", 20, 158, 73, 16, "Familienstand", 11),
    lab("Laba_BLand_01", 363, 139, 185, 16, "", 11),
    lab("Labv_mtlSparR_02121111", 275, 139, 73, 16, "Bundesland", 11),
    lab("Laba_Ort_01", 105, 139, 179, 16, "", 11),
    lab("Labv_mtlSparR_02121112", 20, 139, 80, 16, "Wohnort", 11),
    rect("Rect_Einphase2_01", 20, 210, 406, 176),
    lab("Labv_mtlSparR_02", 30, 214, 249, 12, "Berufsgruppe", 10, L, Tab),
    lab("Laba_BerufsGr_01", 308, 214, 111, 22, "", 10, R, Tab),
    lab("Labv_EBSpar_02", 30, 239, 249, 12, "Sozialversicherungspflicht", 10, L, Tab),
    lab("Labv_Dauer_02", 30, 254, 249, 12, "Art der Rentenversicherung", 10, L, Tab),
    lab("Laba_ArtGRV_01", 316, 254, 103, 12, "", 10, R, Tab),
    lab("Labv_WEbrutto_02", 30, 269, 249, 12, "Krankenversicherung", 10, L, Tab),
    lab("Labv_dJASt_01", 32, 300, 249, 12, "Jahreseinkommen", 10, L, Tab),
    lab("Labv_JWEnet_02", 32, 317, 160, 17, "vorhandene Beitragsleistung", 11, L, Tab),
    val("Laba_GRVBtg_01", 320, 337, 90, Tab),
    lab("Labv_VermEA_02", 32, 337, 249, 12, " - Gesetzliche Rentenversicherung", 10, L, Tab),
    val("Laba_BasisBtg_01", 320, 352, 90, Tab),
    lab("Labv_GesSpa_02", 32, 352, 249, 12, " - Beiträge Basisrente", 10, L, Tab),
    val("laba_VWBtg_01", 320, 367, 90, Tab, 10, 14),
    lab("Labv_AbgSt_02", 32, 367, 249, 12, " - Beiträge Versorgungswerk", 10, L, Tab),
    lab("Laba_SozPfl_01", 339, 239, 80, 12, "", 10, R, Tab),
    lab("Laba_ArtKV_01", 267, 269, 152, 12, "", 10, R, Tab),
    unit("boxa_SpaRatFL_02111", 410, 337, Tab),
    unit("boxa_SpaRatFL_021111", 410, 352, Tab),
    unit("boxa_SpaRatFL_021112", 410, 367, Tab),
    unit("boxa_SpaRatFL_02111231", 410, 300, Tab),
    val("Laba_JBrutto_01", 318, 300, 90, Tab),
    val("Laba_AGzu_01", 318, 285, 90, Tab),
    lab("Labv_JzvErtr_0221", 32, 285, 249, 12, "Arbeitgeberzuschuss Kranken-/Pflegevers.", 10, L, Tab),
    unit("boxa_SpaRatFL_0211123251", 410, 285, Tab),
    rect("Rectangle1", 304, 210, 1, 176, White, false, Tab),
    lab("Labv_GewMod_01", 26, 615, 184, 19, "Ihr gewähltes Modell", 12, L, nullptr, true),
    lab("Laba_Steuervorteil_01", 20, 411, 519, 28, "Der Steuervorteil aus Absetzbarkeit vorhandener Beitragsleistung zur gesetzlichen Rentenversicherung bzw. vergleichbarer Versorgungswerke wurde eingerechnet.", 9),
    lab("Labv_mtlSparR_021221", 20, 443, 184, 19, "Weitere steuerliche Angaben", 12, L, nullptr, true),
    lab("Labv_mtlSparR_0213", 26, 544, 143, 12, "Sonstige Einkünfte"),
    lab("Labv_EBSpar_021", 275, 574, 151, 12, "Sonstige Vorsorgeaufwendungen", 9),
    lab("Labv_Dauer_021", 26, 559, 143, 12, "Hinzurechnungsbetrag"),
    lab("Labv_JzvErtr_021", 26, 594, 164, 12, "Zu versteuerndes Einkommen", 10, L, nullptr, true),
    lab("Labv_WEbrutto_021", 26, 574, 143, 12, "Abzugsbetrag (Freibetrag)"),
    val("Laba_SonstEK_01", 159, 544, 80),
    unit("boxa_SpaRatFL_02111232", 242, 544),
    val("Laba_VorsAufw_01", 447, 574, 80),
    unit("boxa_SpaRatFL_021112321", 529, 574),
    val("Laba_Hinzu_01", 148, 559, 90),
    unit("boxa_SpaRatFL_021112322", 242, 559),
    unit("boxa_SpaRatFL_021112323", 242, 574),
    unit("boxa_SpaRatFL_0211123231", 242, 594),
    val("laba_ZVE_01", 172, 594, 66),  // clear of its bold caption, also when drawn smaller
    lab("Labv_mtlSparR_02131", 26, 484, 115, 12, "Kinderfreibeträge"),
    lab("Labv_mtlSparR_021311", 275, 160, 79, 12, "Kirchensteuer", 11),
    lab("Labv_mtlSparR_0213111", 275, 594, 115, 12, "Spitzensteuersatz", 10, L, nullptr, true),
    unit("boxa_SpaRatFL_021112324", 531, 594, nullptr, 10, "%"),
    val("Laba_SpStSatz_01", 437, 594, 90),
    val("Laba_Kindfrei_01", 179, 484, 60),
    lab("Laba_Kist_01", 363, 160, 92, 12, "", 11),
    lab("Laba_SpStSAnh_01", 374, 595, 98, 12, "", 9),
    rect("Rect_Partner_01", 428, 183, 126, 27, Mint, true),
    lab("Laba_Partnerkurz_01", 433, 183, 115, 26, "", 11, C, "Rect_Partner_01", true, Green),
    val("Laba_Freib_01", 159, 574, 80),
    lab("Labv_AnzANUnt_021131", 20, 68, 539, 19, "Basisrente (Morvikrente) - Ihre Daten", 16, C, nullptr, true, Green, true),
    lab("Laba_VorbehR_05", 145, 646, 328, 12, "", 9),
    lab("Laba_Vorbeh_05", 26, 667, 504, 12, "", 9),
    unit("boxa_SpaRatFL_0211123211", 242, 529),
    val("Laba_werbkost_01", 159, 529, 80),
    lab("Labv_Werbkost_01", 27, 529, 177, 12, "Absetzbare Werbungskosten"),
    unit("boxa_SpaRatFL_021112211", 242, 513),
    val("Laba_KVBtgG_01", 163, 499, 76),
    unit("boxa_SpaRatFL_0211123", 242, 500),
    lab("Labv_JzvErtr_02", 26, 499, 188, 12, "Jahresbeitrag private KV/PV gesamt"),
    lab("Labv_JzvErtr_022", 26, 514, 178, 12, "Basisbeitrag private KV/PV"),
    rect("Rect_Partner_02", 428, 210, 126, 176),
    unit("boxa_SpaRatFL_0211122111", 537, 300, Spouse),
    lab("laba_ArtGRVG_01", 456, 254, 90, 12, "", 10, R, Spouse),
    lab("Laba_ArtKVG_01", 428, 269, 118, 12, "", 10, R, Spouse),
    lab("Laba_SozPflG_01", 508, 239, 38, 12, "", 10, R, Spouse),
    val("Laba_VWBtgG_01", 458, 367, 76, Spouse),
    val("Laba_BasisBtgG_01", 458, 352, 76, Spouse),
    lab("Laba_BerufsgG_01", 456, 214, 90, 22, "", 10, R, Spouse),
    unit("boxa_SpaRatFL_0211122", 537, 337, Spouse),
    unit("boxa_SpaRatFL_0211111", 537, 352, Spouse),
    unit("boxa_SpaRatFL_0211121", 537, 367, Spouse),
    val("Laba_JBruttoG_01", 444, 300, 90, Spouse),
    val("Laba_GRVBtgG_01", 458, 337, 76, Spouse),
    val("Laba_KVBtgG_0111", 458, 285, 76, Spouse),
    unit("boxa_SpaRatFL_02111221121", 537, 285, Spouse),
    unit("boxa_SpaRatFL_0211123252", 528, 467),
    val("Laba_bAVBtgSV_01", 467, 467, 60),
    unit("boxa_SpaRatFL_021112326", 240, 467),
    val("Laba_bAVBtgSt_01", 149, 467, 90),
    lab("Labv_JzvErtr_0222", 276, 467, 211, 12, "betriebl. Altersversorgung (soz.vers.-rechtlich)"),
    lab("Labv_JzvErtr_0223", 26, 466, 166, 12, "betriebl. Altersvers. (steuerrechtl.)"),
    rect("VorsDetail", 275, 487, 250, 85),
    lab("Labv_mtlSparR_021312", 285, 529, 178, 12, "- Beiträge für Haftpfl., Unfall-, Risikovers.", 9, L, Detail),
    lab("Labv_Werbkost_011", 285, 516, 177, 12, "- Zusätzliche Altersvorsorge (z. B. Riester)", 9, L, Detail),
    unit("boxa_SpaRatFL_0211123214", 509, 529, Detail, 9),
    val("Laba_HUR_01", 457, 529, 52, Detail, 9),
    unit("boxa_SpaRatFL_0211123215", 509, 516, Detail, 9),
    val("Laba_Riester_01", 457, 516, 52, Detail, 9),
    lab("Labv_JzvErtr_0224", 285, 503, 178, 12, "- Beiträge Rentenvers. ohne Kap.wahlrecht", 9, L, Detail),
    lab("Labv_JzvErtr_0225", 285, 490, 188, 12, "- Beiträge für RV/KV vor 2005 mit Kap.-wahl.", 9, L, Detail),
    unit("boxa_SpaRatFL_0211123216", 509, 503, Detail, 9),
    val("Laba_RVOKap_01", 457, 503, 52, Detail, 9),
    unit("boxa_SpaRatFL_02111232161", 509, 490, Detail, 9),
    val("Laba_RVLVKap_01", 457, 490, 52, Detail, 9),
    val("Laba_BtgAV_01", 457, 543, 52, Detail, 9),
    unit("boxa_SpaRatFL_0211123213", 509, 543, Detail, 9),
    val("Laba_BtgBU_01", 457, 557, 52, Detail, 9),
    unit("boxa_SpaRatFL_0211123212", 509, 557, Detail, 9),
    lab("Labv_Dauer_0211", 285, 543, 178, 12, "- Beiträge für freiwillige Arbeitslosenvers.", 9, L, Detail),
    lab("Labv_WEbrutto_0211", 285, 557, 178, 12, "- Beiträge für selbständige EU/BU-Vers.", 9, L, Detail),
    val("Laba_KVBtg_01", 159, 513, 80),
    lab("Laba_Modell_01", 26, 646, 121, 12, "Basisrente Potential", 10, L, nullptr, true, Green),
    rect("Rectangle2", 24, 592, 528, 1),
    rect("Rectangle3", 24, 609, 528, 1),
};
// clang-format on

// Labels whose text wraps start at their top.
constexpr const char* multiLine[] = {"Laba_Vorbeh_03",  "Laba_Endalter_01", "Laba_VorbehR_0411", "Laba_Steuervorteil_01",
                                     "Laba_VorbehR_05", "Laba_Vorbeh_05",   "Laba_BerufsGr_01",  "Laba_BerufsgG_01"};

QString amount(double x) { return Util::FormWaehrC(x); }

// Compares the exact wording of the combo box. Any other text, an empty one included, takes the
// branch for a woman, which also makes the spouse a man.
bool isMann(const QString& sex) { return sex == u"Mann"; }

// "Herr Max Muster, geb. am 01.01.1975"; names left out when empty.
QString personLine(const QString& title, const QString& vorname, const QString& name, const QString& gebdat)
{
    // Each name brings its own leading space, so leaving one out leaves no double space. The birth
    // date part is added in every case.
    QString s = title;
    if (!vorname.isEmpty())
        s += u' ' + vorname;
    if (!name.isEmpty())
        s += u' ' + name;
    return s + QStringLiteral(", geb. am ") + gebdat;
}

// Head of a column: the title and the surname, the same on screen and on paper; a long
// double name breaks after a hyphen where its box needs it.
QString shortName(const QString& title, const QString& name)
{
    // With an empty surname the title stands alone, without a trailing space.
    return name.isEmpty() ? title : title + u' ' + name;
}

QString healthInsurance(const QString& art, double surcharge)
{
    // Only the exact text "gesetzlich" gets the surcharge added; any other type of insurance is
    // shown as it was chosen. A surcharge of 1.1 gives "gesetzlich (Zuschl. 1,1%)".
    if (art != u"gesetzlich")
        return art;
    return QStringLiteral("gesetzlich (Zuschl. ") + numberText(Util::Runden(surcharge, 2)) + QStringLiteral("%)");
}
}  // namespace

QString numberText(double x)
{
    QLocale german(QLocale::German, QLocale::Germany);
    // German grouping would write 1234.5 as 1.234,5; with the option set it reads 1234,5.
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    // The shortest precision asks for the fewest digits that still give back the same double, so
    // whole numbers such as an age of 67 carry no decimals.
    return german.toString(x, 'g', QLocale::FloatingPointShortest);
}

// Works from the struct alone and changes no widget; the result takes effect only when the caller
// applies it. Labels without an entry in the fill are those whose state does not matter or is
// meant to stay as it is.
PageFill fillSchnellErgIhreDaten(const SchnellErgIhreDatenInputs& in)
{
    PageFill f;
    // The name must be spelled as in the row table, capitals included: laba_VWBtg_01, laba_ZVE_01
    // and laba_ArtGRVG_01 begin with a small letter, unlike their neighbours.
    const auto set = [&f](const char* name, const QString& text) { f.setText(QString::fromLatin1(name), text); };
    const auto show = [&f](const char* name, bool visible) { f.setVisible(QString::fromLatin1(name), visible); };
    const bool mann = isMann(in.sex);
    // Besides showing the spouse's column, this changes the client's own Laba_KVBtg_01: with a
    // base contribution of 2000 and a subsidy of 500, an unmarried client sees 2500 and a married
    // one 2000.
    const bool married = in.famStand == u"verheiratet";

    set("Laba_Kunde_01", personLine(mann ? QStringLiteral("Herr") : QStringLiteral("Frau"), in.vorname, in.name,
                                     in.gebdat));
    set("Laba_Veranl_01", in.veranl);
    set("Laba_FamStand_01", in.famStand);
    set("Laba_Ort_01", in.ort);
    set("Laba_BLand_01", in.bLand);
    set("Laba_Kundekurz_01", shortName(mann ? QStringLiteral(" Herr") : QStringLiteral(" Frau"), in.name));
    set("Laba_BerufsGr_01", in.berufsGr);
    set("Laba_SozPfl_01", in.sozpfl);
    set("Laba_ArtGRV_01", in.artGRV);
    set("Laba_ArtKV_01", healthInsurance(in.artKV, in.kvzPro));
    // A married client's subsidy is not part of the base contribution shown.
    set("Laba_KVBtg_01", amount(married ? in.kvpvBasis : in.kvpvBasis + in.agzuKVPV));
    set("Laba_KVBtgG_01", amount(in.kvpvBtrG));
    set("Laba_JBrutto_01", amount(in.jBrutto));
    set("Laba_GRVBtg_01", amount(in.grv));
    set("Laba_BasisBtg_01", amount(in.basisBtg));
    set("laba_VWBtg_01", amount(in.vWerk));

    // Visibility is written for both outcomes, so a page filled for a married client loses the
    // column again when the marital status changes. The spouse's amounts have no entry of their
    // own here; they are rows with Rect_Partner_02 as parent.
    for (const char* name : {"Laba_ArtPartner_01", "Laba_Partner_01", "Rect_Partner_01", "Rect_Partner_02"})
        show(name, married);
    // The spouse's texts are written only while the column is shown. A spouse who is "nicht
    // berufstätig" gets the plain insurance type, without the surcharge that healthInsurance would
    // add.
    if (married) {
        // The spouse's sex is not an input; the title is taken as the opposite of the client's.
        const QString title = mann ? QStringLiteral("Frau") : QStringLiteral("Herr");
        // The caption follows the spouse's salutation beside it.
        set("Laba_ArtPartner_01", mann ? QStringLiteral("Ehegattin") : QStringLiteral("Ehegatte"));
        set("Laba_Partner_01", personLine(title, in.vornameG, in.nameG, in.gebdatG));
        set("Laba_Partnerkurz_01", shortName(title, in.nameG));
        set("Laba_BerufsgG_01", in.berufsGG);
        set("Laba_SozPflG_01", in.sozpflG);
        set("laba_ArtGRVG_01", in.artGRVG);
        set("Laba_ArtKVG_01", in.berufsGG == u"nicht berufstätig" ? in.artKVG : healthInsurance(in.artKVG, in.kvzProG));
        set("Laba_JBruttoG_01", amount(in.jBruttoG));
        set("Laba_GRVBtgG_01", amount(in.grvG));
        set("Laba_BasisBtgG_01", amount(in.basisBtgG));
        set("Laba_VWBtgG_01", amount(in.vWerkG));
    }

    // The sum serves only to decide whether the detail block appears; it is not displayed. With
    // 600 in riester and zeros elsewhere the block is shown.
    const double others = in.rvlvKap + in.rvoKap + in.riester + in.hur + in.btgAV + in.btgBU;
    show("VorsDetail", others != 0);
    // All six amounts are written together, zeros included, so no value from an earlier fill stays
    // beside a new one.
    if (others != 0) {
        set("Laba_RVLVKap_01", amount(in.rvlvKap));
        set("Laba_RVOKap_01", amount(in.rvoKap));
        set("Laba_Riester_01", amount(in.riester));
        set("Laba_HUR_01", amount(in.hur));
        set("Laba_BtgAV_01", amount(in.btgAV));
        set("Laba_BtgBU_01", amount(in.btgBU));
    }

    set("Laba_Endalter_01", QStringLiteral("Das angegebene voraussichtliche Endalter beträgt ") +
                                numberText(in.endalter) + QStringLiteral(" Jahre."));
    // The row carries a fixed text from the table, but every fill hides it.
    show("Laba_Steuervorteil_01", false);
    set("Laba_werbkost_01", amount(in.werbkost));
    set("Laba_SonstEK_01", amount(in.sonstEK));
    set("Laba_VorsAufw_01", amount(in.sonsVors));
    set("Laba_Hinzu_01", amount(in.hinzu));
    set("Laba_Freib_01", amount(in.freib));
    set("laba_ZVE_01", amount(double(in.zve)));
    set("Laba_Kindfrei_01", amount(in.kindfrei));
    set("Laba_Kist_01", in.kiStpfl);
    set("Laba_SpStSatz_01", amount(in.spSteuer * 100));
    set("Laba_bAVBtgSt_01", amount(in.stbAV));
    set("Laba_bAVBtgSV_01", amount(in.svbAV));
    set("Laba_SpStSAnh_01", in.kiStpfl == u"Ja" ? QStringLiteral("(inkl. Soli und KiSt)") : QStringLiteral("(inkl. Soli)"));

    // The last ticked model names it; with none the label keeps its text.
    if (in.basisR)
        set("Laba_Modell_01", QStringLiteral("Basisrente Individuell"));
    else if (in.basDyn)
        set("Laba_Modell_01", QStringLiteral("Basisrente Dynamik"));
    else if (in.basPot)
        set("Laba_Modell_01", QStringLiteral("Basisrente Potential"));
    set("Laba_VorbehR_05", in.indEB > 0 ? QStringLiteral("gegen Einmalbeitrag entschieden.")
                                        : QStringLiteral("mit ") + in.zahlweise + QStringLiteral("er Zahlungsweise entschieden."));
    set("Laba_Vorbeh_05", QStringLiteral("Die Betrachtung erfolgt ") +
                              (in.altein ? QStringLiteral("inklusive") : QStringLiteral("ohne")) +
                              QStringLiteral(" Berücksichtigung der steuerlichen Vorteile aus dem Alterseinkünftegesetz."));
    set("Laba_AGzu_01", amount(in.agzuKVPV));
    set("Laba_Vorbeh_03",
        QStringLiteral("Die dargestellten Ergebnisse sind unverbindlich und können sich trotz sorgfältiger Ermittlung "
                       "von den konkreten Ergebnissen im Einzelfall unterscheiden. Für die Richtigkeit der "
                       "Berechnungsergebnisse wird weder eine Haftung noch eine Garantie übernommen. Diese "
                       "Aufwandsrechnung kann eine fundierte Beratung nicht ersetzen. Den Berechnungen liegen die "
                       "steuerlichen und sozialversicherungsrechtlichen Rahmenbedingungen mit ") +
            in.standBer + QStringLiteral(" zugrunde"));
    set("Version", pageFooter(1, in.seiten, in.version));
    // The caller gets texts and visibilities together and can apply them in one go.
    return f;
}

// Takes a snapshot of the inputs for one fill. Nothing is calculated or checked here, so Variablen
// and the tax results must already match what the tabs show.
SchnellErgIhreDatenInputs readSchnellErgIhreDatenInputs()
{
    // The tab pointers are used directly below, so the person, tax and model tabs must exist
    // before the summary is read.
    const TabPerson* p = MainWindow()->tPerson;
    const TabSteuer* s = Details_Gehalt()->tSteuer;
    const TabModelle* m = MainWindow()->tModelle;
    // A const reference: the shared state is read in place and cannot be changed through it.
    const VariablenState& v = Variablen;
    SchnellErgIhreDatenInputs in;
    // The fill compares several of these combo box texts literally: "Mann", "verheiratet",
    // "gesetzlich", "nicht berufstätig" and "Ja". Rewording an entry in a tab without changing the
    // fill would silently select the other branch.
    in.sex = p->Comb_Sex_01->currentText();
    in.vorname = p->boxe_Vorname_01->text();
    in.name = p->boxe_Name_01->text();
    in.gebdat = p->boxe_Gebdat_01->text();
    in.veranl = p->Comb_Veranl_01->currentText();
    // Drives the spouse's column: only "verheiratet" shows it, and every other marital status
    // hides it.
    in.famStand = p->Comb_FamStand_01->currentText();
    in.ort = p->boxe_Ort_01->text();
    in.bLand = p->Comb_BLand_01->currentText();
    in.berufsGr = p->Comb_BerufsGr_01->currentText();
    in.vornameG = p->boxe_VornamG_01->text();
    in.nameG = p->boxe_NameG_01->text();
    in.gebdatG = p->boxe_GebdatG_01->text();
    // Shown as the spouse's occupation and also tested to decide whether the surcharge follows the
    // spouse's insurance type.
    in.berufsGG = p->Comb_BerufsGG_01->currentText();
    in.sozpfl = s->Comb_Sozpfl_01->currentText();
    in.artGRV = s->Comb_ArtGRV_01->currentText();
    in.artKV = s->Comb_ArtKV_01->currentText();
    in.sozpflG = s->Comb_SozpflG_01->currentText();
    in.artGRVG = s->Comb_ArtGRVG_01->currentText();
    in.artKVG = s->Comb_ArtKVG_01->currentText();
    // Shown as it is, and "Ja" also changes the note beside the top tax rate from "(inkl. Soli)"
    // to "(inkl. Soli und KiSt)".
    in.kiStpfl = s->Comb_KiStpfl_01->currentText();
    // When several models are ticked, the fill tests basisR first, then basDyn, then basPot:
    // Potential and Dynamik together give "Basisrente Dynamik". With none ticked, the label starts
    // out with the table's "Basisrente Potential" and later keeps the name from the last fill.
    in.basPot = m->Chec_BasPot_01->Value;
    in.basDyn = m->Chec_BasDyn_01->Value;
    in.basisR = m->Chec_BasisR_01->Value;
    // The fill appends "er" to this text, so the entries must be adjectives without an ending:
    // "jährlich" becomes "mit jährlicher Zahlungsweise entschieden."
    in.zahlweise = m->Comb_ZW_01->currentText();
    // Already in percent: the page puts the percent sign behind it without multiplying, unlike
    // spSteuer below.
    in.kvzPro = v.Rewe_KVZPro_01;
    in.kvzProG = v.Rewe_KVZProG_01;
    in.kvpvBasis = v.Rewe_KVPVBasis_01;
    // Shown by itself in Laba_AGzu_01 and, for an unmarried client, also added to kvpvBasis.
    in.agzuKVPV = v.Rewe_AGZUKVPV_01;
    // The final G does not mark a spouse's value here. The amount stands beside "Jahresbeitrag
    // private KV/PV gesamt" and is written whether or not the client is married.
    in.kvpvBtrG = v.Rewe_KVPVBtrG_01;
    in.jBrutto = v.Rewe_JBrutto_01;
    in.grv = v.Rewe_GRV_01;
    in.basisBtg = v.Rewe_BasisBtg_01;
    in.vWerk = v.Rewe_VWerk_01;
    in.jBruttoG = v.Rewe_JBruttoG_01;
    in.grvG = v.Rewe_GRVG_01;
    in.basisBtgG = v.Rewe_BasisBtgG_01;
    in.vWerkG = v.Rewe_VWerkG_01;
    // From here to btgBU come the six amounts of the detail block; a new amount for that block
    // also has to join the sum that decides its visibility.
    in.rvlvKap = v.Rewe_RVLVKap_01;
    in.rvoKap = v.Rewe_RVOKap_01;
    in.riester = v.Rewe_Riester_01;
    in.hur = v.Rewe_HUR_01;
    in.btgAV = v.Rewe_BtgAV_01;
    in.btgBU = v.Rewe_BtgBU_01;
    in.endalter = v.Rewe_Endalter_01;
    in.sonstEK = v.Rewe_SonstEK_01;
    // Displayed as stored. It is not derived from the six amounts above and stays on the page when
    // their block is hidden.
    in.sonsVors = v.Rewe_SonsVors_01;
    in.hinzu = v.Rewe_Hinzu_01;
    in.freib = v.Rewe_Freib_01;
    in.kindfrei = v.Rewe_Kindfrei_01;
    // A fraction, multiplied by 100 for display: 0.42 appears as 42 beside the percent sign.
    in.spSteuer = v.Rewe_SpSteuer_01;
    in.stbAV = v.Rewe_StbAV_01;
    in.svbAV = v.Rewe_SVbAV_01;
    // Any amount above zero makes the sentence about the decision name the single premium, and the
    // payment mode is then left out.
    in.indEB = v.Rewe_IndEB_01;
    // Goes into the disclaimer right after "Rahmenbedingungen mit", so it has to carry its own
    // lead word, as in "Stand: 11/2013".
    in.standBer = v.Rewe_StandBer_01;
    in.seiten = v.Seiten;
    // These last three are shared values of the tax calculation, not fields of Variablen. They
    // hold what its latest run left, so that run has to come before this read.
    in.werbkost = ZelvBASIS::D_Werbkost;
    // Stays a 64-bit whole number in the struct and becomes a double only when the fill formats
    // it.
    in.zve = ZelvBASIS::D_ZVE;
    // Only chooses between "inklusive" and "ohne" in the sentence about the tax advantages; no
    // amount on the page is recalculated from it.
    in.altein = ZelvBASIS::Altein;
    // The version is not read here; it keeps the default programVersion from the struct.
    return in;
}

SchnellErgIhreDaten::SchnellErgIhreDaten(QWidget* parent)
    : ResultPage(pageInfo("SchnellErgIhreDaten"), rows, parent)
{
    // Only the vertical part of the alignment is replaced. The mask keeps the horizontal bits, so
    // Laba_BerufsGr_01 stays right-aligned while its text moves to the top. A name that is not
    // found is skipped.
    for (const char* name : multiLine)
        if (auto* label = controls.find<XStaticText>(QString::fromLatin1(name)))
            label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    // The heading "vorhandene Beitragsleistung" is underlined here because the row helpers offer
    // size and bold but no underline. It must exist in the table, since the pointer is not tested.
    auto* underlined = controls.find<XStaticText>(u"Labv_JWEnet_02");
    // Starting from the label's own font keeps the size the row gave it.
    QFont font = underlined->font();
    font.setUnderline(true);
    underlined->setFont(font);
}

// Reads everything afresh on each call, so no input is remembered between updates. The base update
// comes last and therefore works on labels that already hold the new texts.
void SchnellErgIhreDaten::UpdateNow()
{
    applyFill(*this, fillSchnellErgIhreDaten(readSchnellErgIhreDatenInputs()));
    ResultPage::UpdateNow();
}

// The function has the same name as the class and hides it, so the type can be named only with the
// class keyword in front, both in the return type and in the template argument.
class SchnellErgIhreDaten* SchnellErgIhreDaten() { return pageInstance<class SchnellErgIhreDaten>(); }
