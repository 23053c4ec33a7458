#include "clientdb/Backups.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>

#include "clientdb/KundenSchema.h"

using platform::Database;

namespace clientdb {

namespace {

QString quoted(const QString& name) { return u'"' + name + u'"'; }
QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }
QString fileName(const QString& path) { return QFileInfo(path).fileName(); }
const QString journal = QStringLiteral("-journal");

// A sentence after one that ends with a path on its own line starts on the next line.
QString then(const QString& text, const QString& next)
{
    if (text.isEmpty())
        return next;
    return text.endsWith(u'\n') ? text + next : text + u' ' + next;
}

// A paragraph more, when there is one.
QString withParagraph(const QString& text, const QString& paragraph)
{
    if (paragraph.isEmpty())
        return text;
    return text.isEmpty() ? paragraph : text + QStringLiteral("\n\n") + paragraph;
}

QString technical(const QString& text, const QString& words)
{
    return platform::withTechnicalLine(text, words, QStringLiteral("\n\n"));
}

// The saved offers (every row but the standard rows); none when they cannot be counted.
std::optional<qint64> savedOffers(Database& db)
{
    switch (platform::tableState(db, QStringLiteral("Kunden"))) {
    case platform::TableState::Missing:
    case platform::TableState::Empty:
        return 0;
    case platform::TableState::Unknown:
        return std::nullopt;
    case platform::TableState::HasRows:
        break;
    }
    const auto rs = db.select(QStringLiteral("SELECT count(*) FROM Kunden WHERE ROWID NOT IN (1, 2)"));
    if (!rs || rs->rowCount() != 1)
        return std::nullopt;
    return rs->value(0, 0).toLongLong();
}

// What stands at a path that is no plain file.
void describeOddEntry(BackupFile& b, const QFileInfo& file)
{
    b.state = BackupState::NotAPlainFile;
    if (file.isSymLink()) {
        b.odd = file.exists() ? OddEntry::Link : platform::isLinkLoop(b.path) ? OddEntry::LinkLoop : OddEntry::LinkToNothing;
        b.target = file.symLinkTarget();
    } else {
        b.odd = file.isDir() ? OddEntry::Folder : OddEntry::Device;
    }
}

// The files of a folder whose names `pattern` matches in full, by the number it captures
// first (none: 1).
std::map<int, QString> numberedFiles(const QString& folder, const QString& pattern)
{
    const QRegularExpression name(QRegularExpression::anchoredPattern(pattern));
    std::map<int, QString> found;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (const auto m = name.match(entry); m.hasMatch()) {
            const int n = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
            if (n >= 1)
                found.emplace(n, QDir(folder).filePath(m.captured(0).chopped(m.captured(2).size())));
        }
    return found;
}

QString keptUnfinishedStem(const Generations& g) { return g.stem() + QStringLiteral("_unfertig"); }
QString keptLeftOverStem(const Generations& g, bool damaged)
{
    return g.stem() + (damaged ? QStringLiteral("_abgebrochen_defekt") : QStringLiteral("_abgebrochen"));
}
QString keptDamagedStem(const QString& name) { return QFileInfo(name).completeBaseName() + QStringLiteral("_defekt"); }
// A journal kept aside takes a name no database of the program's ever has beside it.
QString keptJournalStem(const QString& name)
{
    return QFileInfo(name).completeBaseName() + QStringLiteral("_protokoll");
}

// What the way back asks kd.db to be renamed to, for a rescue: "kd_defekt.db", "kd_defekt2.db", ...
const QString keptKdDbStem = QStringLiteral("kd_defekt");

// The files "<stem>.db", "<stem>2.db", ... of a folder, checked and counted.
std::vector<BackupFile> numberedBackups(const QString& folder, const QString& stem, bool keptAside,
                                        bool keptForRescue = false)
{
    std::vector<BackupFile> found;
    const QString pattern = QRegularExpression::escape(stem) + QStringLiteral("([2-9]|[1-9]\\d+)?\\.db()");
    for (const auto& [n, path] : numberedFiles(folder, pattern)) {
        found.push_back(checkBackup(path, true));
        found.back().keptAside = keptAside;
        found.back().keptForRescue = keptForRescue;
    }
    return found;
}

// Every file a start of these generations kept aside under a name of its own, checked.
std::vector<BackupFile> keptAsideFiles(const Generations& g)
{
    std::vector<BackupFile> kept;
    for (const QString& stem : {keptDamagedStem(g.latest), keptDamagedStem(g.previous), keptLeftOverStem(g, false),
                                keptLeftOverStem(g, true), keptUnfinishedStem(g)})
        for (BackupFile& file : numberedBackups(g.folder, stem, true))
            kept.push_back(std::move(file));
    return kept;
}

}  // namespace

QString BackupFile::name() const { return fileName(path); }

bool BackupFile::mayHoldOffers() const
{
    switch (state) {
    case BackupState::Missing:
    case BackupState::Empty:
        return false;
    case BackupState::Intact:
        return !offers || *offers > 0;
    case BackupState::Damaged:
    case BackupState::Unreadable:
    case BackupState::NotAPlainFile:
    case BackupState::Unfinished:
        break;
    }
    return true;
}

BackupFile checkBackup(const QString& path, bool countOffers)
{
    BackupFile b;
    b.path = path;
    b.stamp = platform::stampOf(path);
    if (!b.stamp)
        return b;
    constexpr qint64 perMillisecond = 1000000;
    b.taken = QDateTime::fromMSecsSinceEpoch(b.stamp->modified / perMillisecond);
    // A link is never taken for what it points to: moving it would move no backup.
    const QFileInfo file(path);
    if (file.isSymLink() || !file.isFile()) {
        describeOddEntry(b, file);
        return b;
    }
    if (b.stamp->size == 0) {
        b.state = BackupState::Empty;  // holds nothing, whoever may read it
        return b;
    }
    Database db;
    const platform::HealthCheck check = db.openChecked(path, Database::OpenMode::ReadOnly);
    b.code = check.code;
    b.finding = check.finding;
    switch (check.health) {
    case platform::FileHealth::Intact:
        b.state = BackupState::Intact;
        break;
    case platform::FileHealth::Damaged:
    case platform::FileHealth::NotADatabase:
        b.state = BackupState::Damaged;
        break;
    case platform::FileHealth::Unreadable:
        b.state = platform::holdsUnfinishedChange(check) ? BackupState::Unfinished : BackupState::Unreadable;
        break;
    }
    if (countOffers && b.intact()) {
        b.counted = true;
        b.offers = savedOffers(db);
    }
    return b;
}

