// Loading a client record: one row of table Kunden back into every input of the main
// window and the tax details, the calculation and remembered values, the colour scheme,
// the memo, the payment plan and the snapshot the quit check compares with. The steps
// run in a fixed order because later ones read what earlier ones set (the tariff limits
// read birth date and contract start, the spouse switch reads the assessment).
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <optional>

#include "clientdb/Angebotsliste.h"
#include "clientdb/Datenbanken.h"
#include "clientdb/KundenSchema.h"
#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextEditField.h"
#include "input/Details_Gehalt.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/Aenderung.h"
#include "mainwindow/KundeLadenRegeln.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Rules.h"
#include "plan/PlanResults.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "results/Steuerergebnis.h"
#include "state/PlanBasis.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace KundeLadenRegeln {

QString mappedGroup(const QString& stored, bool spouse)
{
    static const std::pair<const char*, const char*> legacy[] = {
        {"SV-befr. GGF/Vorstand mit Zusage (Firmenleistung)", "SV-befr. GGF/Vorstand mit Zusage"},
        {"SV-befr. GGF/V. mit Zusage (nur Eigenleistung)", "SV-befr. GGF/Vorstand mit Zusage"},
        {"SV-befr. GGF/V. mit Zusage (Firmenleistung)", "SV-befr. GGF/Vorstand mit Zusage"},
        {"SV-befr. GGF/Vorstand mit Zusage (nur Eigenleistung)", "SV-befr. GGF/Vorstand mit Zusage"},
        {"GGF/Vorstand beherrschend", "SV-befr. GGF/Vorstand ohne Zusage"},
        {"Azubi oder Praktikant", "Arbeitnehmer"},  // a trainee spouse is not mapped
    };
    QString text = stored;
    const size_t rules = spouse ? std::size(legacy) - 1 : std::size(legacy);
    for (size_t i = 0; i < rules; ++i)
        if (Util::GleicherText(text, QString::fromUtf8(legacy[i].first)))
            text = QString::fromUtf8(legacy[i].second);
    return text;
}

GroupKind groupKind(const QString& group)
{
    for (const char* employee : {"Arbeitnehmer", "GGF/Vorstand nicht beherrschend"})
        if (Util::GleicherText(group, QString::fromUtf8(employee)))
            return GroupKind::Employee;
    if (Util::GleicherText(group, u"Beamter"))
        return GroupKind::CivilServant;
    if (Util::GleicherText(group, u"nicht berufstätig"))
        return GroupKind::NotWorking;
    return GroupKind::SelfPaying;
}

QDate contractStart(const QDate& today)
{
    const QDate start = clientdb::StandardVersBeg(today);
    return start.year() == 2016 ? QDate(2018, 1, 1) : start;
}

double paymentsPerYear(const QString& mode)
{
    static const std::pair<const char*, double> modes[] = {
        {"jährlich", 1}, {"halbjährlich", 2}, {"vierteljährlich", 4}, {"monatlich", 12}};
    for (const auto& [name, n] : modes)
        if (Util::GleicherText(mode, QString::fromUtf8(name)))
            return n;
    return 0;
}

bool matchText(QComboBox* list, const QString& text)
{
    for (int row = 0; row < list->count(); ++row) {
        if (Util::GleicherText(list->itemText(row), text)) {
            list->setCurrentIndex(row);
            return true;
        }
    }
    return false;
}

qint32 selectStoredRow(QComboBox* list, qint64 stored)
{
    const auto row = static_cast<qint32>(stored);  // the low 32 bits, as a row index is held
    if (row == -1 || (row >= 0 && row < list->count()))
        list->setCurrentIndex(row);
    return list->currentIndex();
}

void selectPensionKind(QComboBox* list, const QString& stored)
{
    bool numeric = false;
    const qint64 row = stored.trimmed().toLongLong(&numeric);
    if (numeric)
        selectStoredRow(list, row);
    else
        matchText(list, stored);
}

}  // namespace KundeLadenRegeln

