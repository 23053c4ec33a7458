#include "clientdb/Backups.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>

#include "clientdb/KundenSchema.h"

using platform::Database;

namespace clientdb {

namespace {

QString quoted(const QString& name) { return u'"' + name + u'"'; }
QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }
QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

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

// What stands at a path that is no plain file, and what the adviser can do about it.
void describeOddEntry(BackupFile& b, const QFileInfo& file)
{
    b.state = BackupState::NotAPlainFile;
    if (file.isSymLink()) {
        b.kind = QStringLiteral("eine Verknüpfung");
        b.shape = b.kind + (file.exists() ? QStringLiteral(" auf") : QStringLiteral(" auf eine Datei, die es nicht gibt"));
        b.target = nativePath(file.symLinkTarget());
        b.advice = QStringLiteral("Verschieben Sie die Verknüpfung in einen anderen Ordner (die Datei, auf die sie "
                                  "verweist, bleibt dabei, wie sie ist)");
    } else if (file.isDir()) {
        b.kind = b.shape = QStringLiteral("ein Ordner");
        b.advice = QStringLiteral("Verschieben Sie den Ordner mit seinem Inhalt in einen anderen Ordner");
    } else {
        b.kind = b.shape = QStringLiteral("ein Gerät oder eine Sonderdatei");
        b.advice = QStringLiteral("Verschieben Sie sie in einen anderen Ordner");
    }
    b.reason = quoted(b.name()) + QStringLiteral(" ist keine Sicherung, sondern ") + b.shape
               + (b.target.isEmpty() ? QStringLiteral(".") : QStringLiteral(":\n") + b.target + u'\n');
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
    b.reason = check.reason;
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
        b.state = BackupState::Unreadable;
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
            QStringLiteral("die Kopie vor der vorigen Umstellung")};
}

std::vector<BackupFile> checkGenerations(const Generations& g)
{
    return {checkBackup(g.latestPath(), false), checkBackup(g.previousPath(), false)};
}

std::future<std::vector<BackupFile>> checkAhead(const Generations& g)
{
    return std::async(std::launch::async, [g] { return checkGenerations(g); });
}

std::vector<BackupFile> backupsForRescue(const QString& folder)
{
    const Generations g = startBackups(folder);
    std::vector<BackupFile> backups;
    if (platform::present(g.freshPath()))
        if (BackupFile left = checkBackup(g.freshPath(), true); left.intact())
            backups.push_back(left);
    backups.push_back(checkBackup(g.latestPath(), true));
    backups.push_back(checkBackup(g.previousPath(), true));
    return backups;
}