BackupFile refreshed(const BackupFile& checked)
{
    return platform::stampOf(checked.path) == checked.stamp ? checked : checkBackup(checked.path, checked.counted);
}

QString Generations::leftOverPath(int n) const
{
    return latestPath() + QStringLiteral(".neu") + (n > 1 ? QString::number(n) : QString());
}

QString Generations::stem() const { return QFileInfo(latest).completeBaseName(); }

Generations startBackups(const QString& folder)
{
    return {folder,
            QStringLiteral("kd_save.db"),
            QStringLiteral("kd_save2.db"),
            QStringLiteral("Datenbankfehler: Die Sicherung von \"kd.db\" konnte nicht angelegt werden."),
            QStringLiteral("Sicherung"),
            QStringLiteral("Sicherungen"),
            QStringLiteral("die Sicherung des vorigen Starts")};
}

Generations migrationCopies(const QString& folder)
{
    return {folder,
            QStringLiteral("kd_save_Rerorg.db"),
            QStringLiteral("kd_save_Rerorg2.db"),
            QStringLiteral("Die Sicherungskopie \"kd_save_Rerorg.db\" konnte nicht angelegt werden. Die Datenbank wird "
                           "nicht umgestellt."),
            QStringLiteral("Kopie"),
            QStringLiteral("Kopien"),
            QStringLiteral("die Kopie vor der vorigen Umstellung"),
            // A migration that did not happen costs no copy: the one before it still holds the state.
            true};
}

std::vector<BackupFile> checkGenerations(const Generations& g)
{
    return {checkBackup(g.latestPath(), false), checkBackup(g.previousPath(), false)};
}

std::future<std::vector<BackupFile>> checkAhead(const Generations& g)
{
    return std::async(std::launch::async, [g] { return checkGenerations(g); });
}

std::vector<BackupFile> leftOverCopies(const Generations& g, bool countOffers)
{
    const QString pattern = QRegularExpression::escape(g.latest) + QStringLiteral("\\.neu([2-9]|[1-9]\\d+)?(")
                            + QRegularExpression::escape(journal) + QStringLiteral(")?");
    std::vector<BackupFile> found;
    for (const auto& [n, path] : numberedFiles(g.folder, pattern))
        found.push_back(checkBackup(path, countOffers));
    return found;
}

std::vector<BackupFile> backupsForRescue(const QString& folder)
{
    std::vector<BackupFile> backups;
    for (const Generations& g : {startBackups(folder), migrationCopies(folder)}) {
        // What stands there that is no copy at all is the rotation's matter.
        for (BackupFile& left : leftOverCopies(g, true))
            if (left.mayHoldOffers() && left.state != BackupState::NotAPlainFile)
                backups.push_back(std::move(left));
    }
    const Generations g = startBackups(folder);
    backups.push_back(checkBackup(g.latestPath(), true));
    backups.push_back(checkBackup(g.previousPath(), true));
    // A file kept aside goes before the first backup older than it, so the newest intact one
    // is the first way back.
    std::vector<BackupFile> kept;
    for (const Generations& of : {startBackups(folder), migrationCopies(folder)})
        for (BackupFile& file : keptAsideFiles(of))
            kept.push_back(std::move(file));
    // The copies before a migration (in the layout kd.db had then) and a kd.db an earlier way
    // back had renamed go among them by their times too.
    for (BackupFile& file : numberedBackups(folder, migrationCopies(folder).stem(), false))
        kept.push_back(std::move(file));
    for (BackupFile& file : numberedBackups(folder, keptKdDbStem, true, true))
        kept.push_back(std::move(file));
    std::stable_sort(kept.begin(), kept.end(),
                     [](const BackupFile& a, const BackupFile& b) { return a.taken > b.taken; });
    for (BackupFile& file : kept) {
        const auto older = std::find_if(backups.begin(), backups.end(), [&](const BackupFile& b) {
            return b.state != BackupState::Missing && !b.keptAside && b.taken < file.taken;
        });
        backups.insert(older, std::move(file));
    }
    return backups;
}

bool keepNewKdDbOut(const std::vector<BackupFile>& backups)
{
    return std::any_of(backups.cbegin(), backups.cend(), [](const BackupFile& b) { return b.keepsNewKdDbOut(); });
}

bool keepUnfinishedCopiesAside(const QString& folder)
{
    bool kept = false;
    for (const Generations& g : {startBackups(folder), migrationCopies(folder)})
        for (const BackupFile& left : leftOverCopies(g, false))
            if (left.state == BackupState::Unfinished)
                kept = bool(platform::keepAside(left.path, keptUnfinishedStem(g), journal)) || kept;
    return kept;
}

// ---------------------------------------------------------------- texts of a state

