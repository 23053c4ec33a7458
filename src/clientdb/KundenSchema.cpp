/*
 * Describes the table Kunden once, as an ordered list of columns, and derives from it the SQL that
 * creates and fills the table and the rows of default values. A KundenRow holds one value per
 * column at the column's position in that list, so list, INSERT and rows must keep the same order.
 * Datenbanken writes the standard rows from standardRow; its migration starts each row from
 * migrationDefaults and lays the old values over it through convertForCarry. The converters at the
 * end translate between program values and stored ones, with amounts and rates kept as scaled
 * integers. Some defaults come from Variablen at the moment a row is built, so its values must be
 * set by then.
 */
#include "clientdb/KundenSchema.h"

#include <QStringList>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "state/Util.h"
#include "state/Variablen.h"

namespace clientdb {

namespace {

using T = ColumnType;
using C = CarryKind;
using R = DefaultRule;

// Collects the columns in the order of the calls, which becomes their order in the table. Each
// helper fixes three things together: the declared type, how a migration converts an old value,
// and where the default comes from.
class ColumnTable {
public:
    std::vector<KundenColumn> cols;

    // An empty default is entered as Plain, which defaultValue turns into an empty string by the
    // carry kind.
    void text(const QString& n, const QString& v = {}) { add(n, T::Varchar, C::Text, v.isEmpty() ? R::Plain : R::Value, v); }
    // A default of 0 becomes Plain and comes out as 0 again; any other number is kept as the
    // column's own value.
    void integer(const QString& n, qint64 v = 0) { add(n, T::Int64, C::Integer, v ? R::Value : R::Plain, v); }
    // A list position declared as text: written and carried as an integer.
    void positionAsText(const QString& n) { add(n, T::Varchar, C::Integer, R::Plain, {}); }
    void flag(const QString& n) { add(n, T::Boolean, C::Boolean, R::Plain, {}); }
    // An invalid date means no default: the column starts as null, as Versicherungsbeginn does.
    void date(const QString& n, const QDate& d) { add(n, T::Date, C::Date, d.isValid() ? R::Value : R::None, d); }
    // For defaults that are known only when a row is built, such as the current year; the list
    // itself is built once and must not freeze them.
    void rule(const QString& n, T type, C carry, R r) { add(n, type, carry, r, {}); }
    // NotCarried makes the migration skip the old value, so the column is null in a migrated row.
    void reserved(const QString& n, T type) { add(n, type, C::NotCarried, R::None, {}); }
    // A run such as MorvikEB1 .. MorvikEB50.
    void integerRun(const QString& stem, int count, qint64 v)
    {
        for (int i = 1; i <= count; ++i)
            integer(stem + QString::number(i), v);
    }

private:
    void add(const QString& n, T type, C carry, R r, const QVariant& v) { cols.push_back({n, type, carry, r, v}); }
};

// A new or renamed column reaches an existing file only through a migration. While row 1 exists,
// its DBVersion alone decides on that, so a change here needs a higher currentSchemaVersion in
// Datenbanken.cpp and a Variablen.DBVersion that is not below it; otherwise the file is left as it
// is, or migrated at each start. Old values are found by column name, so a renamed column starts
// from its default.
std::vector<KundenColumn> buildColumns()
{
    ColumnTable t;
    t.text("Gesellschaft", "Kunde");
    t.integer("Schlüssel", 1);
    // The migration never copies the old version: the rebuilt rows take the current one from this
    // rule, which is what stops the next start from migrating again.
    t.rule("DBVersion", T::Varchar, C::Text, R::SchemaVersion);
    t.text("ZelvTool", "Zelv Morvik!");
    for (const char* n : {"intern1", "intern2", "intern3", "intern4"})
        t.text(n, "Leer");
    t.rule("BerechJahr", T::Int64, C::Integer, R::CurrentYear);
    t.text("TarifVersion", "2018");
    // Colour scheme: 1 = 240/255/252, 2 = 9/77/43, 3 = 255/0/0, stored red, green, blue runs.
    const std::pair<const char*, qint64> colours[] = {
        {"Farbe1red", 240},  {"Farbe2red", 9},    {"Farbe3red", 255}, {"Farbe1green", 255}, {"Farbe2green", 77},
        {"Farbe3green", 0}, {"Farbe1blue", 252}, {"Farbe2blue", 43}, {"Farbe3blue", 0},
    };
    for (const auto& [n, v] : colours)
        t.integer(n, v);
    for (const char* n : {"Darstellung_VL", "Darstellung_KV", "Darstellung_AG"})
        t.reserved(n, T::Boolean);
    t.text("Vorname");
    t.text("Nachname");
    t.integer("Geschlecht");
    t.date("Geburtstag", QDate(1975, 1, 1));
    t.text("AN_FamStand", "ledig");
    t.text("AN_Strasse");
    t.text("AN_PLZ");
    t.text("AN_Ort");
    t.text("Bundesland", "Baden-Württemberg");
    t.integer("Veranlagung");
    t.text("Endalter", "67");
    t.integer("Kinderfreibeträge");
    t.flag("PVKinder");
    t.text("Berufsgruppe", "Arbeitnehmer");
    t.text("VornameG");
    t.text("NachnameG");
    t.integer("GeschlechtG", 1);
    t.date("GeburtstagG", QDate(1978, 1, 1));
    t.text("BerufsgruppeG", "nicht berufstätig");
    t.integer("Berechnungsstand");
    t.integer("JahresBrutto", 40000000);
    t.integer("GRVBtg", 7960000);
    for (const char* n : {"BasisBtg", "VersWerkBtg", "JahresBruttoG", "GRVBtgG", "BasisBtgG", "VersWerkBtgG"})
        t.integer(n);
    t.integer("bestRRVers", 1);
    t.text("SpitzSteuerSatz");
    t.integer("Kirchensteuerpflichtig");
    t.integer("SozVerspflichtig");
    t.positionAsText("ArtGRV");
    t.integer("Art_Krankenversicherung");
    t.integer("Art_KrankenversicherungG");
    t.integer("Beitragssatz_KVG", 1460000);
    t.integer("Beitragssatz_KV", 1460000);
    // On the scale of rateFromDb, 110000 is 1.1. The migration leaves this default and the next in
    // rows 1 and 2, while the other rows carry over their old rates.
    t.integer("KVZPro", 110000);
    t.integer("KVZProG", 110000);
    for (const char* n : {"Beitrag_KVPVG", "Beitrag_KVPV", "AGZuschuss_KV_PV", "Beitrag_PVPfl", "ArtKVBtg"})
        t.integer(n);
    for (const char* n : {"CAntChefArzt", "CAntEinbett", "CAntHeilPrak", "CAntZahnvers", "CAntKiefer"})
        t.integer(n, 1);
    for (const char* n : {"BAntChefArzt", "BAntEinbett", "BAntHeilPrak", "BAntZahnvers", "BAntKiefer"})
        t.integer(n);
    t.integer("SozVerspflichtigG");
    t.positionAsText("ArtGRVG");
    t.integer("Hinzubet");
    t.integer("Werbkost", 1000000);
    for (const char* n : {"SonstEink", "SonstVors", "Freibet"})
        t.integer(n);
    t.integer("ZVE", 33928000);
    t.date("Versicherungsbeginn", QDate());
    t.text("AltEink", "Ja");
    t.text("Zahlungsweise", "monatlich");
    t.flag("Potential");
    t.reserved("Dynamisch", T::Boolean);
    t.flag("Individuell");
    t.text("CoModell", "Nein");
    t.integer("IndBtrg");
    t.integer("IndEB");
    t.integerRun("MorvikEB", 50, 0);
    t.integerRun("MorvikVorteil", 50, 0);
    t.integerRun("MorvikVorNutz", 50, 1);
    t.flag("Dynamik");
    t.text("DynamikSatz", "0%");
    t.text("Produktgeber", "Korbelia");
    t.text("Tarif", "Korbelia flex plan basic");
    t.text("WESatz", "6%");
    t.integer("BtgRueck");
    t.rule("RentenZins", T::Varchar, C::Text, R::RentenZins);
    // Print choices: 1 leaves the page out of printing.
    const std::pair<const char*, qint64> printChoices[] = {
        {"CH_Deckblatt", 1}, {"CH_Anschreiben", 0}, {"CH_IhreDaten", 0}, {"CH_Aktjahr", 0},
        {"CH_DAltEink", 1},  {"CH_Modell", 0},      {"CH_IhreEinz", 0},  {"CH_ErgUeber", 0},
        {"CH_ErgGrafik", 0}, {"CH_HighlBl", 1},
    };
    for (const auto& [n, v] : printChoices)
        t.integer(n, v);
    for (const char* n : {"StbAV", "SVbAV", "ArtVorsAufw", "RVLVKap", "RVOKap", "Riester", "HURis", "BtgAV", "BtgBU"})
        t.integer(n);
    // Reserved columns: part of every row, written and read by nothing.
    const std::pair<const char*, T> reserved[] = {
        {"AuswBestZins", T::Int64},     {"BestandZins", T::Int64},     {"ArtAltLV", T::Int64},
        {"ArtFRV", T::Int64},           {"ProdGeb", T::Int64},         {"ProdGNeu", T::Int64},
        {"AuswAltNeuZins", T::Int64},   {"AltNeuZins", T::Int64},      {"WE_Auswahl", T::Varchar},
        {"Wertentwicklung", T::Int64},  {"AbschlDat", T::Date},        {"CH_LV2004", T::Boolean},
        {"ArtDauer", T::Int64},         {"Faelligkeit", T::Date},      {"Dauer", T::Int64},
        {"ZWSparR", T::Varchar},        {"Lfd_Sparrate", T::Int64},    {"SparEB", T::Int64},
        {"RKW", T::Int64},              {"Ablaufleist", T::Int64},     {"AblBtrgfrei", T::Int64},
        {"Erste_Zuzahlung", T::Int64},  {"Tarifbezeichnung", T::Varchar}, {"Vor_ErrbKapital", T::Int64},
        {"Vor_Rentenzins", T::Int64},   {"Vor_ErrbaRente", T::Int64},  {"Rentenzins2", T::Int64},
        {"AngenWE_Ausz", T::Int64},     {"Dauer_Ausz", T::Int64},      {"Deckblatt", T::Int64},
        {"Anschreiben", T::Int64},      {"ErgUebersicht", T::Int64},   {"ErgGrafik", T::Int64},
        {"Highlight", T::Int64},
    };
    for (const auto& [n, type] : reserved)
        t.reserved(n, type);
    t.flag("Abschluss");
    t.reserved("AbschlussDat", T::Date);
    // The fixed date serves migrated rows whose old table lacks this column; standardRow puts the
    // current day in its place.
    t.date("ErstellDatum", QDate(2016, 12, 31));
    t.reserved("ErstellZeit", T::Varchar);
    // A member is not moved out by a plain return, so without the move the whole list would be
    // copied.
    return std::move(t.cols);
}

// The name is not escaped, so no column name may contain a double quote.
QString quoted(const QString& name) { return u'"' + name + u'"'; }

// The rule is asked first; only Plain goes on to the second switch, where the carry kind picks the
// empty value.
QVariant defaultValue(const KundenColumn& c, const QDateTime& now)
{
    switch (c.rule) {
    case R::Value:
        return c.type == T::Date ? dateToDb(c.value.toDate()) : c.value;
    case R::CurrentYear:
        return qint64(now.date().year());
    case R::SchemaVersion:
        return QString::number(Variablen.DBVersion);
    case R::RentenZins:
        return Util::FormProC(Variablen.VURVSatz2) + u'%';
    case R::None:
        return {};
    case R::Plain:
        break;
    }
    switch (c.carry) {
    case C::Text:
        return QString();
    case C::Integer:
        return qint64(0);
    case C::Boolean:
        return false;
    case C::Date:
    case C::NotCarried:
        break;
    }
    return {};
}

// Halves round away from zero: 2.5 becomes 3. The bound lies just below the largest 64-bit
// integer, about 9.22e18, so the rounding cannot overflow.
qint64 roundToInt64(double x)
{
    // Out of range (or NaN) has no sound integer: hold 0 rather than undefined behaviour.
    if (!std::isfinite(x) || std::fabs(x) >= 9.2e18)
        return 0;
    return std::llround(x);
}

}  // namespace

// Built on the first call and kept for the rest of the run, so references into it stay valid.
const std::vector<KundenColumn>& KundenColumns()
{
    static const std::vector<KundenColumn> columns = buildColumns();
    return columns;
}

// Answers -1 for an unknown name. The position counts from 0 without the row id, so
// addStandardRows adds 1 after it has put the row id in front.
int KundenColumnIndex(const QString& name)
{
    const auto& cols = KundenColumns();
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString typeWord(ColumnType type)
{
    switch (type) {
    case T::Varchar:
        return QStringLiteral("varchar");
    case T::Int64:
        return QStringLiteral("int64");
    case T::Boolean:
        return QStringLiteral("boolean");
    case T::Date:
        return QStringLiteral("date");
    }
    return {};
}

// The statement fails when Kunden already exists, so callers first drop the old table or rename
// it, as the migration does. No column is declared as a key: rows are identified by ROWID, and
// Schlüssel is an ordinary column.
QString createTableKundenSql()
{
    QStringList defs;
    for (const auto& c : KundenColumns())
        defs << quoted(c.name) + u' ' + typeWord(c.type);
    return QStringLiteral("CREATE TABLE Kunden(") + defs.join(QStringLiteral(", ")) + u')';
}

// With withRowId the row id takes the first place, and the bound row must carry it there. Without
// it the engine assigns the ids itself.
QString insertKundenSql(bool withRowId)
{
    QStringList names, marks;
    if (withRowId) {
        names << QStringLiteral("ROWID");
        marks << QStringLiteral("?");
    }
    for (const auto& c : KundenColumns()) {
        names << quoted(c.name);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO Kunden (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
           + marks.join(QStringLiteral(", ")) + u')';
}

// Gives one value per column, nulls included, so that positions match the INSERT. The migration
// copies this row for each old one and overwrites the columns it finds in the old table.
KundenRow migrationDefaults(const QDateTime& now)
{
    KundenRow row;
    row.reserve(qsizetype(KundenColumns().size()));
    for (const auto& c : KundenColumns())
        row << (c.carry == C::NotCarried ? QVariant() : defaultValue(c, now));
    return row;
}

// Differs from a migrated row's defaults in the columns set below. ErstellZeit is a reserved
// column that does get a value here, but a later migration does not carry it over.
KundenRow standardRow(const QDateTime& now, qint64 schluessel)
{
    KundenRow row = migrationDefaults(now);
    // The name must be one from the column list, since the position is used without a check for
    // -1.
    const auto set = [&row](const char* name, const QVariant& v) { row[KundenColumnIndex(QString::fromUtf8(name))] = v; };
    set("Schlüssel", schluessel);
    set("bestRRVers", qint64(2));
    set("Versicherungsbeginn", dateToDb(StandardVersBeg(now.date())));
    set("CH_Anschreiben", qint64(Variablen.Rewe_Anschrei_01));
    set("CH_IhreDaten", qint64(Variablen.Rewe_IhreDat_01));
    set("CH_Aktjahr", qint64(Variablen.Rewe_Aktjahr_01));
    set("CH_DAltEink", qint64(Variablen.Rewe_DAltEink_01));
    set("CH_Modell", qint64(Variablen.Rewe_Modell_01));
    set("CH_IhreEinz", qint64(Variablen.Rewe_IhreEinz_01));
    set("CH_ErgUeber", qint64(Variablen.Rewe_ErgUeber_01));
    set("CH_ErgGrafik", qint64(Variablen.Rewe_ErgGrafik_01));
    set("ErstellDatum", dateToDb(now.date()));
    set("ErstellZeit", now.time().toString(QStringLiteral("HH:mm:ss")));
    return row;
}

QString emptyKundenTableText()
{
    return QStringLiteral("Die Tabelle \"Kunden\" in der Datenbankdatei \"kd.db\" ist leer.");
}

// Up to the 16th the result is the 30th of the same month, or the 28th in February, leap years
// included; from the 17th it is the 14th of the next month. So 10 March gives 30 March, 17 March
// gives 14 April, and 20 December 2024 gives 14 January 2025.
QDate StandardVersBeg(const QDate& today)
{
    const int d = today.day(), m = today.month(), y = today.year();
    if (d + 14 < 31)
        return QDate(y, m, m == 2 ? 28 : 30);
    return m < 12 ? QDate(y, m + 1, 14) : QDate(y + 1, 1, 14);
}

namespace {
// A value goes into its column only when it comes back as it was; anything else fails the
// whole save rather than store a wrong number. The long double product rounds exactly.
qint64 scaledToDb(double x, int scale, double limit, const char* what)
{
    // The limit itself is already refused. The exception leaves before any value is returned, so
    // the caller has to catch it and give up the save.
    if (!std::isfinite(x) || std::fabs(x) >= limit)
        throw std::range_error(QStringLiteral("%1 %2 kann nicht genau gespeichert werden.")
                                   .arg(QString::fromUtf8(what),
                                        std::isfinite(x) ? Util::FormWaehrC(x) : QStringLiteral("(keine Zahl)"))
                                   .toStdString());
    return std::llround(static_cast<long double>(x) * scale);
}
// Reads through intFromDb, so null comes back as 0.
double scaledFromDb(const QVariant& v, int scale)
{
    return double(static_cast<long double>(intFromDb(v)) / scale);
}
}  // namespace

// Thousandths of a euro: 12.5 is stored as 12500, and digits beyond the third decimal are rounded
// away.
qint64 amountToDb(double euros) { return scaledToDb(euros, 1000, Util::AmountLimit, "Der Betrag"); }
// The limit is 2 to the power of 53; above it a double can no longer hold each whole number.
qint64 wholeToDb(double x) { return scaledToDb(x, 1, 9007199254740992.0, "Der Wert"); }
double amountFromDb(const QVariant& v) { return scaledFromDb(v, 1000); }
// Five decimals are kept: 14.6 is stored as 1460000, the default of Beitragssatz_KV.
qint64 rateToDb(double percent) { return scaledToDb(percent, 100000, Util::RateLimit, "Der Satz"); }
double rateFromDb(const QVariant& v) { return scaledFromDb(v, 100000); }

// Never fails: null, blobs and other types not listed count as 0. Text has to be understood too,
// because columns made by positionAsText are declared varchar and can hand their numbers back as
// text.
qint64 intFromDb(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        return v.toLongLong();
    case QMetaType::Double:
        return roundToInt64(v.toDouble());
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1;
        bool ok = false;
        // Whole numbers are tried before doubles so that long ones stay exact: 9007199254740993
        // would lose its last digit as a double. A text such as "3.7" fails here and is rounded to
        // 4 below.
        const qint64 whole = s.toLongLong(&ok);
        if (ok)
            return whole;
        const double d = s.toDouble(&ok);
        return roundToInt64(ok ? d : Util::LeadingNumber(s));
    }
    default:
        return 0;
    }
}

// A blob gives empty text instead of its bytes read as characters; numbers come back in their
// written form.
QString textFromDb(const QVariant& v)
{
    if (!v.isValid() || v.isNull() || v.typeId() == QMetaType::QByteArray)
        return {};
    return v.toString();
}

// The word "false" is caught here because intFromDb knows only "true". The rest follows the
// rounded integer: null and 0.4 are false, -1 is true.
bool boolFromDb(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return intFromDb(v) != 0;
}

// Gives an invalid date for null, numbers and text in neither form; dateToDb then stores that as
// null.
QDate dateFromDb(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() != QMetaType::QString)
        return {};
    const QString s = v.toString().trimmed();
    // "2024-05-17", "2024-05-17 00:00:00", "2024-05-17T08:30:00" or the German "17.05.2024".
    QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    // Ten characters cover the date in both forms and cut off a time. The separators differ, so no
    // text can match both.
    if (!d.isValid())
        d = QDate::fromString(s.left(10), QStringLiteral("dd.MM.yyyy"));
    return d;
}

QVariant dateToDb(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Chooses by carry kind, not by declared type. A null in the old table also replaces the column's
// default: a null Endalter becomes empty text, not "67", and a null number becomes 0.
QVariant convertForCarry(const QVariant& v, CarryKind kind)
{
    switch (kind) {
    case C::Text:
        return textFromDb(v);
    case C::Integer:
        return intFromDb(v);
    case C::Boolean:
        return boolFromDb(v);
    case C::Date:
        return dateToDb(dateFromDb(v));
    case C::NotCarried:
        break;
    }
    return {};
}

}  // namespace clientdb