namespace {

using namespace KundeLadenRegeln;

const QStringList clientGroups = {
    QStringLiteral("Arbeitnehmer"),
    QStringLiteral("GGF/Vorstand nicht beherrschend"),
    QStringLiteral("SV-befr. GGF/Vorstand mit Zusage"),
    QStringLiteral("SV-befr. GGF/Vorstand ohne Zusage"),
    QStringLiteral("Selbständiger"),
    QStringLiteral("Beamter"),
};
const QStringList employeeKinds = {
    QStringLiteral("Normalbeitrag"),  QStringLiteral("Regelbeitrag"),   QStringLiteral("1/2 Regelbeitrag"),
    QStringLiteral("Mindestbeitrag"), QStringLiteral("Höchstbeitrag"), QStringLiteral("individuell"),
};
const QStringList otherKinds = {
    QStringLiteral("Keine"),
    QStringLiteral("Mindestbeitrag"),
    QStringLiteral("Höchstbeitrag"),
    QStringLiteral("individuell"),
};

// One column of the selected row, read by name as the saving side wrote it.
class Record {
public:
    explicit Record(const platform::RecordSet& rs) : rs_(rs) {}
    QVariant operator[](const QString& column) const { return rs_.value(0, column); }
    QString text(const char* c) const { return clientdb::textFromDb((*this)[QString::fromUtf8(c)]); }
    qint64 integer(const QString& c) const { return clientdb::intFromDb((*this)[c]); }
    qint64 integer(const char* c) const { return integer(QString::fromUtf8(c)); }
    double amount(const QString& c) const { return clientdb::amountFromDb((*this)[c]); }
    double amount(const char* c) const { return amount(QString::fromUtf8(c)); }
    double rate(const char* c) const { return clientdb::rateFromDb((*this)[QString::fromUtf8(c)]); }
    bool flag(const char* c) const { return clientdb::boolFromDb((*this)[QString::fromUtf8(c)]); }
    QDate date(const char* c) const { return clientdb::dateFromDb((*this)[QString::fromUtf8(c)]); }

private:
    const platform::RecordSet& rs_;
};

QString setText(XEditField* field, const QString& text)
{
    field->setText(text);
    return field->text();
}

// The number-field idiom: the field shows the value in its display mode; the remembered
// text is what it shows and the calculation value is that text read back.
QString setNumber(NumberEditField* field, double value, double* calc = nullptr)
{
    field->SetValue(value);
    if (calc)
        *calc = Util::AusleseC(field->text());
    return field->text();
}

// A missing birth date leaves the field empty and the date unset.
QString setDate(DateEditfield* field, const QDate& date, QDate& calc)
{
    if (date.isValid())
        field->SetValue(date);
    else
        field->clear();
    calc = date;
    return field->text();
}

void setRows(QComboBox* list, const QStringList& rows)
{
    list->clear();
    list->addItems(rows);
    list->setCurrentIndex(-1);
}

class Loader {
public:
    Loader(class MainWindow& w, const Record& r, qint32 rowId, const QDateTime& now)
        : w_(w), r_(r), rowId_(rowId), now_(now), v(Variablen), p(w.tPerson), e(w.tEinkommen), s(Details_Gehalt()->tSteuer),
          m(w.tModelle)
    {
    }

    void run()
    {
        colours();
        v.Merker = r_.text("intern1") == u"Leer" ? QString() : r_.text("intern1");
        clientPerson();
        clientGroup();
        taxDetailAmounts();
        spousePerson();
        spouseGroup();
        income();
        taxAndInsurance();
        contractStartAndLawState();
        healthInsuranceRates();
        models();
        tariffAndPages();
        paymentPlan();
        w_.Ehepartner(v.Rewe_Veranl_01 == 2);
        if (v.Start == 1)
            Aenderung::takeLoadSnapshot(rowId_);
        if (gaveWay_)
            Aenderung::loadGaveWay();
        // The frame of the detailed provision amounts follows the loaded choice.
        s->applyOtherProvisionEntry();
    }

private:
    void colours()
    {
        const auto colour = [this](int n) {
            const QString f = QStringLiteral("Farbe%1").arg(n);
            return QColor(int(r_.integer(f + QStringLiteral("red"))), int(r_.integer(f + QStringLiteral("green"))),
                          int(r_.integer(f + QStringLiteral("blue"))));
        };
        Reg.co1 = colour(1);
        Reg.co2 = colour(2);
        Reg.co3 = colour(3);
        w_.SetColors(Reg.co1, Reg.co2, Reg.co3);
    }

    void clientPerson()
    {
        v.Vore_Vorname_01 = setText(p->boxe_Vorname_01, r_.text("Vorname"));
        v.Vore_Name_01 = setText(p->boxe_Name_01, r_.text("Nachname"));
        v.Vore_Sex_01 = selectStoredRow(p->Comb_Sex_01, r_.integer("Geschlecht"));
        v.Vore_Gebdat_01 = setDate(p->boxe_Gebdat_01, r_.date("Geburtstag"), v.Rewe_Gebdat_01);

        matchText(p->Comb_FamStand_01, r_.text("AN_FamStand"));
        if (p->Comb_FamStand_01->currentIndex() == -1)
            p->Comb_FamStand_01->setCurrentIndex(0);
        v.Vore_Famstand_01 = p->Comb_FamStand_01->currentText();
        p->Comb_Veranl_01->setEnabled(Util::GleicherText(v.Vore_Famstand_01, u"verheiratet"));

        v.vore_Strasse_01 = setText(p->boxe_Strasse_01, r_.text("AN_Strasse"));
        v.vore_PLZ_01 = setText(p->boxe_PLZ_01, r_.text("AN_PLZ"));
        v.vore_Ort_01 = setText(p->boxe_Ort_01, r_.text("AN_Ort"));

        // Files from before the reunified state rows hold the two halves of Berlin.
        const QString state = r_.text("Bundesland");
        if (Util::GleicherText(state, u"Berlin (West)") || Util::GleicherText(state, u"Berlin (Ost)")) {
            matchText(p->Comb_BLand_01, QStringLiteral("Berlin"));
            v.Vore_BLand_01 = QStringLiteral("Berlin");
        } else {
            matchText(p->Comb_BLand_01, state);
            v.Vore_BLand_01 = p->Comb_BLand_01->currentText();
        }

        selectStoredRow(p->Comb_Veranl_01, r_.integer("Veranlagung"));
        v.Vore_Veranl_01 = p->Comb_Veranl_01->currentText();
        v.Rewe_Veranl_01 = p->Comb_Veranl_01->currentIndex() + 1;

        // The end age as stored; the tariff's limits bound it once the contract start and
        // the tariff are in place.
        p->boxe_Endalter_01->setText(r_.text("Endalter"));
        v.Rewe_Endalter_01 = qRound(p->boxe_Endalter_01->value());
        v.Vore_Endalter_01 = p->boxe_Endalter_01->text();
    }

    void spousePerson()
    {
        v.Vore_VornamG_01 = setText(p->boxe_VornamG_01, r_.text("VornameG"));
        v.Vore_NameG_01 = setText(p->boxe_NameG_01, r_.text("NachnameG"));
        v.Vore_GebdatG_01 = setDate(p->boxe_GebdatG_01, r_.date("GeburtstagG"), v.Rewe_GebdatG_01);
    }

