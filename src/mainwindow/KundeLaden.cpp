// Loading a client record into the inputs the main window itself works with: names,
// birth dates, address, incomes and contributions, federal state, occupational groups,
// insurance kinds, the contract and the models, the memo and the colour scheme.
#include <QComboBox>
#include <QGroupBox>

#include "clientdb/Datenbanken.h"
#include "clientdb/KundenSchema.h"
#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/TextEditField.h"
#include "input/Details_Gehalt.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/Aenderung.h"
#include "mainwindow/MainWindow.h"
#include "plan/PlanResults.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace {

using namespace clientdb;

class Record {
public:
    Record(const platform::RecordSet& rs) : rs_(rs) {}
    QVariant operator[](const char* column) const { return rs_.value(0, QString::fromUtf8(column)); }
    QString text(const char* c) const { return textFromDb((*this)[c]); }
    qint64 integer(const char* c) const { return intFromDb((*this)[c]); }
    double amount(const char* c) const { return amountFromDb((*this)[c]); }
    double rate(const char* c) const { return rateFromDb((*this)[c]); }
    bool flag(const char* c) const { return boolFromDb((*this)[c]); }
    QDate date(const char* c) const { return dateFromDb((*this)[c]); }

private:
    const platform::RecordSet& rs_;
};

QString selectByText(QComboBox* list, const QString& text)
{
    list->setCurrentIndex(list->findText(text, Qt::MatchFixedString));
    return list->currentText();
}

qint32 selectRow(QComboBox* list, qint64 row)
{
    list->setCurrentIndex(row >= 0 && row < list->count() ? int(row) : -1);
    return list->currentIndex();
}

QString setText(QLineEdit* field, const QString& text)
{
    field->setText(text);
    return field->text();
}

QString setAmount(NumberEditField* field, double value, double& calc)
{
    field->SetValue(value);
    calc = value;
    return field->text();
}

QString setDate(DateEditfield* field, const QDate& date, QDate& calc)
{
    field->SetValue(date);
    if (!date.isValid())
        field->clear();
    calc = date;
    return field->text();
}

double paymentsPerYear(const QString& mode)
{
    static const std::pair<const char*, double> modes[] = {
        {"monatlich", 12}, {"vierteljährlich", 4}, {"halbjährlich", 2}, {"jährlich", 1}, {"Einmalbeitrag", 0}};
    for (const auto& [name, n] : modes)
        if (mode.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
            return n;
    return 12;
}

}  // namespace