namespace {

QString whenTaken(const QDateTime& taken)
{
    return taken.toString(QStringLiteral("dd.MM.yyyy, HH:mm")) + QStringLiteral(" Uhr");
}

QString offerCount(const BackupFile& b)
{
    if (!b.offers)
        return QStringLiteral("die Angebote ließen sich nicht zählen");
    if (*b.offers == 0)
        return QStringLiteral("keine Angebote");
    return QLocale(QLocale::German, QLocale::Germany).toString(*b.offers)
           + (*b.offers == 1 ? QStringLiteral(" Angebot") : QStringLiteral(" Angebote"));
}

// What stands at a path that is no plain file: "ein Ordner", "eine Verknüpfung".
QString kindOf(const BackupFile& b)
{
    switch (b.odd) {
    case OddEntry::Folder:
        return QStringLiteral("ein Ordner");
    case OddEntry::Device:
        return QStringLiteral("ein Gerät oder eine Sonderdatei");
    default:
        return QStringLiteral("eine Verknüpfung");
    }
}

// The same, with where a link points when its target follows: "eine Verknüpfung auf".
QString shapeOf(const BackupFile& b)
{
    switch (b.odd) {
    case OddEntry::Link:
        return QStringLiteral("eine Verknüpfung auf");
    case OddEntry::LinkToNothing:
        return QStringLiteral("eine Verknüpfung auf eine Datei, die es nicht gibt");
    case OddEntry::LinkLoop:
        return QStringLiteral("eine Verknüpfung im Kreis (sie führt über Verknüpfungen wieder auf sich selbst) auf");
    default:
        return kindOf(b);
    }
}

QString hasTarget(const BackupFile& b) { return b.target.isEmpty() ? QString() : QStringLiteral(":\n") + nativePath(b.target); }

// What the adviser can do about what is no plain file.
QString adviceFor(const BackupFile& b)
{
    switch (b.odd) {
    case OddEntry::Link:
    case OddEntry::LinkToNothing:
        return QStringLiteral("Verschieben Sie die Verknüpfung in einen anderen Ordner (die Datei, auf die sie verweist, "
                              "bleibt dabei, wie sie ist)");
    case OddEntry::LinkLoop:
        return QStringLiteral("Verschieben Sie die Verknüpfung in einen anderen Ordner");
    case OddEntry::Folder:
        return QStringLiteral("Verschieben Sie den Ordner mit seinem Inhalt in einen anderen Ordner");
    case OddEntry::Device:
        break;
    }
    return QStringLiteral("Verschieben Sie sie in einen anderen Ordner");
}

// In German, naming the file: why it is no intact backup.
QString reasonOf(const BackupFile& b)
{
    switch (b.state) {
    case BackupState::NotAPlainFile: {
        const QString target = hasTarget(b);
        return quoted(b.name()) + QStringLiteral(" ist keine Sicherung, sondern ") + shapeOf(b)
               + (target.isEmpty() ? QStringLiteral(".") : target + u'\n');
    }
    case BackupState::Unfinished:
        return QStringLiteral("Neben ") + quoted(b.name()) + QStringLiteral(" liegt ihr Protokoll ")
               + quoted(fileName(b.journalPath())) + QStringLiteral(" einer Änderung, die nicht zu Ende kam.");
    default:
        return platform::failureReason(b.name(), b.code);
    }
}

// The file, with its journal when it holds an unfinished change.
QString filesOf(const BackupFile& b)
{
    return quoted(b.name())
           + (b.state == BackupState::Unfinished ? QStringLiteral(" mit ") + quoted(fileName(b.journalPath())) : QString());
}

// A kd.db kept for a rescue that the start cannot use is named as such, and asks nothing more.
QString keptForRescue(const BackupFile& b)
{
    return b.keptForRescue ? QStringLiteral(", für eine Rettung aufbewahrt") : QString();
}

// "kd_save.db" vom 16.12.2026, 09:12 Uhr: unbeschädigt, 50 Angebote
QString stateLine(const BackupFile& b)
{
    QString line = quoted(b.name());
    switch (b.state) {
    case BackupState::Missing:
        return line + QStringLiteral(": nicht vorhanden");
    case BackupState::NotAPlainFile:
        return line + QStringLiteral(": keine Sicherung, sondern ") + shapeOf(b) + hasTarget(b);
    default:
        break;
    }
    line += QStringLiteral(" vom ") + whenTaken(b.taken) + QStringLiteral(": ");
    switch (b.state) {
    case BackupState::Empty:
        return line + QStringLiteral("leer (0 Byte)");
    case BackupState::Intact:
        return line + QStringLiteral("unbeschädigt") + (b.counted ? QStringLiteral(", ") + offerCount(b) : QString());
    case BackupState::Damaged:
        return line + QStringLiteral("beschädigt") + keptForRescue(b);
    case BackupState::Unfinished:
        return line + QStringLiteral("unfertig, mit ihrem Protokoll ") + quoted(fileName(b.journalPath())) + keptForRescue(b);
    default:
        break;
    }
    return line + QStringLiteral("nicht lesbar") + keptForRescue(b);
}

using Backups = std::vector<const BackupFile*>;

// Those in `state` that keep a new kd.db from being made.
Backups backupsIn(const std::vector<BackupFile>& backups, BackupState state)
{
    Backups found;
    for (const BackupFile& b : backups)
        if (b.state == state && b.keepsNewKdDbOut())
            found.push_back(&b);
    return found;
}

// "a", "a" und "b", "a", "b" und "c".
QString names(const Backups& files)
{
    QStringList quotedNames;
    for (const BackupFile* b : files)
        quotedNames << filesOf(*b);
    const QString last = quotedNames.takeLast();
    return quotedNames.isEmpty() ? last : quotedNames.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

// "sie", "beide", "alle".
QString them(const Backups& files)
{
    return files.size() == 1 ? QStringLiteral("sie") : files.size() == 2 ? QStringLiteral("beide") : QStringLiteral("alle");
}

// What to do first about the backups the start never uses; empty when there are none.
QString untouchableBackupsText(const std::vector<BackupFile>& backups)
{
    const Backups unreadable = backupsIn(backups, BackupState::Unreadable);
    const Backups damaged = backupsIn(backups, BackupState::Damaged);
    QStringList text;
    if (!unreadable.empty())
        text << QStringLiteral("Prüfen Sie zuerst, ob Sie ") + names(unreadable)
                    + QStringLiteral(" lesen dürfen; starten Sie Zelv Morvik! dann neu.");
    for (const BackupFile* odd : backupsIn(backups, BackupState::NotAPlainFile))
        text << quoted(odd->name()) + QStringLiteral(" ist keine Sicherung, sondern ") + kindOf(*odd)
                    + QStringLiteral(": Zelv Morvik! verschiebt und ersetzt sie nicht. ") + adviceFor(*odd) + u'.';
    // What a start kept aside under a name of its own stays there; what is still in its place
    // is renamed before a new copy takes it.
    Backups damagedInPlace, damagedKept;
    for (const BackupFile* b : damaged)
        (b->keptAside ? damagedKept : damagedInPlace).push_back(b);
    const auto mayHold = [](const Backups& files) {
        return names(files)
               + (files.size() == 1 ? QStringLiteral(" ist beschädigt, kann aber noch Angebote enthalten")
                                    : QStringLiteral(" sind beschädigt, können aber noch Angebote enthalten"));
    };
    if (!damagedInPlace.empty())
        text << mayHold(damagedInPlace)
                    + QStringLiteral(": Zelv Morvik! löscht und überschreibt keine beschädigte Sicherung; bevor eine neue "
                                     "an ihre Stelle tritt, benennt es sie um und sagt, wo sie liegt. Lassen Sie ")
                    + them(damagedInPlace) + QStringLiteral(" retten.");
    if (!damagedKept.empty())
        text << mayHold(damagedKept) + QStringLiteral(": Zelv Morvik! hat ") + them(damagedKept)
                    + QStringLiteral(" für eine Rettung unter ")
                    + (damagedKept.size() == 1 ? QStringLiteral("diesem Namen") : QStringLiteral("diesen Namen"))
                    + QStringLiteral(" aufbewahrt und löscht sie nicht. Lassen Sie ") + them(damagedKept)
                    + QStringLiteral(" retten.");
    // A copy cut off holds pages of kd.db as far as it got; its journal takes it back to the
    // empty file it began as, so the two go to a rescue together and are never opened so.
    for (const BackupFile* unfinished : backupsIn(backups, BackupState::Unfinished))
        text << filesOf(*unfinished)
                    + QStringLiteral(" ist eine Sicherung, die ein abgebrochener Start nicht zu Ende kopiert hat: sie "
                                     "enthält Seiten von \"kd.db\" und damit vielleicht noch Angebote. Zusammen mit ihrem "
                                     "Protokoll geöffnet, ist sie leer; öffnen Sie sie deshalb nie, solange ihr Protokoll "
                                     "neben ihr liegt. ")
                    + (unfinished->keptAside
                           ? QStringLiteral("Zelv Morvik! hat beide Dateien für eine Rettung unter diesen Namen aufbewahrt "
                                            "und löscht sie nicht. Geben Sie sie zusammen zur Rettung.")
                           : QStringLiteral("Verschieben Sie beide Dateien zusammen in einen anderen Ordner und geben Sie "
                                            "sie zusammen zur Rettung."));
    return text.join(u'\n');
}

// The newest intact backup that holds or may hold offers, else the newest intact one, is the
// way back; a file still in kd.db's place is kept for a rescue under a name free now.
QString wayBack(const QString& folder, bool kdMissing, const std::vector<BackupFile>& backups)
{
    auto good = std::find_if(backups.cbegin(), backups.cend(),
                             [](const BackupFile& b) { return b.intact() && b.mayHoldOffers(); });
    if (good == backups.cend())
        good = std::find_if(backups.cbegin(), backups.cend(), [](const BackupFile& b) { return b.intact(); });
    const QString keptName = platform::freeName(folder, keptKdDbStem, QStringLiteral("db"));
    const QString keep = keptName.isEmpty()
                             ? QStringLiteral("Verschieben Sie \"kd.db\" in einen anderen Ordner")
                             : QStringLiteral("Benennen Sie \"kd.db\" in ") + quoted(keptName) + QStringLiteral(" um");
    Backups untouchable;
    for (const BackupFile& b : backups)
        if (!b.intact() && b.keepsNewKdDbOut())
            untouchable.push_back(&b);
    if (good == backups.cend() && untouchable.empty())
        return QStringLiteral("Es gibt keine unbeschädigte Sicherung. ") + keep
               + QStringLiteral(" und bewahren Sie sie für eine Rettung auf; beim nächsten Start legt Zelv Morvik! "
                                "eine neue \"kd.db\" ohne gespeicherte Angebote an.");
    // A new kd.db is made only once no backup may hold offers: the ones it cannot use leave
    // the folder first.
    if (good == backups.cend())
        return QStringLiteral("Es gibt keine unbeschädigte Sicherung, die Zelv Morvik! lesen kann. ")
               + (kdMissing ? QString() : keep + QStringLiteral(" und bewahren Sie sie für eine Rettung auf. "))
               + QStringLiteral("Um ohne gespeicherte Angebote neu zu beginnen, verschieben Sie ") + names(untouchable)
               + QStringLiteral(" in einen anderen Ordner und bewahren Sie ") + them(untouchable)
               + QStringLiteral(" für eine Rettung auf; erst dann legt Zelv Morvik! beim nächsten Start eine neue "
                                "\"kd.db\" an.");
    QStringList steps;
    if (!kdMissing)
        steps << keep + QStringLiteral(" (für eine spätere Rettung).");
    steps << QStringLiteral("Kopieren Sie ") + quoted(good->name()) + QStringLiteral(" nach \"kd.db\".")
          << QStringLiteral("Starten Sie Zelv Morvik! neu.");
    QString text = QStringLiteral("So holen Sie den Stand vom ") + whenTaken(good->taken) + QStringLiteral(" zurück:");
    for (int i = 0; i < steps.size(); ++i)
        text += QStringLiteral("\n%1. ").arg(i + 1) + steps[i];
    return text + QStringLiteral("\nWas danach gespeichert wurde, fehlt in der Sicherung.");
}

}  // namespace

QString untrustedDatabaseText(const QString& folder, const UntrustedFile& kd, const std::vector<BackupFile>& backups)
{
    using Reason = UntrustedFile::Reason;
    const platform::HealthCheck& check = kd.check;
    QString text;
    switch (kd.reason) {
    case Reason::Missing:
        text = QStringLiteral("Die Datenbankdatei \"kd.db\" fehlt.");
        break;
    case Reason::Empty:
        text = QStringLiteral("Die Datenbankdatei \"kd.db\" ist leer (0 Byte).");
        break;
    case Reason::WithoutTable:
        text = QStringLiteral("Die Datenbankdatei \"kd.db\" enthält keine Tabelle \"Kunden\".");
        break;
    case Reason::WithoutRows:
        text = emptyKundenTableText();
        break;
    case Reason::FailedCheck:
        switch (check.health) {
        case platform::FileHealth::NotADatabase:
            text = check.reason;
            break;
        case platform::FileHealth::Unreadable:
            text = QStringLiteral("Die Datenbankdatei \"kd.db\" kann nicht gelesen werden.\n") + check.reason;
            break;
        default:
            text = QStringLiteral("Die Datenbankdatei \"kd.db\" ist beschädigt.");
            break;
        }
        break;
    }
    const bool lost = kd.reason != Reason::FailedCheck;
    if (lost) {
        const bool offersCounted = std::any_of(backups.cbegin(), backups.cend(),
                                               [](const BackupFile& b) { return b.intact() && b.offers > 0; });
        const bool onlyUnchecked = std::all_of(backups.cbegin(), backups.cend(), [](const BackupFile& b) {
            return !b.mayHoldOffers() || b.state == BackupState::Damaged || b.state == BackupState::Unreadable
                   || b.state == BackupState::Unfinished;
        });
        text += offersCounted  ? QStringLiteral("\nEine Sicherung enthält aber gespeicherte Angebote.")
                : onlyUnchecked ? QStringLiteral("\nEine Sicherung ist aber beschädigt oder nicht lesbar und kann noch "
                                                 "gespeicherte Angebote enthalten.")
                                : QStringLiteral("\nEine Sicherung kann aber noch gespeicherte Angebote enthalten.");
    }
    text += QStringLiteral("\n\nZelv Morvik! hat ")
            + (kd.reason == Reason::Missing ? QStringLiteral("keine neue \"kd.db\" angelegt")
                                            : QStringLiteral("die Datei nicht verändert"))
            + QStringLiteral(", keine Sicherung überschrieben und wird jetzt beendet.\n\nOrdner:\n") + nativePath(folder)
            + QStringLiteral("\n\nSicherungen:");
    for (const BackupFile& backup : backups)
        text += u'\n' + stateLine(backup);
    text += QStringLiteral("\n\n");
    if (const QString first = untouchableBackupsText(backups); !first.isEmpty())
        text += first + QStringLiteral("\n\n");
    // A file the engine could not read may be readable once its rights or a lock are
    // mended; a path that is no file will not become one.
    if (!lost && check.health == platform::FileHealth::Unreadable && !check.finding.isEmpty())
        text += QStringLiteral("Prüfen Sie zuerst, ob Sie die Datei lesen dürfen und ob ein anderes Programm sie gerade "
                               "benutzt; starten Sie Zelv Morvik! dann neu.\n\nIst die Datei verloren: ");
    return technical(text + wayBack(folder, kd.reason == Reason::Missing, backups), check.finding);
}

// ---------------------------------------------------------------- the plan

RotationPlan planRotation(BackupState latest, BackupState previous)
{
    using Stuck = RotationPlan::Stuck;
    const auto stuck = [](BackupState s) {
        return s == BackupState::Unreadable || s == BackupState::NotAPlainFile || s == BackupState::Unfinished;
    };
    RotationPlan plan;
    if (stuck(latest)) {
        plan.stuck = Stuck::Latest;
        return plan;
    }
    // Only an intact latest copy moves on; a missing, empty or damaged one is where the new
    // copy goes, and the previous one stays.
    plan.moveLatest = latest == BackupState::Intact;
    if (plan.moveLatest && stuck(previous))
        return {Stuck::Previous, false, false, false};
    plan.keepLatestAside = latest == BackupState::Damaged;
    plan.keepPreviousAside = plan.moveLatest && previous == BackupState::Damaged;
    return plan;
}

LeftOverStep planLeftOver(BackupState state, bool heldBySource)
{
    switch (state) {
    case BackupState::NotAPlainFile:
        return LeftOverStep::Leave;
    case BackupState::Intact:
        return heldBySource ? LeftOverStep::Remove : LeftOverStep::KeepAside;
    case BackupState::Damaged:
        return LeftOverStep::KeepDamagedAside;
    case BackupState::Unreadable:
        return LeftOverStep::KeepAside;
    case BackupState::Missing:  // a journal without its copy
    case BackupState::Empty:
    case BackupState::Unfinished:
        break;
    }
    // A copy cut off holds nothing the source did not hold when it was taken.
    return LeftOverStep::Remove;
}

// ---------------------------------------------------------------- the steps

namespace {

// Which rows of the copy kd.db must hold as they are.
enum class Rows {
    Offers,        // its saved offers
    AllAndNoMore,  // all of them, and kd.db no other
};
// Whether kd.db holds the copy's Kunden rows as `rows` asks, compared row by row under the
// same id up to the first that differs, so no temporary files are needed, which a full disk
// may refuse. None when the two cannot be compared: another layout, a file that cannot be read.
std::optional<bool> rowsHeld(const QString& kdPath, const QString& copyPath, Rows rows)
{
    Database db;
    // Attached through a read-only connection, kd.db is read only.
    if (!db.open(copyPath, Database::OpenMode::ReadOnly) || !db.exec(QStringLiteral("ATTACH DATABASE ? AS kd"), {kdPath}))
        return std::nullopt;
    const auto columns = [&](const char* schema) {
        QStringList names;
        if (const auto rs = db.select(QStringLiteral("SELECT name FROM pragma_table_info('Kunden', ?) ORDER BY cid"),
                                      {QString::fromLatin1(schema)}))
            for (int r = 0; r < rs->rowCount(); ++r)
                names << rs->value(r, 0).toString();
        return names;
    };
    const QStringList names = columns("main");
    if (names.isEmpty() || names != columns("kd"))
        return std::nullopt;
    const auto single = [&](const QString& sql) -> std::optional<bool> {
        const auto rs = db.select(sql);
        if (!rs || rs->rowCount() != 1)
            return std::nullopt;
        return rs->value(0, 0).toLongLong() == 1;
    };
    if (rows == Rows::AllAndNoMore) {
        const auto sameCount =
            single(QStringLiteral("SELECT (SELECT count(*) FROM main.Kunden) = (SELECT count(*) FROM kd.Kunden)"));
        if (!sameCount || !*sameCount)
            return sameCount;
    }
    QStringList same;
    for (const QString& name : names) {
        const QString column = u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
        same << QStringLiteral("a.%1 IS b.%1").arg(column);
    }
    return single(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM main.Kunden a WHERE %1 NOT EXISTS (SELECT 1 FROM "
                                 "kd.Kunden b WHERE b.ROWID = a.ROWID AND %2))")
                      .arg(rows == Rows::Offers ? QStringLiteral("a.ROWID NOT IN (1, 2) AND") : QString(),
                           same.join(QStringLiteral(" AND "))));
}

// Whether every offer of the copy (checked and counted) is in kd.db as it is there: then the
// copy holds nothing of its own. A copy of kd.db as it still is holds its pages as they are;
// a copy that cannot be compared holds something.
bool heldBy(const QString& kdPath, const BackupFile& copy)
{
    if (copy.offers == 0)
        return true;
    if (!copy.offers)
        return false;
    return platform::samePages(kdPath, copy.path) || rowsHeld(kdPath, copy.path, Rows::Offers).value_or(false);
}

// Whether the copy holds kd.db's rows as they are, no more and no fewer.
bool holdsTheRowsOf(const QString& kdPath, const BackupFile& copy)
{
    return platform::samePages(kdPath, copy.path) || rowsHeld(kdPath, copy.path, Rows::AllAndNoMore).value_or(false);
}

// Removes a copy and then its journal: one without the other is never a copy that looks complete.
platform::FileResult removeWithJournal(const QString& path)
{
    for (const QString& file : {path, path + journal})
        if (platform::present(file)) {
            platform::FileResult removed = platform::fileOps().remove(file);
            if (!removed) {
                removed.path = file;
                return removed;
            }
        }
    return {true, {}, {}};
}

std::vector<LeftOverDone> clearLeftOvers(const Generations& g, const QString& sourcePath)
{
    std::vector<LeftOverDone> done;
    for (BackupFile& left : leftOverCopies(g, true)) {
        LeftOverDone d{std::move(left), {}, {}};
        d.step = planLeftOver(d.found.state, d.found.intact() && heldBy(sourcePath, d.found));
        switch (d.step) {
        case LeftOverStep::Leave:
            break;
        case LeftOverStep::Remove:
            d.result = removeWithJournal(d.found.path);
            break;
        case LeftOverStep::KeepAside:
        case LeftOverStep::KeepDamagedAside:
            d.result = platform::keepAside(d.found.path, keptLeftOverStem(g, d.step == LeftOverStep::KeepDamagedAside));
            // A journal left without its copy holds nothing.
            if (d.result && platform::present(d.found.journalPath()))
                platform::fileOps().remove(d.found.journalPath());
            break;
        }
        done.push_back(std::move(d));
    }
    return done;
}

// The first place for the new copy at which nothing stands, its journal's name included.
QString freshPath(const Generations& g)
{
    for (int n = 1; n <= platform::keptNames; ++n)
        if (const QString path = g.leftOverPath(n); !platform::present(path) && !platform::present(path + journal))
            return path;
    return g.leftOverPath(1);
}

}  // namespace

RotationOutcome executeRotation(Database& source, const Generations& g, const std::vector<BackupFile>& found)
{
    using Failed = RotationOutcome::Failed;
    platform::FileOps& files = platform::fileOps();
    RotationOutcome o;
    o.latest = refreshed(found.at(0));
    o.previous = refreshed(found.at(1));
    o.plan = planRotation(o.latest.state, o.previous.state);
    // A copy that holds the rows already is the new one: then nothing moves, so nothing is in the way.
    if (g.reuseLatest && o.latest.intact() && holdsTheRowsOf(source.path(), o.latest)) {
        o.leftOvers = clearLeftOvers(g, source.path());
        o.reused = true;
        return o;
    }
    if (o.plan.stuck != RotationPlan::Stuck::Nothing) {
        o.failed = Failed::Stuck;
        return o;
    }
    o.leftOvers = clearLeftOvers(g, source.path());

    o.freshPath = freshPath(g);
    const auto failed = [&](Failed step) {
        removeWithJournal(o.freshPath);
        o.failed = step;
        return o;
    };
    // The new copy is complete before any older generation moves.
    if (!source.backupTo(o.freshPath)) {
        o.copyFailure = source.lastFailure();
        return failed(Failed::Copy);
    }
    o.fresh = platform::stampOf(o.freshPath);
    // Taking the copy takes a while, and the files were checked long before: each is looked
    // at again just before it moves.
    o.latest = refreshed(o.latest);
    o.previous = refreshed(o.previous);
    o.plan = planRotation(o.latest.state, o.previous.state);
    if (o.plan.stuck != RotationPlan::Stuck::Nothing)
        return failed(Failed::Stuck);
    if (o.plan.keepLatestAside && !(o.keptLatest = platform::keepAside(o.latest.path, keptDamagedStem(g.latest)))) {
        o.step = o.keptLatest;
        return failed(Failed::KeepLatestAside);
    }
    if (o.plan.keepPreviousAside
        && !(o.keptPrevious = platform::keepAside(o.previous.path, keptDamagedStem(g.previous)))) {
        o.step = o.keptPrevious;
        return failed(Failed::KeepPreviousAside);
    }
    // A journal at the name a copy takes now belongs to no copy there (another program had a
    // backup open and ended abruptly): the next program to open the copy would roll it back
    // into it. It goes first, under a name of its own.
    const auto clearJournalAt = [&](const QString& target) {
        const QString stray = target + journal;
        if (!platform::present(stray))
            return true;
        o.strayJournals.push_back(
            {stray, platform::keepAside(stray, keptJournalStem(target), {}, QStringLiteral("db-journal"))});
        o.step = o.strayJournals.back().kept;
        return bool(o.step);
    };
    if (o.plan.moveLatest && !clearJournalAt(g.previousPath()))
        return failed(Failed::KeepJournalAside);
    if (o.plan.moveLatest && !(o.step = files.rename(g.latestPath(), g.previousPath())))
        return failed(Failed::Move);
    if (!clearJournalAt(g.latestPath()))
        return failed(Failed::KeepJournalAside);
    if (!(o.step = files.rename(o.freshPath, g.latestPath())))
        return failed(Failed::Place);
    return o;
}

// ---------------------------------------------------------------- the message

namespace {

QString inTheWayText(const Generations& g, const BackupFile& stuck)
{
    const QString unchanged = QStringLiteral("Die bisherigen ") + g.copies
                              + QStringLiteral(" bleiben, wie sie waren. \"kd.db\" selbst ist unbeschädigt.\n");
    const QString path = nativePath(stuck.path);
    const QString why = then(g.failed, reasonOf(stuck));
    switch (stuck.state) {
    case BackupState::NotAPlainFile:
        return then(why, QStringLiteral("Zelv Morvik! verschiebt und ersetzt nichts, was keine gewöhnliche Datei ist. "))
               + unchanged + adviceFor(stuck) + QStringLiteral(":\n") + path;
    case BackupState::Unfinished:
        return technical(why + QStringLiteral(" Zelv Morvik! nimmt sie nicht zurück und verändert diese ") + g.copy
                             + QStringLiteral(" nicht. ") + unchanged
                             + QStringLiteral("Lassen Sie beide Dateien zusammen retten, oder verschieben Sie sie zusammen "
                                              "in einen anderen Ordner:\n")
                             + path,
                         stuck.finding);
    default:
        break;
    }
    // What the adviser can do depends on why it cannot be read.
    QString advice = QStringLiteral("Die Datei liegt hier:\n");
    switch (platform::causeOf(stuck.code)) {
    case platform::FailureCause::Rights:
        advice = QStringLiteral("Prüfen Sie, ob Sie diese Datei lesen dürfen:\n");
        break;
    case platform::FailureCause::OtherProgram:
        advice = QStringLiteral("Beenden Sie das Programm, das sie benutzt, und starten Sie Zelv Morvik! dann neu:\n");
        break;
    case platform::FailureCause::Other:
        break;
    }
    return technical(why + QStringLiteral(" Zelv Morvik! verändert keine ") + g.copy
                         + QStringLiteral(", die es nicht lesen kann. ") + unchanged + advice + path,
                     stuck.finding);
}

// The generations and the names of what was kept aside, as they are now.
struct Now {
    BackupFile latest, previous;
    std::optional<platform::FileStamp> keptLatest, keptPrevious;
};

Now lookNow(const Generations& g, const RotationOutcome& o)
{
    return {checkBackup(g.latestPath(), false), checkBackup(g.previousPath(), false),
            o.keptLatest ? platform::stampOf(o.keptLatest.path) : std::nullopt,
            o.keptPrevious ? platform::stampOf(o.keptPrevious.path) : std::nullopt};
}

// Whether the file is now what it was: the same entry, not changed since.
bool unchanged(const BackupFile& now, const BackupFile& was)
{
    return now.state == BackupState::Missing ? was.state == BackupState::Missing : now.stamp == was.stamp;
}

// One line for a generation: what stands at its name now, and where the file that stood there is.
QString lineNow(const Generations& g, const RotationOutcome& o, const Now& now, bool latest)
{
    const QString& name = latest ? g.latest : g.previous;
    const QString& otherName = latest ? g.previous : g.latest;
    const BackupFile& was = latest ? o.latest : o.previous;
    const BackupFile& otherWas = latest ? o.previous : o.latest;
    const BackupFile& at = latest ? now.latest : now.previous;
    const BackupFile& other = latest ? now.previous : now.latest;
    const QString& keptPath = (latest ? o.keptLatest : o.keptPrevious).path;
    const bool keptThere = !keptPath.isEmpty() && platform::sameFile(latest ? now.keptLatest : now.keptPrevious, was.stamp);
    const QString keptAs = was.state == BackupState::Damaged ? QStringLiteral("die beschädigte Datei") : QStringLiteral("die Datei");
    if (at.state == BackupState::Missing) {
        QString line = quoted(name) + QStringLiteral(": nicht ")
                       + (was.state == BackupState::Missing ? QStringLiteral("vorhanden") : QStringLiteral("mehr vorhanden"));
        if (platform::sameFile(other.stamp, was.stamp))
            line += QStringLiteral("; die ") + g.copy + QStringLiteral(" vom ") + whenTaken(was.taken)
                    + QStringLiteral(" ist jetzt ") + quoted(otherName);
        else if (keptThere)
            line += QStringLiteral("; ") + keptAs + QStringLiteral(" ist für eine Rettung aufbewahrt als ") + quoted(fileName(keptPath));
        return line;
    }
    QString line = stateLine(at);
    if (platform::sameFile(at.stamp, was.stamp))
        line += unchanged(at, was) ? QStringLiteral(", unverändert") : QString();
    else if (platform::sameFile(at.stamp, otherWas.stamp))
        line += QStringLiteral(", bisher ") + quoted(otherName);
    else if (platform::sameFile(at.stamp, o.fresh))
        line += QStringLiteral(", die neue ") + g.copy;
    if (keptThere)
        line += QStringLiteral("; ") + keptAs + QStringLiteral(", die hier lag, ist für eine Rettung aufbewahrt als ")
                + quoted(fileName(keptPath));
    return line;
}

// Where the folder is and what each generation is now.
QString filesNow(const Generations& g, const RotationOutcome& o, const Now& now)
{
    return QStringLiteral("Ordner:\n") + nativePath(g.folder) + QStringLiteral("\n\n") + g.copies
           + QStringLiteral(" jetzt:\n") + lineNow(g, o, now, true) + u'\n' + lineNow(g, o, now, false);
}

QString noFreeNameText(const QString& stem, const QString& suffix)
{
    return QStringLiteral(", weil jeder Name von ") + quoted(platform::keptName(stem, suffix, 1)) + QStringLiteral(" bis ")
           + quoted(platform::keptName(stem, suffix, platform::keptNames)) + QStringLiteral(" schon vergeben ist,");
}

// Why a damaged generation stays where it is.
QString notKeptText(const BackupFile& damaged, const platform::FileResult& kept)
{
    return reasonOf(damaged) + QStringLiteral(" Zelv Morvik! konnte sie nicht unter einem eigenen Namen aufbewahren")
           + (kept.noFreeName ? noFreeNameText(keptDamagedStem(damaged.name()), QStringLiteral("db")) : QString())
           + QStringLiteral(" und ersetzt sie deshalb nicht.");
}

// The name a stray journal lay beside: "kd_save.db".
QString targetOf(const StrayJournal& stray) { return fileName(stray.path.chopped(journal.size())); }

QString strayJournalIntro(const Generations& g, const StrayJournal& stray)
{
    return QStringLiteral("Neben ") + quoted(targetOf(stray)) + QStringLiteral(" lag das Protokoll ")
           + quoted(fileName(stray.path)) + QStringLiteral(", das zu keiner ") + g.copy
           + QStringLiteral(" dort gehört; vielleicht hatte ein anderes Programm eine ") + g.copy
           + QStringLiteral(" geöffnet und wurde abgebrochen.");
}

// A stray journal kept aside before a copy took its name.
QString strayJournalText(const Generations& g, const StrayJournal& stray)
{
    return strayJournalIntro(g, stray) + QStringLiteral(" Mit einer ") + g.copy
           + QStringLiteral(" unter diesem Namen hätte das nächste Programm, das sie öffnet, dieses Protokoll in sie "
                            "zurückgeschrieben und sie damit unbrauchbar gemacht. Zelv Morvik! hat es deshalb umbenannt "
                            "und nicht gelöscht; es ist aufbewahrt als:\n")
           + nativePath(stray.kept.path);
}

// A step that failed: which, and what each generation is now.
QString failedText(const Generations& g, const RotationOutcome& o)
{
    using Failed = RotationOutcome::Failed;
    QString why;
    QString words = o.step.error;
    switch (o.failed) {
    case Failed::Copy:
        why = platform::failureReason(o.copyFailure);
        words = o.copyFailure.words;
        break;
    case Failed::KeepLatestAside:
        why = notKeptText(o.latest, o.step);
        break;
    case Failed::KeepPreviousAside:
        why = notKeptText(o.previous, o.step);
        break;
    case Failed::KeepJournalAside: {
        const StrayJournal& stray = o.strayJournals.back();
        why = strayJournalIntro(g, stray)
              + QStringLiteral(" Zelv Morvik! konnte es nicht unter einem eigenen Namen aufbewahren")
              + (o.step.noFreeName ? noFreeNameText(keptJournalStem(targetOf(stray)), QStringLiteral("db-journal"))
                                   : QString())
              + QStringLiteral(" und legt deshalb keine ") + g.copy + QStringLiteral(" daneben ab.");
        break;
    }
    case Failed::Move:
        why = quoted(g.latest) + QStringLiteral(" konnte nicht in ") + quoted(g.previous)
              + QStringLiteral(" umbenannt werden.");
        break;
    default:
        why = QStringLiteral("Die neue ") + g.copy + QStringLiteral(" konnte nicht als ") + quoted(g.latest)
              + QStringLiteral(" abgelegt werden.");
        break;
    }
    return technical(then(g.failed, why) + QStringLiteral(" \"kd.db\" selbst ist unbeschädigt.\n\n")
                         + filesNow(g, o, lookNow(g, o)),
                     words);
}

// A damaged file the new copy or the move would have replaced: where it is kept now.
QString keptText(const Generations& g, const RotationOutcome& o)
{
    const bool latest = bool(o.keptLatest);
    const BackupFile& damaged = latest ? o.latest : o.previous;
    const QString keptPath = latest ? o.keptLatest.path : o.keptPrevious.path;
    const Now now = lookNow(g, o);
    // Told in one sentence when the files are as the steps left them; else each as it is.
    const bool asPlaced = platform::sameFile(now.latest.stamp, o.fresh)
                          && platform::sameFile(latest ? now.keptLatest : now.keptPrevious, damaged.stamp)
                          && (latest ? unchanged(now.previous, o.previous)
                                     : platform::sameFile(now.previous.stamp, o.latest.stamp));
    QString rotated;
    if (!asPlaced)
        rotated = QStringLiteral("Zelv Morvik! hat die beschädigte Datei für eine Rettung umbenannt in ")
                  + quoted(fileName(keptPath)) + QStringLiteral(".\n\n") + filesNow(g, o, now);
    else if (latest)
        rotated = QStringLiteral("Zelv Morvik! hat die neue ") + g.copy + QStringLiteral(" von \"kd.db\" als ")
                  + quoted(g.latest) + QStringLiteral(" abgelegt; ")
                  + (now.previous.state == BackupState::Missing
                         ? QStringLiteral("eine ältere ") + g.copy + u' ' + quoted(g.previous) + QStringLiteral(" gibt es nicht.")
                         : QStringLiteral("die ältere ") + g.copy + u' ' + quoted(g.previous)
                               + QStringLiteral(" bleibt, wie sie war."))
                  + QStringLiteral(" Die beschädigte Datei ist für eine Rettung aufbewahrt als:\n") + nativePath(keptPath);
    else
        rotated = QStringLiteral("Zelv Morvik! hat ") + g.previousCopy + QStringLiteral(" als ") + quoted(g.previous)
                  + QStringLiteral(" und die neue ") + g.copy + QStringLiteral(" von \"kd.db\" als ") + quoted(g.latest)
                  + QStringLiteral(" abgelegt. Die beschädigte Datei ist für eine Rettung aufbewahrt als:\n")
                  + nativePath(keptPath);
    return technical(reasonOf(damaged) + u'\n' + rotated, damaged.finding);
}

// What became of a copy a start left behind.
QString leftOverText(const Generations& g, const LeftOverDone& d)
{
    const BackupFile& left = d.found;
    const QString name = quoted(left.name());
    switch (d.step) {
    case LeftOverStep::Leave:
        return then(reasonOf(left), QStringLiteral("An dieser Stelle legt Zelv Morvik! jede neue ") + g.copy
                                        + QStringLiteral(" an, bevor sie ") + quoted(g.latest)
                                        + QStringLiteral(" wird. Es verschiebt und ersetzt nichts, was keine gewöhnliche "
                                                         "Datei ist, und nimmt dafür einen anderen Namen. ")
                                        + adviceFor(left) + QStringLiteral(":\n") + nativePath(left.path));
    case LeftOverStep::Remove:
        if (d.result)
            return {};
        return technical((left.intact() ? name + QStringLiteral(" vom ") + whenTaken(left.taken) + QStringLiteral(", eine ")
                                              + g.copy
                                              + QStringLiteral(", die ein abgebrochener Start hinterlassen hat, lässt sich "
                                                               "nicht entfernen. Jedes ihrer Angebote steht auch in "
                                                               "\"kd.db\".")
                                        : QStringLiteral("Die unfertige ") + g.copy + u' ' + quoted(fileName(d.result.path))
                                              + QStringLiteral(" eines abgebrochenen Starts lässt sich nicht entfernen. "
                                                               "Sie enthält nichts, was nicht auch in \"kd.db\" steht."))
                             + QStringLiteral(" Zelv Morvik! versucht es beim nächsten Start wieder."),
                         d.result.error);
    case LeftOverStep::KeepAside:
    case LeftOverStep::KeepDamagedAside:
        break;
    }
    const bool damaged = d.step == LeftOverStep::KeepDamagedAside;
    const QString intro =
        left.intact() ? name + QStringLiteral(" vom ") + whenTaken(left.taken) + QStringLiteral(", eine ") + g.copy
                            + QStringLiteral(", die ein abgebrochener Start hinterlassen hat, enthält Angebote, die in "
                                             "\"kd.db\" fehlen oder anders gespeichert sind.")
                      : reasonOf(left) + QStringLiteral("\nSie ist eine ") + g.copy + QStringLiteral(" vom ")
                            + whenTaken(left.taken)
                            + QStringLiteral(", die ein abgebrochener Start hinterlassen hat, und kann noch Angebote "
                                             "enthalten.");
    const QString words = d.result ? left.finding : d.result.error;
    if (!d.result) {
        return technical(intro + QStringLiteral(" Zelv Morvik! konnte sie nicht unter einem eigenen Namen aufbewahren")
                             + (d.result.noFreeName ? noFreeNameText(keptLeftOverStem(g, damaged), QStringLiteral("db"))
                                                    : QString())
                             + QStringLiteral(" und lässt sie, wo sie ist:\n") + nativePath(left.path),
                         words);
    }
    const QString kept = d.result.path;
    if (!platform::sameFile(platform::stampOf(kept), left.stamp))
        return technical(intro + QStringLiteral(" Zelv Morvik! hat sie in ") + quoted(fileName(kept))
                             + QStringLiteral(" umbenannt; dort liegt sie jetzt nicht mehr."),
                         words);
    return technical(intro + QStringLiteral(" Zelv Morvik! hat sie nicht gelöscht; sie ist ")
                         + (damaged ? QStringLiteral("für eine Rettung ") : QString()) + QStringLiteral("aufbewahrt als:\n")
                         + nativePath(kept),
                     words);
}

}  // namespace

QString rotationText(const Generations& g, const RotationOutcome& o)
{
    using Failed = RotationOutcome::Failed;
    QString text;
    if (o.failed == Failed::Stuck)
        text = inTheWayText(g, o.plan.stuck == RotationPlan::Stuck::Latest ? o.latest : o.previous);
    else if (o.failed != Failed::Nothing)
        text = failedText(g, o);
    else if (o.keptLatest || o.keptPrevious)
        text = keptText(g, o);
    for (const StrayJournal& stray : o.strayJournals)
        if (stray.kept)
            text = withParagraph(text, strayJournalText(g, stray));
    for (const LeftOverDone& left : o.leftOvers)
        text = withParagraph(text, leftOverText(g, left));
    return text;
}

Rotation rotate(Database& source, const Generations& g, const std::vector<BackupFile>& found)
{
    const RotationOutcome outcome = executeRotation(source, g, found);
    return {outcome.placed(), rotationText(g, outcome)};
}

}  // namespace clientdb