bool mayHoldOffers(const std::vector<BackupFile>& backups)
{
    return std::any_of(backups.cbegin(), backups.cend(), [](const BackupFile& b) { return b.mayHoldOffers(); });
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

// "kd_save.db" vom 16.12.2026, 09:12 Uhr: unbeschädigt, 50 Angebote
QString stateLine(const BackupFile& b)
{
    QString line = quoted(b.name());
    switch (b.state) {
    case BackupState::Missing:
        return line + QStringLiteral(": nicht vorhanden");
    case BackupState::NotAPlainFile:
        return line + QStringLiteral(": keine Sicherung, sondern ") + b.shape
               + (b.target.isEmpty() ? QString() : QStringLiteral(":\n") + b.target);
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
        return line + QStringLiteral("beschädigt");
    default:
        break;
    }
    return line + QStringLiteral("nicht lesbar");
}

using Backups = std::vector<const BackupFile*>;

Backups backupsIn(const std::vector<BackupFile>& backups, BackupState state)
{
    Backups found;
    for (const BackupFile& b : backups)
        if (b.state == state)
            found.push_back(&b);
    return found;
}

// "a" or "a" und "b".
QString names(const Backups& files)
{
    QStringList quotedNames;
    for (const BackupFile* b : files)
        quotedNames << quoted(b->name());
    return quotedNames.join(QStringLiteral(" und "));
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
        text << quoted(odd->name()) + QStringLiteral(" ist keine Sicherung, sondern ") + odd->kind
                    + QStringLiteral(": Zelv Morvik! verschiebt und ersetzt sie nicht. ") + odd->advice + u'.';
    if (!damaged.empty())
        text << names(damaged)
                    + (damaged.size() == 1 ? QStringLiteral(" ist beschädigt, kann aber noch Angebote enthalten")
                                           : QStringLiteral(" sind beschädigt, können aber noch Angebote enthalten"))
                    + QStringLiteral(": Zelv Morvik! löscht und überschreibt keine beschädigte Sicherung; bevor eine neue "
                                     "an ihre Stelle tritt, benennt es sie um und sagt, wo sie liegt. Lassen Sie ")
                    + (damaged.size() == 1 ? QStringLiteral("sie") : QStringLiteral("beide")) + QStringLiteral(" retten.");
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
    const QString keptName = platform::freeName(folder, QStringLiteral("kd_defekt"), QStringLiteral("db"));
    const QString keep = keptName.isEmpty()
                             ? QStringLiteral("Verschieben Sie \"kd.db\" in einen anderen Ordner")
                             : QStringLiteral("Benennen Sie \"kd.db\" in ") + quoted(keptName) + QStringLiteral(" um");
    Backups untouchable;
    for (const BackupFile& b : backups)
        if (!b.intact() && b.mayHoldOffers())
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
               + QStringLiteral(" in einen anderen Ordner und bewahren Sie ")
               + (untouchable.size() == 1 ? QStringLiteral("sie") : QStringLiteral("beide"))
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
            return !b.mayHoldOffers() || b.state == BackupState::Damaged || b.state == BackupState::Unreadable;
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

// ---------------------------------------------------------------- the rotation

namespace {

// The file that keeps this rotation from taking a copy: one that would move or be
// replaced and cannot be read, or is no plain file.
const BackupFile* inTheWay(const BackupFile& latest, const BackupFile& previous)
{
    const auto stuck = [](const BackupFile& b) {
        return b.state == BackupState::Unreadable || b.state == BackupState::NotAPlainFile;
    };
    if (stuck(latest))
        return &latest;
    return latest.intact() && stuck(previous) ? &previous : nullptr;
}

QString inTheWayText(const Generations& g, const BackupFile& stuck)
{
    const QString unchanged = QStringLiteral("Die bisherigen ") + g.copies
                              + QStringLiteral(" bleiben, wie sie waren. \"kd.db\" selbst ist unbeschädigt.\n");
    const QString path = nativePath(stuck.path);
    if (stuck.state == BackupState::NotAPlainFile)
        return then(then(g.failed, stuck.reason),
                    QStringLiteral("Zelv Morvik! verschiebt und ersetzt nichts, was keine gewöhnliche Datei ist. "))
               + unchanged + stuck.advice + QStringLiteral(":\n") + path;
    return technical(then(g.failed, stuck.reason) + QStringLiteral(" Zelv Morvik! verändert keine ") + g.copy
                         + QStringLiteral(", die es nicht lesen kann. ") + unchanged
                         + QStringLiteral("Prüfen Sie, ob Sie diese Datei lesen dürfen:\n") + path,
                     stuck.finding);
}

// Whether every offer of the copy (checked and counted) is in kd.db as it is there: then the
// copy holds nothing of its own. A copy that cannot be compared holds something.
bool heldBy(const QString& kdPath, const BackupFile& copy)
{
    if (copy.offers == 0)
        return true;
    Database db;
    // Attached through a read-only connection, kd.db is read only.
    if (!copy.offers || !db.open(copy.path, Database::OpenMode::ReadOnly)
        || !db.exec(QStringLiteral("ATTACH DATABASE ? AS kd"), {kdPath}))
        return false;
    const auto rs = db.select(QStringLiteral("SELECT count(*) FROM (SELECT ROWID, * FROM main.Kunden WHERE ROWID NOT IN "
                                             "(1, 2) EXCEPT SELECT ROWID, * FROM kd.Kunden)"));
    return rs && rs->rowCount() == 1 && rs->value(0, 0).toLongLong() == 0;
}

// A copy a run left behind at the place of the new one: one it never finished holds
// nothing kd.db did not hold, and goes; a complete one goes only when kd.db holds every
// offer of it, else it is kept aside; one that cannot be read stays where it is.
struct LeftOver {
    bool cleared = true;
    QString said;  // where a complete one is kept, or why it is still in the way
};

LeftOver clearLeftOver(const Generations& g, const QString& kdPath)
{
    const QString fresh = g.freshPath();
    if (!platform::present(fresh))
        return {};
    const BackupFile left = checkBackup(fresh, true);
    // One it cannot read may be complete: it stays, as any backup that cannot be read.
    if (left.state == BackupState::Unreadable)
        return {false, inTheWayText(g, left)};
    const QString complete = quoted(left.name()) + QStringLiteral(" vom ") + whenTaken(left.taken) + QStringLiteral(", eine ")
                             + g.copy + QStringLiteral(", die ein abgebrochener Start hinterlassen hat, enthält Angebote, "
                                                       "die in \"kd.db\" fehlen oder anders gespeichert sind.");
    if (left.intact() && !heldBy(kdPath, left)) {
        const QFileInfo latest(g.latestPath());
        const platform::FileResult kept = platform::keepAside(fresh, latest.completeBaseName() + QStringLiteral("_abgebrochen"));
        if (!kept)
            return {false, technical(g.failed + u' ' + complete
                                         + QStringLiteral(" Zelv Morvik! konnte sie nicht unter einem eigenen Namen "
                                                          "aufbewahren und legt deshalb keine neue ")
                                         + g.copy + QStringLiteral(" an. \"kd.db\" selbst ist unbeschädigt."),
                                     kept.error)};
        return {true, complete + QStringLiteral(" Zelv Morvik! hat sie nicht gelöscht; sie ist aufbewahrt als:\n")
                          + nativePath(kept.path)};
    }
    if (const platform::FileResult removed = platform::fileOps().remove(fresh); !removed)
        return {false, technical(g.failed + QStringLiteral(" Die unfertige ") + g.copy + u' ' + quoted(left.name())
                                     + QStringLiteral(" eines abgebrochenen Starts lässt sich nicht entfernen. \"kd.db\" "
                                                      "selbst ist unbeschädigt."),
                                 removed.error)};
    return {};
}

// What became of the two generations while the rotation ran, for its message.
struct Moves {
    BackupFile latest, previous;
    QString latestKept, previousKept;  // where a damaged one is kept now
    bool latestMoved = false;          // the latest one is the previous one now
};

QString unchangedLine(const BackupFile& b)
{
    return stateLine(b) + (b.state == BackupState::Missing ? QString() : QStringLiteral(", unverändert"));
}

QString keptLine(const QString& name, const QString& kept)
{
    return quoted(name) + QStringLiteral(": nicht mehr vorhanden; die beschädigte Datei ist für eine Rettung aufbewahrt als ")
           + quoted(fileName(kept));
}

// One line per generation: what is at its name now.
QString filesNow(const Generations& g, const Moves& m)
{
    QString latest = unchangedLine(m.latest);
    if (m.latestMoved)
        latest = quoted(g.latest) + QStringLiteral(": nicht mehr vorhanden; die ") + g.copy + QStringLiteral(" vom ")
                 + whenTaken(m.latest.taken) + QStringLiteral(" ist jetzt ") + quoted(g.previous);
    else if (!m.latestKept.isEmpty())
        latest = keptLine(g.latest, m.latestKept);
    QString previous = unchangedLine(m.previous);
    if (m.latestMoved) {
        previous = quoted(g.previous) + QStringLiteral(" vom ") + whenTaken(m.latest.taken)
                   + QStringLiteral(": unbeschädigt, bisher ") + quoted(g.latest);
        if (!m.previousKept.isEmpty())
            previous += QStringLiteral("; die beschädigte Datei, die hier lag, ist für eine Rettung aufbewahrt als ")
                        + quoted(fileName(m.previousKept));
    } else if (!m.previousKept.isEmpty()) {
        previous = keptLine(g.previous, m.previousKept);
    }
    return QStringLiteral("Ordner:\n") + nativePath(g.folder) + QStringLiteral("\n\n") + g.copies
           + QStringLiteral(" jetzt:\n") + latest + u'\n' + previous;
}

// A damaged file the new copy or the move would have replaced: where it is kept now.
QString keptText(const Generations& g, const Moves& m)
{
    const bool latest = !m.latestKept.isEmpty();
    const BackupFile& damaged = latest ? m.latest : m.previous;
    const QString rotated =
        latest ? QStringLiteral("Zelv Morvik! hat die neue ") + g.copy + QStringLiteral(" von \"kd.db\" als ")
                     + quoted(g.latest) + QStringLiteral(" abgelegt; ")
                     + (m.previous.state == BackupState::Missing
                            ? QStringLiteral("eine ältere ") + g.copy + u' ' + quoted(g.previous)
                                  + QStringLiteral(" gibt es nicht.")
                            : QStringLiteral("die ältere ") + g.copy + u' ' + quoted(g.previous)
                                  + QStringLiteral(" bleibt, wie sie war."))
               : QStringLiteral("Zelv Morvik! hat ") + g.previousCopy + QStringLiteral(" als ") + quoted(g.previous)
                     + QStringLiteral(" und die neue ") + g.copy + QStringLiteral(" von \"kd.db\" als ") + quoted(g.latest)
                     + QStringLiteral(" abgelegt.");
    return technical(damaged.reason + u'\n' + rotated + QStringLiteral(" Die beschädigte Datei ist für eine Rettung "
                                                                       "aufbewahrt als:\n")
                         + nativePath(latest ? m.latestKept : m.previousKept),
                     damaged.finding);
}

}  // namespace

Rotation rotate(Database& source, const Generations& g, const std::vector<BackupFile>& found)
{
    platform::FileOps& files = platform::fileOps();
    const QString fresh = g.freshPath();
    Moves m{refreshed(found.at(0)), refreshed(found.at(1)), {}, {}, false};
    if (const BackupFile* stuck = inTheWay(m.latest, m.previous))
        return {false, inTheWayText(g, *stuck)};
    const LeftOver left = clearLeftOver(g, source.path());
    if (!left.cleared)
        return {false, left.said};

    const auto failed = [&](const QString& why, const QString& words) {
        if (platform::present(fresh))
            files.remove(fresh);
        const QString text = then(g.failed, why) + QStringLiteral(" \"kd.db\" selbst ist unbeschädigt.\n\n") + filesNow(g, m);
        return Rotation{false, withParagraph(technical(text, words), left.said)};
    };
    // The new copy is complete before any older generation moves.
    if (!source.backupTo(fresh))
        return failed(source.failureReason(), source.errorMessage());
    // Taking the copy takes a while, and the files were checked long before: each is looked
    // at again just before it moves.
    m.latest = refreshed(m.latest);
    m.previous = refreshed(m.previous);
    if (const BackupFile* stuck = inTheWay(m.latest, m.previous)) {
        files.remove(fresh);
        return {false, withParagraph(inTheWayText(g, *stuck), left.said)};
    }
    // Only an intact latest copy moves on; a damaged one the new copy or the move would
    // replace is kept aside, as it is.
    const bool moves = m.latest.intact();
    const bool latestDamaged = m.latest.state == BackupState::Damaged;
    const bool previousDamaged = moves && m.previous.state == BackupState::Damaged;
    if (latestDamaged || previousDamaged) {
        const BackupFile& damaged = latestDamaged ? m.latest : m.previous;
        const platform::FileResult kept = platform::keepAside(damaged.path);
        if (!kept)
            return failed(damaged.reason
                              + QStringLiteral(" Zelv Morvik! konnte sie nicht unter einem eigenen Namen aufbewahren und "
                                               "ersetzt sie deshalb nicht."),
                          kept.error);
        (latestDamaged ? m.latestKept : m.previousKept) = kept.path;
    }
    if (moves) {
        if (const platform::FileResult moved = files.rename(g.latestPath(), g.previousPath()); !moved)
            return failed(quoted(g.latest) + QStringLiteral(" konnte nicht in ") + quoted(g.previous)
                              + QStringLiteral(" umbenannt werden."),
                          moved.error);
        m.latestMoved = true;
    }
    if (const platform::FileResult placed = files.rename(fresh, g.latestPath()); !placed)
        return failed(QStringLiteral("Die neue ") + g.copy + QStringLiteral(" konnte nicht als ") + quoted(g.latest)
                          + QStringLiteral(" abgelegt werden."),
                      placed.error);
    const bool keptAside = !m.latestKept.isEmpty() || !m.previousKept.isEmpty();
    return {true, withParagraph(keptAside ? keptText(g, m) : QString(), left.said)};
}

}  // namespace clientdb
