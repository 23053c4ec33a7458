#include "social/Tarife.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/DatedTable.h"
#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "platform/Workbook.h"
#include "social/ResourcenModule.h"
#include "state/FormChoices.h"
#include "state/Globale_Funktionen.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace Tarife {

double Mindestbeitrag = 0;
qint32 MindestEndalter = 50;
qint32 HöchstEndalter = 85;
double MindestZuzahlung = 0;

std::optional<ZinsR> Abl50, Abl500, Ablauf, GewRente;
double ABLBtg = 0;
double RFFakAblauf = 0;

namespace {

struct Seams {
    std::function<void(const QStringList&)> zinslisten;
    std::function<void(qint32, qint32)> tarifergebnisse;
    std::optional<Tarifbuecher> buecher;
};
Seams seams;

const platform::StateResetRegistrar resetTarife([] {
    Mindestbeitrag = 0;
    MindestEndalter = 50;
    HöchstEndalter = 85;
    MindestZuzahlung = 0;
    Abl50.reset();
    Abl500.reset();
    Ablauf.reset();
    GewRente.reset();
    ABLBtg = 0;
    RFFakAblauf = 0;
    seams = Seams{};
});


// ---- Tariff limits -------------------------------------------------------------------

constexpr double kBasicTotal = 10000;     // Brenhall Plan Basic: contributions over the whole term
constexpr double kKorbeliaTotal = 7200;   // Korbelia: the same
constexpr double kInvestSingle = 5000;    // Brenhall Plan Invest: the single premium
constexpr qint32 kKorbeliaMinTerm = 12;   // shortest Korbelia contract, in years
constexpr qint32 kKorbeliaMaxTerm = 57;   // longest Korbelia contract, in years

// The minimum per payment that spreads `total` over the term; 0 (so the provider's
// floor applies) when the term has no positive length.
double spreadOverTerm(double total, qint32 term)
{
    const double z = std::max(1.0, Variablen.Rewe_ZW_01);
    return term > 0 ? total / term / z : 0;
}

bool brenhallFamily(const QString& Produktgeber)
{
    return Util::GleicherText(Produktgeber, u"Brenhall") || Util::GleicherText(Produktgeber, u"QUENDRA");
}

bool korbelia(const QString& Produktgeber) { return Util::GleicherText(Produktgeber, u"Korbelia"); }

// Lowest end age the law allows a basic pension started in the year (0: no bound of the
// law's own). The program raises the tariff's bound for contracts started in 2012 only.
constexpr platform::Dated<qint32> gesetzlichesMindestEndalter[] = {
    {2011, 0, ""},
    {2012, 62, "§ 10 Abs. 1 Nr. 2 Buchst. b Doppelbuchst. aa EStG (contracts from 2012)"},
    {2013, 0, ""},
};


// ---- Korbelia tables ----------------------------------------------------------------

// Sheet n of the maturity workbooks holds the growth of 3 n %; ZinsR keeps it in these rows.
constexpr std::array<double ZinsR::*, 4> kRows = {&ZinsR::Reihe0, &ZinsR::Reihe3, &ZinsR::Reihe6, &ZinsR::Reihe9};

struct Tabellen {
    std::optional<platform::Workbook> rentenfaktoren, ablauf50, ablauf242;
    bool lesbar() const { return rentenfaktoren && ablauf50 && ablauf242; }
};

Tabellen parse(const QByteArray& rf, const QByteArray& a50, const QByteArray& a242)
{
    return {platform::Workbook::fromBytes(rf), platform::Workbook::fromBytes(a50),
            platform::Workbook::fromBytes(a242)};
}

// The embedded workbooks are read into tables once a run (again only after a failed reading).
const Tabellen& tabellen()
{
    static Tabellen current;
    static bool embeddedRead = false;
    if (seams.buecher) {
        current = parse(seams.buecher->RentenfakGR, seams.buecher->Ablauf_50, seams.buecher->Ablauf_242);
        embeddedRead = false;
    } else if (!embeddedRead || !current.lesbar()) {
        current = parse(ResourcenModule::RentenfakGR(), ResourcenModule::Ablauf_50(), ResourcenModule::Ablauf_242());
        embeddedRead = true;
    }
    return current;
}

// Ranges the tables cover: birth years by row, entry ages by row, end ages by column.
constexpr qint32 kFirstBirthYear = 1934, kLastBirthYear = 2020;
constexpr qint32 kFirstEntryAge = 18, kLastEntryAge = 63;
constexpr qint32 kFirstEndAge = 62, kLastEndAge = 75;

const QString kKeineTarifwerte = QStringLiteral(
    "Für diese Angaben liegen keine Tarifwerte vor.\n"
    "Die Tarifberechnung umfasst die Jahrgänge 1934 bis 2020, Eintrittsalter von 18 bis 63 Jahren "
    "und Endalter von 62 bis 75 Jahren bei einer Laufzeit von mindestens 12 Jahren.");
const QString kTarifdatenUnlesbar =
    QStringLiteral("Die Tarifdaten konnten nicht gelesen werden. Die Tarifberechnung ist nicht möglich.");

// Text of a result cell that both number-text readers read back as the same value (to the cent).
QString wertText(double x) { return QString::number(Util::Runden(x, 2), 'f', 2); }

}  // namespace