bool MainWindow::KundeLaden(qint32 rowId)
{
    const StartGuard start(0);  // the inputs are live again when the load ends
    const auto rs = db->KundenDB->select(QStringLiteral("SELECT * FROM Kunden WHERE ROWID = ?"), {rowId});
    if (!rs || rs->rowCount() != 1)
        return false;
    const Record r(*rs);
    VariablenState& v = Variablen;
    TabPerson* p = tPerson;
    TabEinkommen* e = tEinkommen;
    TabSteuer* s = Details_Gehalt()->tSteuer;
    TabModelle* m = tModelle;

    v.Merker = r.text("intern1");
    Reg.co1 = QColor(int(r.integer("Farbe1red")), int(r.integer("Farbe1green")), int(r.integer("Farbe1blue")));
    Reg.co2 = QColor(int(r.integer("Farbe2red")), int(r.integer("Farbe2green")), int(r.integer("Farbe2blue")));
    Reg.co3 = QColor(int(r.integer("Farbe3red")), int(r.integer("Farbe3green")), int(r.integer("Farbe3blue")));

    // Person.
    v.Vore_Vorname_01 = setText(p->boxe_Vorname_01, r.text("Vorname"));
    v.Vore_Name_01 = setText(p->boxe_Name_01, r.text("Nachname"));
    v.Vore_Sex_01 = selectRow(p->Comb_Sex_01, r.integer("Geschlecht"));
    v.Vore_Gebdat_01 = setDate(p->boxe_Gebdat_01, r.date("Geburtstag"), v.Rewe_Gebdat_01);
    v.Vore_Famstand_01 = selectByText(p->Comb_FamStand_01, r.text("AN_FamStand"));
    v.vore_Strasse_01 = setText(p->boxe_Strasse_01, r.text("AN_Strasse"));
    v.vore_PLZ_01 = setText(p->boxe_PLZ_01, r.text("AN_PLZ"));
    v.vore_Ort_01 = setText(p->boxe_Ort_01, r.text("AN_Ort"));
    v.Vore_BLand_01 = selectByText(p->Comb_BLand_01, r.text("Bundesland"));
    v.Rewe_Veranl_01 = qint32(r.integer("Veranlagung"));
    v.Vore_Veranl_01 = p->Comb_Veranl_01->itemText(selectRow(p->Comb_Veranl_01, v.Rewe_Veranl_01 == 2 ? 1 : 0));
    v.Rewe_Endalter_01 = qint32(Util::LeadingNumber(r.text("Endalter")));
    p->boxe_Endalter_01->setText(QString::number(v.Rewe_Endalter_01));
    v.Vore_Endalter_01 = p->boxe_Endalter_01->text();
    v.Vore_BerufsGr_01 = selectByText(p->Comb_BerufsGr_01, r.text("Berufsgruppe"));
    v.Vore_VornamG_01 = setText(p->boxe_VornamG_01, r.text("VornameG"));
    v.Vore_NameG_01 = setText(p->boxe_NameG_01, r.text("NachnameG"));
    v.Vore_GebdatG_01 = setDate(p->boxe_GebdatG_01, r.date("GeburtstagG"), v.Rewe_GebdatG_01);
    if (p->Comb_BerufsGG_01->count() == 0)
        p->Comb_BerufsGG_01->addItems({QStringLiteral("Arbeitnehmer"), QStringLiteral("Beamter"),
                                       QStringLiteral("SV-befr. GGF/Vorstand"),
                                       QStringLiteral("SV-befr. GGF/Vorstand mit Zusage"),
                                       QStringLiteral("Selbständiger"), QStringLiteral("nicht berufstätig")});
    v.Vore_BerufsGG_01 = selectByText(p->Comb_BerufsGG_01, r.text("BerufsgruppeG"));

    // Income.
    v.Rewe_StbAV_01 = r.amount("StbAV");
    v.Rewe_SVbAV_01 = r.amount("SVbAV");
    v.Vore_JBrutto_01 = setAmount(e->boxe_JBrutto_01, r.amount("JahresBrutto"), v.Rewe_JBrutto_01);
    v.Vore_GRV_01 = setAmount(e->boxe_GRV_01, r.amount("GRVBtg"), v.Rewe_GRV_01);
    v.Vore_BasisBtg_01 = setAmount(e->boxe_BasisBtg_01, r.amount("BasisBtg"), v.Rewe_BasisBtg_01);
    v.Vore_VWerk_01 = setAmount(e->boxe_VWerk_01, r.amount("VersWerkBtg"), v.Rewe_VWerk_01);
    v.Vore_JBruttoG_01 = setAmount(e->boxe_JBruttoG_01, r.amount("JahresBruttoG"), v.Rewe_JBruttoG_01);
    v.Vore_GRVG_01 = setAmount(e->boxe_GRVG_01, r.amount("GRVBtgG"), v.Rewe_GRVG_01);
    v.Vore_BasisBtgG_01 = setAmount(e->boxe_BasisBtgG_01, r.amount("BasisBtgG"), v.Rewe_BasisBtgG_01);
    v.Vore_VWerkG_01 = setAmount(e->boxe_VWerkG_01, r.amount("VersWerkBtgG"), v.Rewe_VWerkG_01);
    v.Rewe_bestRRVers_01 = selectRow(e->Comb_bestMBVers_01, r.integer("bestRRVers"));
    v.Vore_SPSteuer_01 = setText(e->boxe_SpSteuer_01, r.text("SpitzSteuerSatz"));
    v.Vore_StandBer_01 = qint8(e->Comb_StandBer_01->currentIndex());

    // Tax and insurance details.
    v.Vore_KiStpfl_01 = qint8(selectRow(s->Comb_KiStpfl_01, r.integer("Kirchensteuerpflichtig")));
    v.Rewe_Kindfrei_01 = double(r.integer("Kinderfreibeträge"));
    v.Vore_Kindfrei_01 = qint8(r.integer("Kinderfreibeträge"));
    v.Vore_SozPfl_01 = selectRow(s->Comb_Sozpfl_01, r.integer("SozVerspflichtig"));
    v.Vore_SozPflG_01 = selectRow(s->Comb_SozpflG_01, r.integer("SozVerspflichtigG"));
    v.Vore_ArtGRV_01 = s->Comb_ArtGRV_01->itemText(selectRow(s->Comb_ArtGRV_01, r.integer("ArtGRV")));
    v.Vore_ArtGRVG_01 = s->Comb_ArtGRVG_01->itemText(selectRow(s->Comb_ArtGRVG_01, r.integer("ArtGRVG")));
    v.Vore_ArtKV_01 = selectRow(s->Comb_ArtKV_01, r.integer("Art_Krankenversicherung"));
    v.Vore_ArtKVG_01 = selectRow(s->Comb_ArtKVG_01, r.integer("Art_KrankenversicherungG"));
    v.Rewe_KVSatz_01 = r.rate("Beitragssatz_KV");
    v.Rewe_KVSatzG_01 = r.rate("Beitragssatz_KVG");
    v.Vore_KVSatz_01 = Util::FormWaehrC(v.Rewe_KVSatz_01);
    v.Vore_KVSatzG_01 = Util::FormWaehrC(v.Rewe_KVSatzG_01);
    v.Rewe_KVZPro_01 = r.rate("KVZPro");
    v.Rewe_KVZProG_01 = r.rate("KVZProG");
    double basis = 0;
    v.vore_KVPVBasis_01 = setAmount(s->boxe_KVPVBasis_01, r.amount("Beitrag_KVPV"), basis);
    v.Rewe_AGZUKVPV_01 = r.amount("AGZuschuss_KV_PV");
    v.Rewe_KVPVBasis_01 = basis - v.Rewe_AGZUKVPV_01;
    v.Vore_KVPVBtrG_01 = setAmount(s->boxe_KVPVBtrG_01, r.amount("Beitrag_KVPVG"), v.Rewe_KVPVBtrG_01);
    s->Chec_PVKinder_01->setvalue(r.flag("PVKinder"));
    v.Vore_PVKinder_01 = s->Chec_PVKinder_01->Value;
    v.vore_werbkost_01 = setAmount(s->boxe_Werbkost_01, r.amount("Werbkost"), v.Rewe_Werbkost_01);
    v.vore_ZVE_01 = setAmount(s->boxe_ZVE_01, r.amount("ZVE"), v.Rewe_ZVE_01);
    const auto amountText = [](double x) { return Util::FormWaehrC(x); };
    v.Rewe_Hinzu_01 = r.amount("Hinzubet");
    v.Vore_Hinzu_01 = amountText(v.Rewe_Hinzu_01);
    v.Rewe_SonstEK_01 = r.amount("SonstEink");
    v.vore_SonstEK_01 = amountText(v.Rewe_SonstEK_01);
    v.Rewe_SonsVors_01 = r.amount("SonstVors");
    v.vore_SonsVors_01 = amountText(v.Rewe_SonsVors_01);
    v.Rewe_Freib_01 = r.amount("Freibet");
    v.vore_Freib_01 = amountText(v.Rewe_Freib_01);

    // Contract and models.
    v.Vore_VersBeg_01 = setDate(m->boxe_VersBeg_01, r.date("Versicherungsbeginn"), v.Rewe_VersBeg_01);
    v.vore_AltEink_01 = selectByText(m->Comb_AltEink_01, r.text("AltEink"));
    v.Vore_ZW_01 = selectByText(m->Comb_ZW_01, r.text("Zahlungsweise"));
    v.Rewe_ZW_01 = paymentsPerYear(v.Vore_ZW_01);
    m->Chec_BasPot_01->setvalue(r.flag("Potential"));
    m->Chec_BasDyn_01->setvalue(r.flag("Dynamik"));
    m->Chec_BasisR_01->setvalue(r.flag("Individuell"));
    v.Vore_BasPot_01 = m->Chec_BasPot_01->Value;
    v.Vore_BasDyn_01 = m->Chec_BasDyn_01->Value;
    v.Vore_BasisR_01 = m->Chec_BasisR_01->Value;
    v.Vore_CoMod_01 = selectByText(m->Comb_CoMod_01, r.text("CoModell"));
    v.Vore_IndBtr_01 = setAmount(m->boxe_IndBtr_01, r.amount("IndBtrg"), v.Rewe_IndBtr_01);
    v.Vore_IndEB_01 = setAmount(m->boxe_IndEB_01, r.amount("IndEB"), v.Rewe_IndEB_01);
    v.Vore_BtrDyn_01 = selectByText(m->Comb_BtrDyn_01, r.text("DynamikSatz"));
    v.Rewe_BtrDyn_01 = Util::LeadingNumber(v.Vore_BtrDyn_01) / 100;
    if (!r.text("Tarif").isEmpty() && m->Comb_Tarif_01->findText(r.text("Tarif"), Qt::MatchFixedString) >= 0)
        selectByText(m->Comb_Tarif_01, r.text("Tarif"));
    v.Vore_Tarif_01 = m->Comb_Tarif_01->currentText();
    v.Vore_ProdG_01 = m->Comb_ProdG_01->currentText();
    v.Rewe_WEAusw_01 = Util::LeadingNumber(r.text("WESatz"));
    for (int i = 0; i < m->Comb_WEAusw_01->count(); ++i)
        if (Util::AusleseW(m->Comb_WEAusw_01->itemText(i).remove(u'%')) == v.Rewe_WEAusw_01)
            m->Comb_WEAusw_01->setCurrentIndex(i);
    v.Vore_WEAusw_01 = m->Comb_WEAusw_01->currentText();
    v.Vore_BRueck_01 = selectRow(m->Comb_BRueck_01, r.integer("BtgRueck"));
    if (m->Comb_erbrMRmZ_01->findText(r.text("RentenZins"), Qt::MatchFixedString) >= 0)
        selectByText(m->Comb_erbrMRmZ_01, r.text("RentenZins"));
    v.Vore_erbrMRmZ_01 = m->Comb_erbrMRmZ_01->currentText();
    v.RZ = m->Comb_erbrMRmZ_01->currentIndex() + 1;

    // The payment plan's rows: extra payments and reinvest choices.
    for (int n = 1; n <= ZelvBASIS::YearTable::PlanRows; ++n) {
        const QByteArray extra = "MorvikEB" + QByteArray::number(n);
        const QByteArray reinvest = "MorvikVorNutz" + QByteArray::number(n);
        v.vore_Ebtg[size_t(n)] = r.amount(extra.constData());
        ZelvBASIS::MorvikVerlauf(n - 1, ZelvBASIS::Col::IndExtraPayment) = v.vore_Ebtg[size_t(n)];
        ZelvBASIS::MorvikVerlauf(n - 1, ZelvBASIS::Col::IndNoReinvest) = double(r.integer(reinvest.constData()));
    }

    Ehepartner(v.Rewe_Veranl_01 == 2);
    SetColors(Reg.co1, Reg.co2, Reg.co3);
    v.EinkommenBerechnet = false;
    v.MorvikBerechnet = false;
    v.TarifBerechnet = false;
    Aenderung::takeLoadSnapshot();
    return true;
}
