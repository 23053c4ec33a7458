// Saving the client record: every input of the containers and the remembered values go
// into one row of table Kunden, in the fixed column order (a later write to a column
// replaces an earlier one). Save and load read the same column names.
#include <QComboBox>
#include <QDateTime>
#include <functional>
#include <stdexcept>

#include "clientdb/Datenbanken.h"
#include "clientdb/KundenSchema.h"
#include "clientdb/KundenSpeichern.h"
#include "controls/CheckboxControl.h"
#include "controls/DateEntry.h"
#include "controls/NumberEditField.h"
#include "input/Details_Gehalt.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/KundenSpalten.h"
#include "plan/PlanResults.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace {

using clientdb::amountToDb;
using clientdb::rateToDb;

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
QVariant fieldAmount(Container c, const char* n)
{
    return amountToDb(Util::AusleseC(control<QLineEdit>(c, n)->text()));
}
// A date column is written only when the field's text is a date.
std::optional<QVariant> fieldDate(Container c, const char* n)
{
    const QDate d = QDate::fromString(control<QLineEdit>(c, n)->text(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return clientdb::dateToDb(d);
}

}  // namespace

clientdb::ColumnValues KundenSpalten(const QDateTime& now)
{
    using C = Container;
    const VariablenState& V = Variablen;
    clientdb::ColumnValues out;
    auto put = [&](const char* column, const QVariant& v) { out.push_back({QString::fromUtf8(column), v}); };
    auto putDate = [&](const char* column, const std::optional<QVariant>& v) {
        if (v)
            put(column, *v);
    };

    // Record header and the fixed colour scheme of a stored record.
    put("intern1", V.Merker);
    put("Gesellschaft", QStringLiteral("Kunde"));
    put("Schlüssel", qint64(2));
    put("DBVersion", QString::number(V.DBVersion));
    put("BerechJahr", qint64(now.date().year()));
    put("TarifVersion", QStringLiteral("2018"));
    const std::pair<const char*, qint64> colours[] = {
        {"Farbe1red", 240}, {"Farbe1green", 255}, {"Farbe1blue", 252}, {"Farbe2red", 9}, {"Farbe2green", 77},
        {"Farbe2blue", 43}, {"Farbe3red", 255}, {"Farbe3green", 0},   {"Farbe3blue", 0},
    };
    for (const auto& [column, value] : colours)
        put(column, value);

    // Person data.
    put("Vorname", fieldText(C::tPerson, "boxe_Vorname_01"));
    put("Nachname", fieldText(C::tPerson, "boxe_Name_01"));
    put("Geschlecht", rowIndex(C::tPerson, "Comb_Sex_01"));
    putDate("Geburtstag", fieldDate(C::tPerson, "boxe_Gebdat_01"));
    put("AN_FamStand", rowText(C::tPerson, "Comb_FamStand_01"));
    put("AN_Strasse", fieldText(C::tPerson, "boxe_Strasse_01"));
    put("AN_PLZ", fieldText(C::tPerson, "boxe_PLZ_01"));
    put("AN_Ort", fieldText(C::tPerson, "boxe_Ort_01"));
    put("Bundesland", rowText(C::tPerson, "Comb_BLand_01"));
    put("Veranlagung", rowIndex(C::tPerson, "Comb_Veranl_01"));
    put("Endalter", fieldText(C::tPerson, "boxe_Endalter_01"));
    put("PVKinder", V.Vore_PVKinder_01);
    put("Berufsgruppe", rowText(C::tPerson, "Comb_BerufsGr_01"));
    put("VornameG", fieldText(C::tPerson, "boxe_VornamG_01"));
    put("NachnameG", fieldText(C::tPerson, "boxe_NameG_01"));
    putDate("GeburtstagG", fieldDate(C::tPerson, "boxe_GebdatG_01"));
    put("BerufsgruppeG", rowText(C::tPerson, "Comb_BerufsGG_01"));
    put("Berechnungsstand", rowIndex(C::tEinkommen, "Comb_StandBer_01"));

    // Income, tax and insurance. The entered gross income is the calculation's value plus
    // the amount taken off through an occupational pension.
    put("JahresBrutto", amountToDb(V.Rewe_JBrutto_01 + V.Rewe_StbAV_01));
    put("GRVBtg", amountToDb(V.Rewe_GRV_01));
    put("BasisBtg", amountToDb(V.Rewe_BasisBtg_01));
    put("VersWerkBtg", amountToDb(V.Rewe_VWerk_01));
    put("JahresBruttoG", amountToDb(V.Rewe_JBruttoG_01));
    put("GRVBtgG", amountToDb(V.Rewe_GRVG_01));
    put("BasisBtgG", amountToDb(V.Rewe_BasisBtgG_01));
    put("VersWerkBtgG", amountToDb(V.Rewe_VWerkG_01));
    put("bestRRVers", qint64(V.Rewe_bestRRVers_01));
    put("SpitzSteuerSatz", Util::FormProC(V.Rewe_SpSteuer_01 * 100));
    put("Kirchensteuerpflichtig", rowIndex(C::tSteuer, "Comb_KiStpfl_01"));
    put("SozVerspflichtig", rowIndex(C::tSteuer, "Comb_Sozpfl_01"));
    // A text column that has always held the row index as decimal text.
    put("ArtGRV", QString::number(control<QComboBox>(C::tSteuer, "Comb_ArtGRV_01")->currentIndex()));
    put("Art_Krankenversicherung", rowIndex(C::tSteuer, "Comb_ArtKV_01"));
    put("SozVerspflichtigG", rowIndex(C::tSteuer, "Comb_SozpflG_01"));
    put("ArtGRVG", QString::number(control<QComboBox>(C::tSteuer, "Comb_ArtGRVG_01")->currentIndex()));
    put("Art_KrankenversicherungG", rowIndex(C::tSteuer, "Comb_ArtKVG_01"));
    put("Beitragssatz_KVG", rateToDb(14.6));
    put("KVZPro", rateToDb(V.Rewe_KVZPro_01));
    put("KVZProG", rateToDb(V.Rewe_KVZProG_01));
    put("Beitrag_KVPVG", amountToDb(V.Rewe_KVPVBtrG_01));
    put("AGZuschuss_KV_PV", amountToDb(V.Rewe_AGZUKVPV_01));
    put("Beitrag_KVPV", amountToDb(V.Rewe_KVPVBasis_01));
    put("Beitrag_PVPfl", amountToDb(V.Beitrag_PVPfl));
    put("ArtKVBtg", qint64(V.KVPVArt));
    const std::pair<const char*, qint32> benefitChoices[] = {
        {"CAntChefArzt", V.vore_CChefarzt_01}, {"CAntEinbett", V.vore_CEinbett_01}, {"CAntHeilPrak", V.vore_CHeilPrak_01},
        {"CAntZahnvers", V.vore_CZahnvers_01}, {"CAntKiefer", V.vore_CKiefer_01},
    };
    for (const auto& [column, value] : benefitChoices)
        put(column, qint64(value));
    const std::pair<const char*, double> benefitAmounts[] = {
        {"BAntChefArzt", V.vore_BChefarzt_01}, {"BAntEinbett", V.vore_BEinbett_01}, {"BAntHeilPrak", V.vore_BHeilPrak_01},
        {"BAntZahnvers", V.vore_BZahnvers_01}, {"BAntKiefer", V.vore_BKiefer_01},
    };
    for (const auto& [column, value] : benefitAmounts)
        put(column, amountToDb(value));
    put("StbAV", amountToDb(V.Rewe_StbAV_01));
    put("SVbAV", amountToDb(V.Rewe_SVbAV_01));
    put("ArtVorsAufw", rowIndex(C::tSteuer, "Comb_ArtVorsA_01"));
    put("RVLVKap", amountToDb(V.Rewe_RVLVKap_01));
    put("RVOKap", amountToDb(V.Rewe_RVOKap_01));
    put("Riester", amountToDb(V.Rewe_Riester_01));
    put("HURis", amountToDb(V.Rewe_HUR_01));
    put("BtgAV", amountToDb(V.Rewe_BtgAV_01));
    put("BtgBU", amountToDb(V.Rewe_BtgBU_01));
    put("SonstVors", amountToDb(V.Rewe_SonsVors_01));
    put("Kinderfreibeträge", clientdb::wholeToDb(V.Rewe_Kindfrei_01 * 2));
    put("Werbkost", amountToDb(V.Rewe_Werbkost_01));
    put("SonstEink", amountToDb(V.Rewe_SonstEK_01));
    put("Hinzubet", amountToDb(V.Rewe_Hinzu_01));
    put("Freibet", amountToDb(V.Rewe_Freib_01));
    put("ZVE", amountToDb(V.Rewe_ZVE_01));

    // Models.
    put("AltEink", rowText(C::tModelle, "Comb_AltEink_01"));
    put("Zahlungsweise", rowText(C::tModelle, "Comb_ZW_01"));
    put("Potential", ticked(C::tModelle, "Chec_BasPot_01"));
    put("Dynamik", ticked(C::tModelle, "Chec_BasDyn_01"));
    put("Individuell", ticked(C::tModelle, "Chec_BasisR_01"));
    put("CoModell", rowText(C::tModelle, "Comb_CoMod_01"));
    put("IndBtrg", amountToDb(V.Rewe_IndBtr_01));
    put("IndEB", amountToDb(V.Rewe_IndEB_01));

    // The payment plan, year n from row n - 1. Year 1 holds the bare extra payment, without
    // the single premium that row 0 also carries.
    const ZelvBASIS::YearTable& T = ZelvBASIS::MorvikVerlauf;
    for (int n = 1; n <= 50; ++n) {
        const double extra = n == 1 ? V.vore_Ebtg[1] : T(n - 1, ZelvBASIS::Col::IndExtraPayment);
        put(QStringLiteral("MorvikEB%1").arg(n).toUtf8().constData(), amountToDb(extra));
    }
    for (int n = 1; n <= 50; ++n)
        put(QStringLiteral("MorvikVorteil%1").arg(n).toUtf8().constData(),
            amountToDb(T(n - 1, ZelvBASIS::Col::IndReinvestedSaving)));
    for (int n = 1; n <= 50; ++n)
        put(QStringLiteral("MorvikVorNutz%1").arg(n).toUtf8().constData(),
            clientdb::wholeToDb(T(n - 1, ZelvBASIS::Col::IndNoReinvest)));

    // The detailed provision fields again: these later writes are the values stored.
    put("ArtVorsAufw", rowIndex(C::tSteuer, "Comb_ArtVorsA_01"));
    for (const auto& [column, field] : {std::pair{"RVLVKap", "boxe_RVLVKap_01"}, {"RVOKap", "boxe_RVOKap_01"},
                                        {"HURis", "boxe_HUR_01"}, {"BtgAV", "boxe_BtgAV_01"},
                                        {"BtgBU", "boxe_BtgBU_01"}, {"Riester", "boxe_Riester_01"}})
        put(column, fieldAmount(C::tSteuer, field));
    put("DynamikSatz", rowText(C::tModelle, "Comb_BtrDyn_01"));
    put("Produktgeber", rowText(C::tModelle, "Comb_ProdG_01"));
    put("Tarif", rowText(C::tModelle, "Comb_Tarif_01"));
    put("WESatz", rowText(C::tModelle, "Comb_WEAusw_01"));
    put("BtgRueck", rowIndex(C::tModelle, "Comb_BRueck_01"));
    put("RentenZins", rowText(C::tModelle, "Comb_erbrMRmZ_01"));
    const std::pair<const char*, qint32> pages[] = {
        {"CH_Deckblatt", V.Rewe_Deckblat_01}, {"CH_Anschreiben", V.Rewe_Anschrei_01}, {"CH_IhreDaten", V.Rewe_IhreDat_01},
        {"CH_Aktjahr", V.Rewe_Aktjahr_01},    {"CH_DAltEink", V.Rewe_DAltEink_01},    {"CH_Modell", V.Rewe_Modell_01},
        {"CH_IhreEinz", V.Rewe_IhreEinz_01},  {"CH_ErgUeber", V.Rewe_ErgUeber_01},    {"CH_ErgGrafik", V.Rewe_ErgGrafik_01},
        {"CH_HighlBl", V.Rewe_HighlBl_01},
    };
    for (const auto& [column, value] : pages)
        put(column, qint64(value));
    put("ErstellDatum", clientdb::dateToDb(now.date()));
    put("ErstellZeit", now.time().toString(QStringLiteral("HH:mm:ss")));
    return out;
}

bool MainWindow::KundenDatenSichern()
{
    if (Variablen.Start == 1)
        return false;
    const QDateTime now = platform::Clock::now();
    clientdb::ColumnValues values;
    try {
        values = KundenSpalten(now);
    } catch (const std::exception& e) {
        platform::Messages::show(QStringLiteral("Datenbankfehler: ") + QString::fromUtf8(e.what()));
        return false;
    }

    // A connection of its own for the save; afterwards the main window holds a fresh one.
    const QString file = Datenbanken::kundenDateiPfad();
    platform::Database conn;
    bool ok = false;
    if (!conn.open(file, platform::Database::OpenMode::Existing)) {
        platform::Messages::show(QStringLiteral("Die Datenbankdatei \"kd.db\" konnte nicht geöffnet werden.\n")
                                 + conn.errorMessage());
    } else {
        std::optional<qint64> replace;
        if (Variablen.Merker2 == 2)
            replace = Variablen.AngID.toLongLong();
        const clientdb::SaveOutcome outcome = clientdb::writeKunde(conn, values, replace);
        if (!outcome.ok)
            platform::Messages::show(QStringLiteral("Datenbankfehler: ") + outcome.error);
        ok = outcome.ok;
    }
    conn.close();
    db->KundenDB = std::make_unique<platform::Database>();
    db->KundenDB->open(file, platform::Database::OpenMode::Existing);
    return ok;
}