    // Rebuilds a group popup, selects the stored group (row 0 when it is none of them) and
    // returns the group's text.
    static QString selectGroup(QComboBox* list, const QStringList& rows, const QString& stored, bool spouse)
    {
        setRows(list, rows);
        matchText(list, mappedGroup(stored, spouse));
        if (list->currentIndex() == -1)
            list->setCurrentIndex(0);
        return list->currentText();
    }

    // The contribution kinds a group offers; the row chosen before carries over by number.
    static void setPensionKinds(QComboBox* list, const QStringList& rows, bool enabled)
    {
        const int before = list->currentIndex();
        setRows(list, rows);
        list->setCurrentIndex(before < 0 ? -1 : std::min(before, int(list->count()) - 1));
        list->setEnabled(enabled);
    }

    void zeroClientPension()
    {
        v.Vore_GRV_01 = setNumber(e->boxe_GRV_01, 0, &v.Rewe_GRV_01);
    }

    void clientGroup()
    {
        v.Vore_BerufsGr_01 = selectGroup(p->Comb_BerufsGr_01, clientGroups, r_.text("Berufsgruppe"), false);
        switch (groupKind(v.Vore_BerufsGr_01)) {
        case GroupKind::Employee:
            setPensionKinds(s->Comb_ArtGRV_01, employeeKinds, false);
            s->Comb_Sozpfl_01->setEnabled(false);
            s->Comb_Sozpfl_01->setCurrentIndex(0);
            s->Comb_ArtKV_01->setEnabled(true);
            s->Comb_ArtKV_01->setCurrentIndex(1);
            e->boxe_VWerk_01->setEnabled(false);
            e->boxe_VWerk_01->SetValue(0);
            v.Rewe_VWerk_01 = 0;
            m->Comb_AltEink_01->setEnabled(true);
            m->Comb_AltEink_01->setCurrentIndex(0);
            m->ModPotDyn->setEnabled(true);
            break;
        case GroupKind::CivilServant:
            setPensionKinds(s->Comb_ArtGRV_01, otherKinds, false);
            s->Comb_Sozpfl_01->setEnabled(false);
            s->Comb_Sozpfl_01->setCurrentIndex(1);
            s->Comb_ArtKV_01->setEnabled(false);
            e->boxe_VWerk_01->setEnabled(false);
            e->boxe_VWerk_01->SetValue(0);
            v.Rewe_VWerk_01 = 0;
            zeroClientPension();
            Steuerergebnis::showTaxableGrossCaption();
            break;
        case GroupKind::SelfPaying:
        case GroupKind::NotWorking:
            setPensionKinds(s->Comb_ArtGRV_01, otherKinds, true);
            s->Comb_Sozpfl_01->setEnabled(true);
            s->Comb_Sozpfl_01->setCurrentIndex(1);
            s->Comb_ArtKV_01->setEnabled(true);
            e->boxe_VWerk_01->setEnabled(true);
            zeroClientPension();
            Steuerergebnis::showTaxableGrossCaption();
            break;
        }
        // The models choice is stored: an employee's "Nein" survives, and nobody inherits the
        // previous client's choice. A row without one keeps what the group gives.
        matchText(m->Comb_AltEink_01, r_.text("AltEink"));
        v.vore_AltEink_01 = m->Comb_AltEink_01->currentText();
    }

    void spouseGroup()
    {
        QStringList spouseGroups = clientGroups;
        spouseGroups.prepend(QStringLiteral("nicht berufstätig"));
        v.Vore_BerufsGG_01 = selectGroup(p->Comb_BerufsGG_01, spouseGroups, r_.text("BerufsgruppeG"), true);
        const GroupKind kind = groupKind(v.Vore_BerufsGG_01);
        if (kind != GroupKind::NotWorking) {
            const bool selfPaying = kind == GroupKind::SelfPaying;
            setPensionKinds(s->Comb_ArtGRVG_01, kind == GroupKind::Employee ? employeeKinds : otherKinds, selfPaying);
            s->Comb_SozpflG_01->setEnabled(selfPaying);
            s->Comb_ArtKVG_01->setEnabled(kind != GroupKind::CivilServant);
            e->boxe_VWerkG_01->setEnabled(selfPaying);
            e->AngGatte2->show();
            if (kind != GroupKind::Employee)
                Steuerergebnis::showTaxableGrossCaption();
            return;
        }
        // A spouse without work: no income of their own, insured like the client.
        s->Comb_SozpflG_01->setCurrentIndex(1);
        s->Comb_ArtKVG_01->setEnabled(true);
        s->Comb_ArtKVG_01->setCurrentIndex(s->Comb_ArtKV_01->currentIndex());
        e->boxe_VWerkG_01->setEnabled(false);
        e->boxe_VWerkG_01->SetValue(0);
        v.Rewe_VWerkG_01 = 0;
        e->boxe_JBruttoG_01->SetValue(0);
        v.Rewe_JBruttoG_01 = 0;
        e->boxe_GRVG_01->setEnabled(false);
        v.Vore_GRVG_01 = setNumber(e->boxe_GRVG_01, 0, &v.Rewe_GRVG_01);
        e->boxe_BasisBtgG_01->setEnabled(true);
        v.Vore_BasisBtgG_01 = setNumber(e->boxe_BasisBtgG_01, 0);
        v.Rewe_BasisBtgG_01 = 0;
    }