qint32 Tariflaufzeit()
{
    return Variablen.Rewe_Endalter_01
           - Globale_Funktionen::AgeAtStart(Variablen.Rewe_Gebdat_01, Variablen.Rewe_VersBeg_01);
}

QString Tarifwerte(const QString& Produktgeber, const QString& Tarif, double x, qint32 Eintrittsalter)
{
    const qint32 term = Tariflaufzeit();
    QString status = QStringLiteral("OK");

    std::optional<double> single;  // the tariff's minimum single premium
    if (brenhallFamily(Produktgeber)) {
        if (Util::GleicherText(Tarif, u"Brenhall Plan Basic")) {
            single = kBasicTotal;
            if (x == 12)
                Mindestbeitrag = std::max(40.0, spreadOverTerm(kBasicTotal, term));
            else if (x != 0)
                Mindestbeitrag = std::max(400.0 / x, spreadOverTerm(kBasicTotal, term));
            MindestZuzahlung = 750;
        } else if (Util::GleicherText(Tarif, u"Brenhall Plan Invest")) {
            // A single premium only; the end ages and the extra-payment minimum apply anyway.
            single = kInvestSingle;
            if (x != 0)
                status = QStringLiteral("Falsche Zahlungsweise für den Tarif");
            MindestZuzahlung = 750;
        }
    } else if (korbelia(Produktgeber)) {
        single = kKorbeliaTotal;
        if (x == 12)
            Mindestbeitrag = std::max(50.0, spreadOverTerm(kKorbeliaTotal, term));
        else if (x != 0)
            Mindestbeitrag = 0;
        MindestZuzahlung = 0;
    } else {
        status = QStringLiteral("Produktgeber nicht gefunden!");
    }
    // The minimum single premium is the minimum contribution for x = 0, and MinEB whatever x
    // is, so a single premium typed later, or brought back by a later change, is held to it.
    if (single) {
        Variablen.MinEB = *single;
        if (x == 0)
            Mindestbeitrag = *single;
    }

    const Endalter e = Endaltergrenzen(Produktgeber, Tarif, Eintrittsalter, Variablen.Rewe_VersBeg_01.year(),
                                       {MindestEndalter, HöchstEndalter});
    MindestEndalter = e.mindest;
    HöchstEndalter = e.hoechst;
    return status;
}

std::optional<Eintrittsalter> Eintrittsaltergrenzen(const QString& Produktgeber, const QString&)
{
    if (korbelia(Produktgeber))
        return Eintrittsalter{kFirstEntryAge, kLastEntryAge};
    return std::nullopt;
}

