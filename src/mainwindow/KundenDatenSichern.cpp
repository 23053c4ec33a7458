// Saving the client record: every input of the containers and the remembered values go
// into one row of table Kunden, in the fixed column order (a later write to a column
// replaces an earlier one). Save and load read the same column names.
#include <QComboBox>
#include <QDateTime>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "clientdb/Angebotsliste.h"
#include "clientdb/Datenbanken.h"
#include "clientdb/KundenSchema.h"
#include "clientdb/KundenSpeichern.h"
#include "controls/CheckboxControl.h"
#include "controls/DateEntry.h"
#include "controls/NumberEditField.h"
#include "input/Details_Gehalt.h"
#include "input/Druckeinstellungen.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/Aenderung.h"
#include "mainwindow/KundenSpalten.h"
#include "mainwindow/MainWindow.h"
#include "plan/PlanResults.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "state/PlanBasis.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace {

const Form::Registry& registry(Container c)
{
    switch (c) {
    case Container::tPerson: return MainWindow()->tPerson->controls;
    case Container::tEinkommen: return MainWindow()->tEinkommen->controls;
    case Container::tModelle: return MainWindow()->tModelle->controls;
    case Container::tSteuer: return Details_Gehalt()->tSteuer->controls;
    }
    throw std::logic_error("unknown container");
}

// A control the record names must exist; its absence is a fault of the program.
template <class T>
T* control(Container c, const char* name)
{
    if (T* w = registry(c).find<T>(QString::fromUtf8(name)))
        return w;
    throw std::runtime_error(std::string("Eingabefeld fehlt: ") + name);
}