    void taxDetailAmounts()
    {
        // Shown as SetValue would show them, without raising the fields' events; the
        // calculation takes the stored amount itself.
        const auto detail = [this](const char* column, NumberEditField* field, double& calc) {
            calc = r_.amount(column);
            field->setText(Util::FormWaehrC(calc));
        };
        detail("StbAV", s->boxe_StbAV_01, v.Rewe_StbAV_01);
        detail("SVbAV", s->boxe_SVbAV_01, v.Rewe_SVbAV_01);
        selectStoredRow(s->Comb_ArtVorsA_01, r_.integer("ArtVorsAufw"));
        detail("RVLVKap", s->boxe_RVLVKap_01, v.Rewe_RVLVKap_01);
        detail("RVOKap", s->boxe_RVOKap_01, v.Rewe_RVOKap_01);
        detail("HURis", s->boxe_HUR_01, v.Rewe_HUR_01);
        detail("BtgAV", s->boxe_BtgAV_01, v.Rewe_BtgAV_01);
        detail("BtgBU", s->boxe_BtgBU_01, v.Rewe_BtgBU_01);
        detail("Riester", s->boxe_Riester_01, v.Rewe_Riester_01);
    }

    void income()
    {
        // The taxable income is worked out anew from the loaded incomes, not kept from the
        // client shown before.
        v.Rewe_ZVE_01 = 0;
        v.Vore_JBrutto_01 = setNumber(e->boxe_JBrutto_01, r_.amount("JahresBrutto"));
        v.Rewe_JBrutto_01 = e->boxe_JBrutto_01->value() - v.Rewe_StbAV_01;
        v.Vore_BasisBtg_01 = setNumber(e->boxe_BasisBtg_01, r_.amount("BasisBtg"), &v.Rewe_BasisBtg_01);
        v.Vore_VWerk_01 = setNumber(e->boxe_VWerk_01, r_.amount("VersWerkBtg"), &v.Rewe_VWerk_01);
        v.Vore_JBruttoG_01 = setNumber(e->boxe_JBruttoG_01, r_.amount("JahresBruttoG"), &v.Rewe_JBruttoG_01);
        v.Vore_GRVG_01 = setNumber(e->boxe_GRVG_01, r_.amount("GRVBtgG"), &v.Rewe_GRVG_01);
        v.Vore_BasisBtgG_01 = setNumber(e->boxe_BasisBtgG_01, r_.amount("BasisBtgG"), &v.Rewe_BasisBtgG_01);
        v.Vore_VWerkG_01 = setNumber(e->boxe_VWerkG_01, r_.amount("VersWerkBtgG"), &v.Rewe_VWerkG_01);

        // The standard rows of this edition leave existing contracts out of the count.
        if (Util::GleicherText(v.Produktgeber, u"Korbelia") && rowId_ < 3)
            e->Comb_bestMBVers_01->setCurrentIndex(2);
        else
            selectStoredRow(e->Comb_bestMBVers_01, r_.integer("bestRRVers"));
        v.vore_bestRRVers_01 = e->Comb_bestMBVers_01->currentIndex();
        v.Rewe_bestRRVers_01 = v.vore_bestRRVers_01;

        v.Vore_SPSteuer_01 = setText(e->boxe_SpSteuer_01, r_.text("SpitzSteuerSatz"));
        v.Rewe_SpSteuer_01 = Util::AusleseC(v.Vore_SPSteuer_01) / 100;
    }