namespace {
bool takes(const std::optional<Eintrittsalter>& taken, qint32 age)
{
    return !taken || (age >= taken->mindest && age <= taken->hoechst);
}
}  // namespace

QString EintrittsalterMeldung(const QString& Produktgeber, const QString& Tarif, qint32 Eintrittsalter)
{
    const std::optional<Tarife::Eintrittsalter> taken = Eintrittsaltergrenzen(Produktgeber, Tarif);
    if (takes(taken, Eintrittsalter))
        return {};
    const QString tariff = Tarif.trimmed().isEmpty() ? QString() : Tarif.trimmed() + u' ';
    return QStringLiteral("Der Tarif %1nimmt nur Eintrittsalter von %2 bis %3 Jahren an!")
        .arg(tariff)
        .arg(taken->mindest)
        .arg(taken->hoechst);
}

Endalter Endaltergrenzen(const QString& Produktgeber, const QString& Tarif, qint32 Eintrittsalter, int Beginnjahr,
                         Endalter bisher)
{
    const qint32 a = Eintrittsalter;
    Endalter e = bisher;
    if (brenhallFamily(Produktgeber)) {
        if (Util::GleicherText(Tarif, u"Brenhall Plan Basic") || Util::GleicherText(Tarif, u"Brenhall Plan Invest"))
            e = {std::max(60, a + 2), std::min(85, a + 50)};
    } else if (korbelia(Produktgeber)) {
        // The shortest term binds only a client the tariff takes: past its highest entry age
        // it would ask for an end age above the highest.
        const bool taken = takes(Eintrittsaltergrenzen(Produktgeber, Tarif), a);
        e = {taken ? std::max(kFirstEndAge, a + kKorbeliaMinTerm) : kFirstEndAge,
             std::min(kLastEndAge, a + kKorbeliaMaxTerm)};
    }
    const qint32 gesetzlich = platform::fuerJahr(gesetzlichesMindestEndalter, Beginnjahr);
    if (gesetzlich > 0)
        e.mindest = std::max(e.mindest, gesetzlich);
    return e;
}

QStringList VURentZinsZeilen(double r1, double r2, double r3)
{
    QStringList rows;
    for (double r : {r1, r2, r3})
        rows << Util::FormProC(r) + u'%';
    return rows;
}

void VURentZins(double r1, double r2, double r3)
{
    if (Variablen.Start == 1)
        return;
    if (seams.zinslisten)
        seams.zinslisten(VURentZinsZeilen(r1, r2, r3));
}

void setZinslistenFueller(std::function<void(const QStringList&)> fueller) { seams.zinslisten = std::move(fueller); }

void setTarifergebnisseZeigen(std::function<void(qint32, qint32)> zeigen)
{
    seams.tarifergebnisse = std::move(zeigen);
}

void setTarifbuecher(std::optional<Tarifbuecher> buecher) { seams.buecher = std::move(buecher); }

bool FakKorbelia(qint32 Jahrgang, qint32 Endalter, qint32 Eintrittsalter)
{
    if (Variablen.Start == 1)
        return false;

    if (Jahrgang < kFirstBirthYear || Jahrgang > kLastBirthYear || Eintrittsalter < kFirstEntryAge
        || Eintrittsalter > kLastEntryAge || Endalter < kFirstEndAge || Endalter > kLastEndAge) {
        platform::Messages::show(kKeineTarifwerte);
        return false;
    }

    const Tabellen& t = tabellen();
    if (!t.lesbar()) {
        platform::Messages::show(kTarifdatenUnlesbar);
        return false;
    }

    const int rF = Jahrgang - (kFirstBirthYear - 1);
    const int rA = Eintrittsalter - (kFirstEntryAge - 1);
    const int c = Endalter - (kFirstEndAge - 1);

    ZinsR at50, at242;
    const std::optional<double> factor = t.rentenfaktoren->number(0, rF, c);
    bool complete = factor.has_value();
    for (int sheet = 0; sheet < 4 && complete; ++sheet) {
        const auto v50 = t.ablauf50->number(sheet, rA, c);
        const auto v242 = t.ablauf242->number(sheet, rA, c);
        complete = v50 && v242;
        if (complete) {
            at50.*kRows[sheet] = *v50;
            at242.*kRows[sheet] = *v242;
        }
    }
    if (!complete) {
        // A term under 12 years (or a damaged table): the cells hold no number.
        platform::Messages::show(kKeineTarifwerte);
        return false;
    }

    RFFakAblauf = *factor;
    Abl50 = at50;
    Abl500 = at242;
    return true;
}