QVariant fieldText(Container c, const char* n) { return control<QLineEdit>(c, n)->text(); }
QVariant rowIndex(Container c, const char* n) { return qint64(control<QComboBox>(c, n)->currentIndex()); }
QVariant rowText(Container c, const char* n) { return control<QComboBox>(c, n)->currentText(); }
QVariant ticked(Container c, const char* n) { return control<CheckboxControl>(c, n)->Value; }
double fieldAmount(Container c, const char* n) { return Util::AusleseC(control<QLineEdit>(c, n)->text()); }
// A date column is written only when the field's text is a date.
std::optional<QVariant> fieldDate(Container c, const char* n)
{
    const QDate d = QDate::fromString(control<QLineEdit>(c, n)->text(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return clientdb::dateToDb(d);
}

// What an amount the calculation makes from the adviser's entries is, and what to change
// when it grows beyond what a column holds: no field shows the adviser that amount.
struct Origin {
    const char* tooLarge;  // %1 is the amount
    const char* request;
};
const Origin taxableIncome{"Das zu versteuernde Einkommen von %1 €, das sich aus den eingegebenen Einkünften ergibt, "
                           "ist zu groß.",
                           "Bitte geben Sie kleinere Einkünfte ein!"};
const Origin provisionSum{"Die sonstigen Vorsorgeaufwendungen von %1 €, die sich aus den eingegebenen "
                          "Vorsorgebeiträgen ergeben, sind zu groß.",
                          "Bitte geben Sie kleinere Beiträge ein!"};

// Collects the record in the order of writing. A number that no column can hold is kept as
// it is, so the quit check still sees it, and the first such number says why the record
// cannot be stored.
class RecordBuilder {
public:
    ClientRecord record;

    void put(const QString& column, const QVariant& v, bool input = true) { record.values.push_back({column, v, input}); }
    void put(const char* column, const QVariant& v, bool input = true) { put(QString::fromUtf8(column), v, input); }
    // A column the clock or the calculation fills.
    void putFilled(const char* column, const QVariant& v) { put(column, v, false); }
    void putDate(const char* column, const std::optional<QVariant>& v)
    {
        if (v)
            put(column, *v);
    }

    QVariant amount(double euros) { return stored(euros, clientdb::amountToDb, nullptr); }
    QVariant amount(double euros, const Origin& origin) { return stored(euros, clientdb::amountToDb, &origin); }
    QVariant rate(double percent) { return stored(percent, clientdb::rateToDb, nullptr); }
    QVariant whole(double x) { return stored(x, clientdb::wholeToDb, nullptr); }

private:
    QVariant stored(double x, qint64 (*toDb)(double), const Origin* origin)
    {
        try {
            return toDb(x);
        } catch (const std::range_error& e) {
            if (record.unstorable.isEmpty())
                record.unstorable = origin && std::isfinite(x) ? tooLargeText(x, *origin)
                                                               : QStringLiteral("Datenbankfehler: ") + QString::fromUtf8(e.what());
            return x;
        }
    }
    static QString tooLargeText(double x, const Origin& origin)
    {
        return QStringLiteral("Das Angebot kann nicht gespeichert werden. ")
               + QString::fromUtf8(origin.tooLarge).arg(Util::FormWaehrC(x))
               + QStringLiteral(" Gespeichert werden können Beträge unter ") + Util::FormWaehrC(Util::AmountLimit)
               + QStringLiteral(" €. ") + QString::fromUtf8(origin.request);
    }
};

}  // namespace

clientdb::ColumnValues ClientRecord::columnValues() const
{
    clientdb::ColumnValues out;
    out.reserve(values.size());
    for (const RecordValue& v : values)
        out.push_back({v.column, v.value});
    return out;
}

ClientRecord KundenSpalten(const QDateTime& now)
{
    using C = Container;
    const VariablenState& V = Variablen;
    RecordBuilder b;

    // Record header and the fixed colour scheme of a stored record.
    b.put("intern1", V.Merker);
    b.put("Gesellschaft", QStringLiteral("Kunde"));
    b.put("Schlüssel", qint64(2));
    b.put("DBVersion", QString::number(V.DBVersion));
    b.putFilled("BerechJahr", qint64(now.date().year()));
    b.put("TarifVersion", QStringLiteral("2018"));
    const std::pair<const char*, qint64> colours[] = {
        {"Farbe1red", 240}, {"Farbe1green", 255}, {"Farbe1blue", 252}, {"Farbe2red", 9}, {"Farbe2green", 77},
        {"Farbe2blue", 43}, {"Farbe3red", 255}, {"Farbe3green", 0},   {"Farbe3blue", 0},
    };
    for (const auto& [column, value] : colours)
        b.put(column, value);

    // Person data.
    b.put("Vorname", fieldText(C::tPerson, "boxe_Vorname_01"));
    b.put("Nachname", fieldText(C::tPerson, "boxe_Name_01"));
    b.put("Geschlecht", rowIndex(C::tPerson, "Comb_Sex_01"));
    b.putDate("Geburtstag", fieldDate(C::tPerson, "boxe_Gebdat_01"));
    b.put("AN_FamStand", rowText(C::tPerson, "Comb_FamStand_01"));
    b.put("AN_Strasse", fieldText(C::tPerson, "boxe_Strasse_01"));
    b.put("AN_PLZ", fieldText(C::tPerson, "boxe_PLZ_01"));
    b.put("AN_Ort", fieldText(C::tPerson, "boxe_Ort_01"));
    b.put("Bundesland", rowText(C::tPerson, "Comb_BLand_01"));
    b.put("Veranlagung", rowIndex(C::tPerson, "Comb_Veranl_01"));
    b.put("Endalter", fieldText(C::tPerson, "boxe_Endalter_01"));
    b.put("PVKinder", V.Vore_PVKinder_01);
    b.put("Berufsgruppe", rowText(C::tPerson, "Comb_BerufsGr_01"));
    b.put("VornameG", fieldText(C::tPerson, "boxe_VornamG_01"));
    b.put("NachnameG", fieldText(C::tPerson, "boxe_NameG_01"));
    b.putDate("GeburtstagG", fieldDate(C::tPerson, "boxe_GebdatG_01"));
    b.put("BerufsgruppeG", rowText(C::tPerson, "Comb_BerufsGG_01"));
    b.put("Berechnungsstand", rowIndex(C::tEinkommen, "Comb_StandBer_01"));

    // Income, tax and insurance. The entered gross income is the calculation's value plus
    // the amount taken off through an occupational pension.
    b.put("JahresBrutto", b.amount(V.Rewe_JBrutto_01 + V.Rewe_StbAV_01));
    b.put("GRVBtg", b.amount(V.Rewe_GRV_01));
    b.put("BasisBtg", b.amount(V.Rewe_BasisBtg_01));
    b.put("VersWerkBtg", b.amount(V.Rewe_VWerk_01));
    b.put("JahresBruttoG", b.amount(V.Rewe_JBruttoG_01));
    b.put("GRVBtgG", b.amount(V.Rewe_GRVG_01));
    b.put("BasisBtgG", b.amount(V.Rewe_BasisBtgG_01));
    b.put("VersWerkBtgG", b.amount(V.Rewe_VWerkG_01));
    b.put("bestRRVers", qint64(V.Rewe_bestRRVers_01));
    // The income calculation rewrites the top rate it shows.
    b.putFilled("SpitzSteuerSatz", Util::FormProC(V.Rewe_SpSteuer_01 * 100));
    b.put("Kirchensteuerpflichtig", rowIndex(C::tSteuer, "Comb_KiStpfl_01"));
    b.put("SozVerspflichtig", rowIndex(C::tSteuer, "Comb_Sozpfl_01"));
    // A text column that has always held the row index as decimal text.
    b.put("ArtGRV", QString::number(control<QComboBox>(C::tSteuer, "Comb_ArtGRV_01")->currentIndex()));
    b.put("Art_Krankenversicherung", rowIndex(C::tSteuer, "Comb_ArtKV_01"));
    b.put("SozVerspflichtigG", rowIndex(C::tSteuer, "Comb_SozpflG_01"));
    b.put("ArtGRVG", QString::number(control<QComboBox>(C::tSteuer, "Comb_ArtGRVG_01")->currentIndex()));
    b.put("Art_KrankenversicherungG", rowIndex(C::tSteuer, "Comb_ArtKVG_01"));
    b.put("Beitragssatz_KVG", b.rate(14.6));
    b.put("KVZPro", b.rate(V.Rewe_KVZPro_01));
    b.put("KVZProG", b.rate(V.Rewe_KVZProG_01));
    b.put("Beitrag_KVPVG", b.amount(V.Rewe_KVPVBtrG_01));
    b.put("AGZuschuss_KV_PV", b.amount(V.Rewe_AGZUKVPV_01));
    b.put("Beitrag_KVPV", b.amount(V.Rewe_KVPVBasis_01));
    b.put("Beitrag_PVPfl", b.amount(V.Beitrag_PVPfl));
    b.put("ArtKVBtg", qint64(V.KVPVArt));
    const std::pair<const char*, qint32> benefitChoices[] = {
        {"CAntChefArzt", V.vore_CChefarzt_01}, {"CAntEinbett", V.vore_CEinbett_01}, {"CAntHeilPrak", V.vore_CHeilPrak_01},
        {"CAntZahnvers", V.vore_CZahnvers_01}, {"CAntKiefer", V.vore_CKiefer_01},
    };
    for (const auto& [column, value] : benefitChoices)
        b.put(column, qint64(value));
    const std::pair<const char*, double> benefitAmounts[] = {
        {"BAntChefArzt", V.vore_BChefarzt_01}, {"BAntEinbett", V.vore_BEinbett_01}, {"BAntHeilPrak", V.vore_BHeilPrak_01},
        {"BAntZahnvers", V.vore_BZahnvers_01}, {"BAntKiefer", V.vore_BKiefer_01},
    };
    for (const auto& [column, value] : benefitAmounts)
        b.put(column, b.amount(value));
    b.put("StbAV", b.amount(V.Rewe_StbAV_01));
    b.put("SVbAV", b.amount(V.Rewe_SVbAV_01));
    b.put("ArtVorsAufw", rowIndex(C::tSteuer, "Comb_ArtVorsA_01"));
    b.put("RVLVKap", b.amount(V.Rewe_RVLVKap_01));
    b.put("RVOKap", b.amount(V.Rewe_RVOKap_01));
    b.put("Riester", b.amount(V.Rewe_Riester_01));
    b.put("HURis", b.amount(V.Rewe_HUR_01));
    b.put("BtgAV", b.amount(V.Rewe_BtgAV_01));
    b.put("BtgBU", b.amount(V.Rewe_BtgBU_01));
    // Typed, or the sum of the detailed provision amounts.
    b.put("SonstVors", b.amount(V.Rewe_SonsVors_01, provisionSum));
    b.put("Kinderfreibeträge", b.whole(V.Rewe_Kindfrei_01 * 2));
    b.put("Werbkost", b.amount(V.Rewe_Werbkost_01));
    b.put("SonstEink", b.amount(V.Rewe_SonstEK_01));
    b.put("Hinzubet", b.amount(V.Rewe_Hinzu_01));
    b.put("Freibet", b.amount(V.Rewe_Freib_01));
    b.putFilled("ZVE", b.amount(V.Rewe_ZVE_01, taxableIncome));

    // Models.
    b.put("AltEink", rowText(C::tModelle, "Comb_AltEink_01"));
    b.put("Zahlungsweise", rowText(C::tModelle, "Comb_ZW_01"));
    b.put("Potential", ticked(C::tModelle, "Chec_BasPot_01"));
    b.put("Dynamik", ticked(C::tModelle, "Chec_BasDyn_01"));
    b.put("Individuell", ticked(C::tModelle, "Chec_BasisR_01"));
    b.put("CoModell", rowText(C::tModelle, "Comb_CoMod_01"));
    b.put("IndBtrg", b.amount(V.Rewe_IndBtr_01));
    b.put("IndEB", b.amount(V.Rewe_IndEB_01));

    // The payment plan, year n from row n - 1. Year 1 holds the bare extra payment, without
    // the single premium that row 0 also carries. The reinvested savings are computed, and
    // the calculation clears the years after the observation period.
    const ZelvBASIS::YearTable& T = ZelvBASIS::MorvikVerlauf;
    const int years = ZelvBASIS::RowsInUse(ZelvBASIS::BetrachtungsLZ());
    for (int n = 1; n <= 50; ++n) {
        const double extra = n == 1 ? V.vore_Ebtg[1] : T(n - 1, ZelvBASIS::Col::IndExtraPayment);
        b.put(QStringLiteral("MorvikEB%1").arg(n), b.amount(extra), n <= years);
    }
    for (int n = 1; n <= 50; ++n)
        b.put(QStringLiteral("MorvikVorteil%1").arg(n), b.amount(T(n - 1, ZelvBASIS::Col::IndReinvestedSaving)), false);
    for (int n = 1; n <= 50; ++n)
        b.put(QStringLiteral("MorvikVorNutz%1").arg(n), b.whole(T(n - 1, ZelvBASIS::Col::IndNoReinvest)), n <= years);

    // The detailed provision fields again: these later writes are the values stored.
    b.put("ArtVorsAufw", rowIndex(C::tSteuer, "Comb_ArtVorsA_01"));
    for (const auto& [column, field] : {std::pair{"RVLVKap", "boxe_RVLVKap_01"}, {"RVOKap", "boxe_RVOKap_01"},
                                        {"HURis", "boxe_HUR_01"}, {"BtgAV", "boxe_BtgAV_01"},
                                        {"BtgBU", "boxe_BtgBU_01"}, {"Riester", "boxe_Riester_01"}})
        b.put(column, b.amount(fieldAmount(C::tSteuer, field)));
    b.put("DynamikSatz", rowText(C::tModelle, "Comb_BtrDyn_01"));
    b.put("Produktgeber", rowText(C::tModelle, "Comb_ProdG_01"));
    b.put("Tarif", rowText(C::tModelle, "Comb_Tarif_01"));
    b.put("WESatz", rowText(C::tModelle, "Comb_WEAusw_01"));
    b.put("BtgRueck", rowIndex(C::tModelle, "Comb_BRueck_01"));
    b.put("RentenZins", rowText(C::tModelle, "Comb_erbrMRmZ_01"));
    // An edition without tariff pages has no choice for them: the print settings set them.
    const bool tariffChoices = offersTariffPages();
    const std::tuple<const char*, qint32, bool> pages[] = {
        {"CH_Deckblatt", V.Rewe_Deckblat_01, true},        {"CH_Anschreiben", V.Rewe_Anschrei_01, true},
        {"CH_IhreDaten", V.Rewe_IhreDat_01, true},         {"CH_Aktjahr", V.Rewe_Aktjahr_01, true},
        {"CH_DAltEink", V.Rewe_DAltEink_01, true},         {"CH_Modell", V.Rewe_Modell_01, true},
        {"CH_IhreEinz", V.Rewe_IhreEinz_01, true},         {"CH_ErgUeber", V.Rewe_ErgUeber_01, tariffChoices},
        {"CH_ErgGrafik", V.Rewe_ErgGrafik_01, tariffChoices}, {"CH_HighlBl", V.Rewe_HighlBl_01, tariffChoices},
    };
    for (const auto& [column, value, choice] : pages)
        b.put(column, qint64(value), choice);
    b.putFilled("ErstellDatum", clientdb::dateToDb(now.date()));
    b.putFilled("ErstellZeit", now.time().toString(QStringLiteral("HH:mm:ss")));
    return std::move(b.record);
}

bool MainWindow::KundenDatenSichern()
{
    if (Variablen.Start == 1)
        return false;
    // No offer was loaded (the start, "Standarddaten" and a new offer leave none): there is no
    // row to replace, and the file is not touched.
    if (Variablen.Merker2 == 2 && Variablen.AngID.toLongLong() <= 0) {
        platform::Messages::show(QStringLiteral(
            "Es ist kein gespeichertes Angebot geladen, das ersetzt werden könnte.\n\n"
            "Mit \"Angebot hinzufügen\" speichern Sie die Eingaben als neues Angebot. Um ein gespeichertes "
            "Angebot zu ändern, laden Sie es zuerst mit \"Angebot laden\", ändern dann die Eingaben und "
            "ersetzen es mit \"Angebot ersetzen\"."));
        return false;
    }
    // An included model's contribution is saved as the inputs now give it, from whichever tab
    // the adviser saves (the models tab computes it only when shown). A calculation that fails
    // is reported as the recalculation reports it, and the inputs are saved all the same.
    if (tModelle->includesModel()) {
        try {
            computeModels();
        } catch (const std::exception& e) {
            platform::Messages::show(QString::fromUtf8(e.what()));
        }
    }
    const QDateTime now = platform::Clock::now();
    ClientRecord record;
    try {
        record = KundenSpalten(now);
    } catch (const std::exception& e) {
        clientdb::showDatabaseError(QString::fromUtf8(e.what()));
        return false;
    }
    if (!record.unstorable.isEmpty()) {
        platform::Messages::show(record.unstorable);
        return false;
    }

    // A connection of its own for the save; afterwards the main window holds a fresh one.
    platform::Database conn;
    bool ok = false;
    if (clientdb::openKundenDatei(conn)) {
        std::optional<qint64> replace;
        if (Variablen.Merker2 == 2)
            replace = Variablen.AngID.toLongLong();
        const clientdb::SaveOutcome outcome = clientdb::writeKunde(conn, record.columnValues(), replace);
        if (!outcome.ok)
            platform::Messages::show(outcome.error);
        ok = outcome.ok;
        // What is stored now is what the quit check compares with, and the offer a later
        // "Angebot ersetzen" replaces: the one just added or replaced.
        if (ok) {
            Aenderung::takeSnapshot(record, outcome.rowId);
            Variablen.AngID = QString::number(outcome.rowId);
        }
    }
    conn.close();
    db->KundenDB = std::make_unique<platform::Database>();
    db->KundenDB->open(Datenbanken::kundenDateiPfad(), platform::Database::OpenMode::Existing);
    return ok;
}