    void taxAndInsurance()
    {
        v.Vore_KiStpfl_01 = static_cast<qint8>(selectStoredRow(s->Comb_KiStpfl_01, r_.integer("Kirchensteuerpflichtig")));
        v.Vore_SozPfl_01 = selectStoredRow(s->Comb_Sozpfl_01, r_.integer("SozVerspflichtig"));
        selectPensionKind(s->Comb_ArtGRV_01, r_.text("ArtGRV"));
        v.Vore_ArtGRV_01 = s->Comb_ArtGRV_01->currentText();
        // An "individuell" amount is the adviser's entry, not a result: it comes back as
        // stored, ready to be changed.
        const bool individual = Util::GleicherText(v.Vore_ArtGRV_01, u"individuell");
        e->boxe_GRV_01->setEnabled(individual);
        if (individual)
            v.Vore_GRV_01 = setNumber(e->boxe_GRV_01, r_.amount("GRVBtg"), &v.Rewe_GRV_01);
        v.Vore_ArtKV_01 = selectStoredRow(s->Comb_ArtKV_01, r_.integer("Art_Krankenversicherung"));
        v.vore_KVZPro_01 = setNumber(s->boxe_KVZPro_01, r_.rate("KVZPro"), &v.Rewe_KVZPro_01);
        v.vore_KVZProG_01 = setNumber(s->boxe_KVZProG_01, r_.rate("KVZProG"), &v.Rewe_KVZProG_01);

        v.Vore_KVPVBtrG_01 = setNumber(s->boxe_KVPVBtrG_01, r_.amount("Beitrag_KVPVG"), &v.Rewe_KVPVBtrG_01);
        // A private premium shows the estimator's button; a load never hides it.
        if (r_.amount("Beitrag_KVPVG") > 0.1)
            s->Comm_KVPVBtrE_01->setVisible(true);
        setNumber(s->boxe_AGZUKVPV_01, r_.amount("AGZuschuss_KV_PV"), &v.Rewe_AGZUKVPV_01);
        // The field shows the core cover before the employer's subsidy.
        v.vore_KVPVBasis_01 = setNumber(s->boxe_KVPVBasis_01, r_.amount("Beitrag_KVPV") + v.Rewe_AGZUKVPV_01);
        v.Rewe_KVPVBasis_01 = s->boxe_KVPVBasis_01->value() - v.Rewe_AGZUKVPV_01;

        v.Beitrag_PVPfl = r_.amount("Beitrag_PVPfl");
        v.KVPVArt = static_cast<qint32>(r_.integer("ArtKVBtg"));
        const std::tuple<const char*, const char*, qint32&, double&> benefits[] = {
            {"CAntChefArzt", "BAntChefArzt", v.vore_CChefarzt_01, v.vore_BChefarzt_01},
            {"CAntEinbett", "BAntEinbett", v.vore_CEinbett_01, v.vore_BEinbett_01},
            {"CAntHeilPrak", "BAntHeilPrak", v.vore_CHeilPrak_01, v.vore_BHeilPrak_01},
            {"CAntZahnvers", "BAntZahnvers", v.vore_CZahnvers_01, v.vore_BZahnvers_01},
            {"CAntKiefer", "BAntKiefer", v.vore_CKiefer_01, v.vore_BKiefer_01},
        };
        for (const auto& [choice, amount, included, euros] : benefits)
            included = static_cast<qint32>(r_.integer(choice));
        for (const auto& [choice, amount, included, euros] : benefits)
            euros = r_.amount(amount);

        const bool clientPrivate = Util::GleicherText(s->Comb_ArtKV_01->currentText(), u"privat");
        for (const char* name : {"boxe_KVSatz_01", "Labn_KVSatz_01", "Labv_KVZPro_01", "boxe_KVZPro_01", "Labn_KVZPro_01"})
            if (QWidget* c = s->controls.find(QString::fromUtf8(name)))
                c->setVisible(!clientPrivate);

        v.Vore_SozPflG_01 = selectStoredRow(s->Comb_SozpflG_01, r_.integer("SozVerspflichtigG"));
        selectPensionKind(s->Comb_ArtGRVG_01, r_.text("ArtGRVG"));
        v.Vore_ArtGRVG_01 = s->Comb_ArtGRVG_01->currentText();
        e->boxe_GRVG_01->setEnabled(Util::GleicherText(v.Vore_ArtGRVG_01, u"individuell"));
        v.Vore_ArtKVG_01 = selectStoredRow(s->Comb_ArtKVG_01, r_.integer("Art_KrankenversicherungG"));
        const bool spousePrivate = Util::GleicherText(s->Comb_ArtKVG_01->currentText(), u"privat");
        for (const char* name : {"boxe_KVSatzG_01", "Labn_KVSatzG_01"})
            if (QWidget* c = s->controls.find(QString::fromUtf8(name)))
                c->setVisible(!spousePrivate);

        v.vore_SonsVors_01 = setNumber(s->boxe_SonsVors_01, r_.amount("SonstVors"), &v.Rewe_SonsVors_01);
        const qint32 allowances = selectStoredRow(s->Comb_Kindfrei_01, r_.integer("Kinderfreibeträge"));
        v.Vore_Kindfrei_01 = static_cast<qint8>(allowances);
        v.Rewe_Kindfrei_01 = allowances / 2.0;
        // Straight into the box's state: no redraw request and no action.
        s->Chec_PVKinder_01->Value = r_.flag("PVKinder");
        v.Vore_PVKinder_01 = s->Chec_PVKinder_01->Value;
        v.vore_werbkost_01 = setNumber(s->boxe_Werbkost_01, r_.amount("Werbkost"), &v.Rewe_Werbkost_01);
        v.vore_SonstEK_01 = setNumber(s->boxe_SonstEK_01, r_.amount("SonstEink"), &v.Rewe_SonstEK_01);
        v.Vore_Hinzu_01 = setNumber(s->boxe_Hinzu_01, r_.amount("HinzuBet"), &v.Rewe_Hinzu_01);
        v.vore_Freib_01 = setNumber(s->boxe_Freib_01, r_.amount("Freibet"), &v.Rewe_Freib_01);
    }

    // The contract start is never taken from the offer: each load starts it anew from today.
    void contractStartAndLawState()
    {
        const QDate start = contractStart(now_.date());
        m->boxe_VersBeg_01->SetValue(start);
        v.Rewe_VersBeg_01 = start;
        v.Vore_VersBeg_01 = m->boxe_VersBeg_01->text();
        e->Comb_StandBer_01->setCurrentIndex(1);
        v.Vore_StandBer_01 = static_cast<qint8>(e->Comb_StandBer_01->currentIndex());
        v.Rewe_StandBer_01 = e->Comb_StandBer_01->currentText();
    }

    void healthInsuranceRates()
    {
        v.Vore_KVSatz_01 = setNumber(s->boxe_KVSatz_01, 14.6, &v.Rewe_KVSatz_01);
        v.Vore_KVSatzG_01 = setNumber(s->boxe_KVSatzG_01, 14.6, &v.Rewe_KVSatzG_01);
    }

    // The Korbelia edition's models tab leaves out what the other editions offer.
    bool lean() const { return MainRules::providerGroup(v.Produktgeber) == MainRules::Provider::Korbelia; }