void TarifberechnungKorbelia(double Pot_Beitrag, double Dyn_BeitragErst)
{
    const FormChoices form = formChoices();
    Abl50 = ZinsR{};
    Abl500 = ZinsR{};
    Ablauf = ZinsR{};
    GewRente = ZinsR{};

    if (!Globale_Funktionen::Alter_Vbeg())
        return;  // no birth date or contract start yet: nothing to compute
    // A client the tariff does not take is told so, not that the term is too short.
    const QString entryAgeRefused =
        EintrittsalterMeldung(QStringLiteral("Korbelia"), form.Comb_Tarif_01, Variablen.Alter);
    if (!entryAgeRefused.isEmpty()) {
        platform::Messages::show(entryAgeRefused);
        return;
    }
    if (Variablen.Rewe_Endalter_01 - Variablen.Alter < kKorbeliaMinTerm) {
        platform::Messages::show(QStringLiteral("Die Vertragslaufzeit muss mindestens 12 Jahre betragen!"));
        return;
    }

    if (form.Chec_BasPot_01)
        ABLBtg = Pot_Beitrag;
    else if (form.Chec_BasDyn_01)
        ABLBtg = Dyn_BeitragErst;
    else if (form.Chec_BasisR_01)
        ABLBtg = Variablen.Rewe_IndEB_01 + Variablen.Rewe_IndBtr_01;
    else
        ABLBtg = 0;

    if (!FakKorbelia(Variablen.Rewe_Gebdat_01.year(), Variablen.Rewe_Endalter_01, Variablen.Alter))
        return;

    // The straight line through the values at 50 and 242 (242 - 50 = 192), unbounded. Multiplying
    // before dividing keeps the support points exact: 50 and 242 give the table values unchanged.
    for (const auto row : kRows) {
        (*Ablauf).*row = (*Abl50).*row + ((*Abl500).*row - (*Abl50).*row) * (ABLBtg - 50) / 192;
        (*GewRente).*row = (*Ablauf).*row / 10000 * RFFakAblauf;
    }

    double* const capital[4] = {&Variablen.KapWe1, &Variablen.KapWe2, &Variablen.KapWe3, &Variablen.KapWe4};
    double* const pension[4] = {&Variablen.Re1ZWe1, &Variablen.Re1ZWe2, &Variablen.Re1ZWe3, &Variablen.Re1ZWe4};
    for (int i = 0; i < 4; ++i) {
        *capital[i] = (*Ablauf).*kRows[i];
        *pension[i] = (*GewRente).*kRows[i];
        Variablen.Wert[i + 1][1] = wertText(*capital[i]);
        Variablen.Wert[i + 1][2] = wertText(*pension[i]);
    }
    Variablen.Garantiekapital = Variablen.KapWe1;
    Variablen.TarifBerechnet = true;  // every input change clears it again

    TarifergebnisseZeigen(VariablenState::ZinsNr(Variablen.Rewe_WEAusw_01), 1);
}

void TarifergebnisseZeigen(qint32 zeile, qint32 spalte)
{
    // Korbelia's result holds one pension, the constant one, whatever rate a popup shows.
    if (Util::GleicherText(Variablen.Produktgeber, u"Korbelia"))
        spalte = 1;
    if (Variablen.TarifBerechnet && seams.tarifergebnisse)
        seams.tarifergebnisse(zeile, spalte);
}

void TarifberechnungBrenhall(const QString&) {}

}  // namespace Tarife