    // This edition's models tab may leave out Dynamik, the coupling of Individuell to another
    // model and the yearly increase (the Korbelia edition's layout hides them): a saved one
    // gives way, as the hidden control would still count. A coupled Individuell keeps the
    // contribution saved with it as its own amount.
    void models()
    {
        const bool lean = this->lean();
        m->Chec_BasPot_01->setvalue(r_.flag("Potential"));
        v.Vore_BasPot_01 = m->Chec_BasPot_01->Value;
        m->Chec_BasDyn_01->setvalue(r_.flag("Dynamik") && !lean);
        v.Vore_BasDyn_01 = m->Chec_BasDyn_01->Value;
        modelGaveWay_ = r_.flag("Dynamik") && lean;
        if (modelGaveWay_)
            giveWay(QStringLiteral("das gespeicherte Modell \"Basisrente DYNAMIK\""),
                    QStringLiteral("ohne dieses Modell"));
        m->Chec_BasisR_01->setvalue(r_.flag("Individuell"));
        v.Vore_BasisR_01 = m->Chec_BasisR_01->Value;
        v.Rewe_BasisR_01 = m->Chec_BasisR_01->Value;
        // A list the tab hides gives way to its first row. Where Individuell is not ticked,
        // neither the coupling nor the increase is a figure, and nothing is named.
        const bool individuell = m->Chec_BasisR_01->Value;
        const auto firstRowOnly = [&](QComboBox* list, const QString& saved, const QString& taken) {
            if (!lean || list->currentIndex() <= 0)
                return false;
            if (individuell)
                giveWay(saved.arg(list->currentText()), taken, true);
            list->setCurrentIndex(0);
            return individuell;
        };
        matchText(m->Comb_CoMod_01, r_.text("CoModell"));
        couplingGaveWay_ = firstRowOnly(
            m->Comb_CoMod_01, QStringLiteral("die gespeicherte Einbeziehung des Modells \"%1\" in die Basisrente INDIVIDUELL"),
            QStringLiteral("ohne sie"));
        v.Vore_CoMod_01 = m->Comb_CoMod_01->currentText();
        v.Vore_IndBtr_01 = setNumber(m->boxe_IndBtr_01, r_.amount("IndBtrg"), &v.Rewe_IndBtr_01);
        v.Vore_IndEB_01 = setNumber(m->boxe_IndEB_01, r_.amount("IndEB"), &v.Rewe_IndEB_01);
        matchText(m->Comb_BtrDyn_01, r_.text("DynamikSatz"));
        firstRowOnly(m->Comb_BtrDyn_01, QStringLiteral("die gespeicherte Beitragsdynamik \"%1\""),
                     QStringLiteral("mit der Beitragsdynamik \"%1\"").arg(m->Comb_BtrDyn_01->itemText(0)));
        v.Vore_BtrDyn_01 = m->Comb_BtrDyn_01->currentText();
        v.Rewe_BtrDyn_01 = Util::LeadingNumber(v.Vore_BtrDyn_01) / 100;  // "5%" is 0.05, as the popup's handler has it
    }

    // Today's contract start may give the client another entry age than the offer was saved
    // with: once the tariff and the payment mode are in place, the end age is bounded by the
    // tariff's limits for it, with the same messages, as a typed start bounds it; the limits
    // and the minimum contribution are then those of the bounded end age.
    void endAgeForTodaysStart() { p->takeEndAge(TabPerson::endAgeForDates(v.Rewe_Gebdat_01, v.Rewe_VersBeg_01)); }

    void tariffAndPages()
    {
        const QString provider = r_.text("Produktgeber");
        matchText(m->Comb_ProdG_01, Util::GleicherText(provider, u"Brenhall") ? QStringLiteral("Korbelia.life") : provider);
        v.Vore_ProdG_01 = m->Comb_ProdG_01->currentText();

        // The payment modes and tariffs are those offered for the loaded models and payment
        // mode, not those the window offered before: a single premium under Plan Invest comes
        // back as it was saved from whatever the window showed.
        w_.refillPaymentModes();
        paymentMode();

        // A Brenhall tariff the list does not offer (the Korbelia edition's) becomes Korbelia's;
        // any other the list does not offer (another edition's) gives way to its first tariff,
        // whatever the window showed before.
        w_.refillTariffList();
        const QString tariff = r_.text("Tarif");
        const bool oldTariff = tariff.section(u' ', 0, 0).compare(u"Brenhall", Qt::CaseInsensitive) == 0;
        const bool tariffOffered = matchText(m->Comb_Tarif_01, tariff);
        if (!tariffOffered && !(oldTariff && matchText(m->Comb_Tarif_01, QStringLiteral("Korbelia flex plan basic")))
            && m->Comb_Tarif_01->count() > 0)
            m->Comb_Tarif_01->setCurrentIndex(0);
        // A tariff this edition computes with but does not offer for the loaded choices is named.
        // Another edition's tariff (one without a tariff list leaves the standard row's) means
        // nothing here and was no choice among this edition's: it gives way without a word. The
        // standard rows hold no tariff of their own.
        if (!tariffOffered && rowId_ > 2 && computesWith(tariff))
            giveWay(QStringLiteral("den gespeicherten Tarif \"%1\"").arg(tariff),
                    QStringLiteral("mit dem Tarif \"%1\"").arg(m->Comb_Tarif_01->currentText()));
        v.Vore_Tarif_01 = m->Comb_Tarif_01->currentText();

        matchText(m->Comb_WEAusw_01, r_.text("WESatz"));
        v.Vore_WEAusw_01 = m->Comb_WEAusw_01->currentText();
        v.Rewe_WEAusw_01 = Util::AusleseC(v.Vore_WEAusw_01.chopped(std::min<qsizetype>(1, v.Vore_WEAusw_01.size())));
        v.WE = VariablenState::ZinsNr(v.Rewe_WEAusw_01);

        v.Vore_BRueck_01 = selectStoredRow(m->Comb_BRueck_01, r_.integer("BtgRueck"));

        if (m->Comb_erbrMRmZ_01->count() > 1)
            m->Comb_erbrMRmZ_01->setCurrentIndex(1);
        matchText(m->Comb_erbrMRmZ_01, r_.text("Rentenzins"));
        v.Vore_erbrMRmZ_01 = m->Comb_erbrMRmZ_01->currentText();
        v.Rewe_erbrMRmZ_01 = Util::AusleseC(QString(v.Vore_erbrMRmZ_01).remove(u'%'));
        v.RZ = m->Comb_erbrMRmZ_01->currentIndex() + 1;

        {
            // A contribution the load message names is named as raised, not raised twice.
            std::optional<TabModelle::QuietRaise> quiet;
            if (namesContribution())
                quiet.emplace();
            const double contribution = v.Rewe_IndBtr_01;
            endAgeForTodaysStart();
            planGivesWay();
            sayWhatGaveWay(v.Rewe_IndBtr_01 != contribution);
        }

        // The cover sheet is always left out after a load.
        const std::tuple<const char*, qint32&, qint32&> pages[] = {
            {"CH_Anschreiben", v.Vore_Anschrei_01, v.Rewe_Anschrei_01},
            {"CH_IhreDaten", v.Vore_IhreDat_01, v.Rewe_IhreDat_01},
            {"CH_Aktjahr", v.vore_AktJahr_01, v.Rewe_Aktjahr_01},
            {"CH_DAltEink", v.vore_DAltEink_01, v.Rewe_DAltEink_01},
            {"CH_Modell", v.vore_Modell_01, v.Rewe_Modell_01},
            {"CH_IhreEinz", v.Vore_IhreEinz_01, v.Rewe_IhreEinz_01},
            {"CH_ErgUeber", v.Vore_ErgUeber_01, v.Rewe_ErgUeber_01},
            {"CH_ErgGrafik", v.vore_ErgGrafik_01, v.Rewe_ErgGrafik_01},
            {"CH_HighlBl", v.vore_HighlBl_01, v.Rewe_HighlBl_01},
        };
        v.Vore_Deckblat_01 = 1;
        for (const auto& [column, remembered, flag] : pages)
            remembered = static_cast<qint32>(r_.integer(column));
        v.Rewe_Deckblat_01 = 1;
        for (const auto& [column, remembered, flag] : pages)
            flag = static_cast<qint32>(r_.integer(column));
        if (Util::GleicherText(v.Produktgeber, u"Korbelia"))
            v.Rewe_HighlBl_01 = 1;
    }

    // Whether `tariff` is one of this edition's own, offered with some payment mode.
    bool computesWith(const QString& tariff) const
    {
        const MainRules::Provider provider = MainRules::providerGroup(v.Produktgeber);
        for (const char* mode : {"monatlich", "Einmalbeitrag"})
            for (const QString& row : MainRules::tariffRows(provider, QString::fromUtf8(mode)))
                if (Util::GleicherText(row, tariff))
                    return true;
        return false;
    }

    // The saved payment mode where this edition offers it (the Korbelia edition sells monthly
    // payment only). Another edition's mode gives way to monthly payment, which every edition
    // offers, as a change on the models tab would: a regular payment leaves no single premium.
    void paymentMode()
    {
        const QString saved = r_.text("Zahlungsweise");
        const QString monthly = QStringLiteral("monatlich");
        const bool monthlyOnly = Util::GleicherText(v.Produktgeber, u"Korbelia");
        const bool offered = monthlyOnly ? Util::GleicherText(saved, monthly) : matchText(m->Comb_ZW_01, saved);
        if (monthlyOnly || !offered)
            matchText(m->Comb_ZW_01, monthly);
        v.Vore_ZW_01 = m->Comb_ZW_01->currentText();
        v.Rewe_ZW_01 = paymentsPerYear(v.Vore_ZW_01);
        if (offered)
            return;
        if (v.Rewe_ZW_01 > 0 && v.Rewe_IndEB_01 != 0) {
            v.Vore_IndEB_01 = setNumber(m->boxe_IndEB_01, 0, &v.Rewe_IndEB_01);
            gaveWay_ = true;
        }
        // A coupled contribution that gave way was the model's for the saved mode: it keeps what
        // the offer pays a year, as the model's would for the mode taken.
        const double savedPerYear = paymentsPerYear(saved);
        if (couplingGaveWay_ && savedPerYear > 0 && v.Rewe_ZW_01 > 0)
            v.Vore_IndBtr_01 = setNumber(m->boxe_IndBtr_01, Util::Runden(v.Rewe_IndBtr_01 * savedPerYear / v.Rewe_ZW_01, 2),
                                         &v.Rewe_IndBtr_01);
        if (saved.isEmpty())
            return;
        paymentGaveWay_ = true;
        giveWay(QStringLiteral("die gespeicherte Zahlungsweise \"%1\"").arg(saved),
                QStringLiteral("mit der Zahlungsweise \"%1\"").arg(v.Vore_ZW_01), true);
    }

    // What this edition does not offer and the load takes instead, for the load's one message;
    // the contribution is named after the last sentence that changes how it is paid.
    void giveWay(const QString& saved, const QString& taken, bool changesContribution = false)
    {
        if (changesContribution)
            contributionSentence_ = int(notOffered_.size());
        notOffered_ << QStringLiteral("Diese Ausgabe des Programms bietet %1 nicht an. Das Angebot wird %2 geladen")
                           .arg(saved, taken);
        gaveWay_ = true;
    }

    // Whether the load message speaks of the Individuell contribution: only where the adviser
    // types one (Potential and Dynamik compute their own, a coupled one is the model's) and
    // the load changed how it is paid.
    bool namesContribution() const
    {
        return contributionSentence_ >= 0 && m->modelState() == MainRules::ModelState::IndividuellAlone;
    }

    // The load's one message: what was saved and is taken instead, the contribution as the
    // window now shows it (`raised` to the tariff's minimum or not), or what is left to enter.
    void sayWhatGaveWay(bool raised)
    {
        if (notOffered_.isEmpty())
            return;
        QStringList sentences;
        for (const QString& sentence : notOffered_)
            sentences << sentence + u'.';
        if (namesContribution())
            sentences[contributionSentence_] =
                notOffered_[contributionSentence_]
                + (v.Rewe_IndBtr_01 <= 0
                       ? QStringLiteral(". Bitte geben Sie den Beitrag neu ein.")
                       : QStringLiteral(": Der Beitrag von %1 €%2 wird nun %3 gezahlt.")
                             .arg(Util::FormWaehrC(v.Rewe_IndBtr_01),
                                  raised ? QStringLiteral(" (auf den tariflichen Mindestbeitrag angehoben)") : QString(),
                                  paymentGaveWay_ ? v.Vore_ZW_01 : QStringLiteral("gleichbleibend")));
        else if (modelGaveWay_ && m->modelState() == MainRules::ModelState::None)
            sentences.last() += QStringLiteral(" Bitte wählen Sie ein Modell.");
        platform::Messages::show(sentences.join(QStringLiteral("\n\n")));
    }

    // The Korbelia edition's models tab offers no payment plan: a saved one gives way to the
    // plan "Standarddaten" leaves, no extra payment and no saving reinvested. It is named
    // where it counts, for an Individuell offer within the period.
    void planGivesWay()
    {
        if (!lean())
            return;
        dropPlan_ = true;
        if (!m->Chec_BasisR_01->Value)
            return;
        const int years = ZelvBASIS::RowsInUse(ZelvBASIS::BetrachtungsLZ());
        for (int n = 1; n <= years; ++n) {
            const QString year = QString::number(n);
            if (r_.amount(QStringLiteral("MorvikEB") + year) != 0
                || (n < years && r_.integer(QStringLiteral("MorvikVorNutz") + year) == 0)) {
                giveWay(QStringLiteral("die gespeicherte \"Individuelle Vorgabe der Einzahlungen\""),
                        QStringLiteral("ohne sie"));
                return;
            }
        }
    }

    void paymentPlan()
    {
        namespace Col = ZelvBASIS::Col;
        ZelvBASIS::YearTable& T = ZelvBASIS::MorvikVerlauf;
        for (int n = 1; n <= ZelvBASIS::YearTable::PlanRows; ++n) {
            const QString year = QString::number(n);
            T(n - 1, Col::IndExtraPayment) = dropPlan_ ? 0 : r_.amount(QStringLiteral("MorvikEB") + year);
            v.vore_Ebtg[size_t(n)] = T(n - 1, Col::IndExtraPayment);
            T(n - 1, Col::IndReinvestedSaving) = dropPlan_ ? 0 : r_.amount(QStringLiteral("MorvikVorteil") + year);
            // A reinvest flag is 0 or 1, whatever a file holds.
            T(n - 1, Col::IndNoReinvest) =
                !dropPlan_ && r_.integer(QStringLiteral("MorvikVorNutz") + year) == 0 ? 0.0 : 1.0;
            v.vore_VorNutz[size_t(n)] = static_cast<qint32>(T(n - 1, Col::IndNoReinvest));
        }
    }

    class MainWindow& w_;
    const Record& r_;
    qint32 rowId_;
    QDateTime now_;
    VariablenState& v;
    TabPerson* p;
    TabEinkommen* e;
    TabSteuer* s;
    TabModelle* m;
    QStringList notOffered_;             // what the edition does not offer, one sentence each
    bool gaveWay_ = false;               // what the one message names, or a single premium lost
    bool modelGaveWay_ = false;          // a saved model
    bool paymentGaveWay_ = false;        // the saved payment mode
    bool couplingGaveWay_ = false;       // a coupled Individuell contribution became its own
    int contributionSentence_ = -1;      // the last sentence that changes how it is paid
    bool dropPlan_ = false;              // the saved payment plan is not offered
};

}  // namespace

bool MainWindow::KundeLaden(qint32 rowId)
{
    Details_Gehalt();  // the tax details are filled too: made hidden on first use
    const QDateTime now = platform::Clock::now();
    const StartGuard start(0);  // the inputs are live again on every way out
    const auto rs = db->KundenDB->select(QStringLiteral("SELECT * from Kunden where ROWID=?"), {rowId});
    if (!rs) {
        clientdb::showDatabaseError(db->KundenDB->failureText());
        return false;
    }
    if (rs->rowCount() < 1) {
        platform::Messages::show(
            QStringLiteral("Die Datenbankdatei \"kd.db\" enthält keine Zeile mit der Nummer %1 (mehr).").arg(rowId));
        return false;
    }
    const Record record(*rs);
    Loader(*this, record, rowId, now).run();
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
    // The contract start is today's: an offer saved years ago may span a plan the fields
    // would refuse even with the end age bounded. It is loaded so, and the adviser told what
    // to mend.
    const ZelvBASIS::PlanPeriod plan = ZelvBASIS::currentPlanPeriod();
    if (!plan.fits())
        platform::Messages::show(plan.problemToMend());
    return true;
}
