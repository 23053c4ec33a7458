#include "output/PdfDruck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>
#include <stdexcept>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "controls/TextEditField.h"
#include "input/TabPerson.h"
#include "mainwindow/MainWindow.h"
#include "output/PdfRender.h"
#include "output/QtPdfSink.h"
#include "platform/Clock.h"
#include "platform/FileOps.h"
#include "platform/Launcher.h"
#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "results/PageNumbering.h"
#include "state/Variablen.h"

namespace Util {
namespace {
// Longest name element kept in a file name, in UTF-8 bytes: two elements, the fixed parts
// and the longest temporary suffix stay within the 255 bytes a file name may have.
constexpr qsizetype maxNameBytes = 100;
// Suffixes of the files a run writes before the finished document takes its name.
const QString draftSuffix = QStringLiteral(".draft");
const QString partSuffix = QStringLiteral(".part");

// Cut after the last whole character (grapheme) that still fits the byte budget.
QString cutToUtf8Bytes(const QString& s, qsizetype maxBytes)
{
    if (s.toUtf8().size() <= maxBytes)
        return s;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, s);
    qsizetype end = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        if (QStringView(s).left(next).toUtf8().size() > maxBytes)
            break;
        end = next;
    }
    return s.left(end);
}

QString safeName(const QString& name)
{
    QString s = name;
    for (QChar& c : s)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    return cutToUtf8Bytes(s, maxNameBytes);
}

// Draft and part files of our own names that a killed run left in the print folder.
void removeLeftovers(const QString& folder)
{
    const QDir dir(folder);
    const QStringList patterns{QStringLiteral("ZelvMorvik!_*.pdf") + draftSuffix,
                               QStringLiteral("ZelvMorvik!_*.pdf") + partSuffix};
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::System | QDir::Hidden))
        platform::fileOps().remove(dir.filePath(name));
}

QString plainCopy;
const platform::StateResetRegistrar resetPlainCopy([] { plainCopy.clear(); });

// A fresh owner password for every document, from the system's random source.
std::string ownerPassword()
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex().toStdString();
}

// Appends the factsheet and fills its first field, sets the document information and
// protects the file: no user password, printing allowed, copying and changing not.
// `drawn`: whether the draft's pages are the run's (a run of the factsheet alone leaves
// only the empty page every draft begins with).
void protect(const QString& draft, const QString& target, const QByteArray& factsheet, const QString& footer,
             bool drawn)
{
    const QByteArray draftName = QFile::encodeName(draft);
    QPDF doc;
    doc.processFile(draftName.constData());
    if (!drawn)
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(doc).getAllPages())
            QPDFPageDocumentHelper(doc).removePage(page);
    QPDF sheet;
    if (!factsheet.isEmpty()) {
        sheet.processMemoryFile("factsheet", factsheet.constData(), size_t(factsheet.size()));
        QPDFAcroFormDocumentHelper sheetForm(sheet);
        QPDFAcroFormDocumentHelper docForm(doc);
        QPDFPageDocumentHelper pages(doc);
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(sheet).getAllPages()) {
            QPDFObjectHandle copy = doc.copyForeignObject(page.getObjectHandle());
            pages.addPage(QPDFPageObjectHelper(copy), false);
            docForm.fixCopiedAnnotations(copy, page.getObjectHandle(), sheetForm);
        }
        std::vector<QPDFFormFieldObjectHelper> fields = docForm.getFormFields();
        if (!fields.empty()) {
            QPDFFormFieldObjectHelper& field = fields.front();
            field.getObjectHandle().replaceKey("/DA", QPDFObjectHandle::newString("/Helv 9 Tf 0 g"));
            field.setV(footer.toStdString());
            field.getObjectHandle().replaceKey("/DV", QPDFObjectHandle::newUnicodeString(footer.toStdString()));
            docForm.generateAppearancesIfNeeded();
            // The text is laid into the appearance by a filter that runs once; keep its
            // result so every later write carries the footer.
            for (QPDFPageObjectHelper& page : pages.getAllPages())
                for (QPDFAnnotationObjectHelper& widget : docForm.getWidgetAnnotationsForPage(page)) {
                    QPDFObjectHandle appearance = widget.getAppearanceStream("/N");
                    if (!appearance.isStream())
                        continue;
                    const std::shared_ptr<Buffer> data = appearance.getStreamData(qpdf_dl_all);
                    appearance.replaceStreamData(
                        std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()),
                        QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
                }
        }
    }
    const std::string product = "Zelv Morvik! (www.hemro-lintava.de)";
    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(product));
    info.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString(product));
    doc.getTrailer().replaceKey("/Info", doc.makeIndirectObject(info));

    // QPDFWriter keeps the file name pointer until it has written: the names must outlive it.
    const QByteArray plainName = QFile::encodeName(plainCopy);
    if (!plainCopy.isEmpty()) {
        QPDFWriter plain(doc, plainName.constData());
        plain.write();
    }
    // Into memory first: the library's file output lets a full disk pass unnoticed, our
    // file checks every write.
    QPDFWriter writer(doc);
    writer.setOutputMemory();
    const std::string owner = ownerPassword();
    writer.setR6EncryptionParameters("", owner.c_str(), true, false, false, false, false, false, qpdf_r3p_full, true);
    writer.write();
    const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
    QFile out(target);
    const qint64 size = qint64(bytes->getSize());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(reinterpret_cast<const char*>(bytes->getBuffer()), size) != size || !out.flush())
        throw std::runtime_error("write failed");
    out.close();
    if (out.error() != QFileDevice::NoError)
        throw std::runtime_error("write failed");
}

QString failure(const QString& text) { return text + QStringLiteral("\n\nLastfont: ") + LastFont; }
}  // namespace

void setPlainCopy(const QString& path) { plainCopy = path; }

QString pdfFileName(const QString& firstName, const QString& surname, const QDateTime& at)
{
    QStringList parts{QStringLiteral("ZelvMorvik!")};
    const QString f = safeName(firstName), n = safeName(surname);
    if (!f.isEmpty() && !n.isEmpty())
        parts << n + u' ' + f;
    else if (!f.isEmpty())
        parts << f;
    else if (!n.isEmpty())
        parts << n << QStringLiteral("Muster");
    parts << at.toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss"));
    return parts.join(u'_') + QStringLiteral(".pdf");
}

QString PDFDatNam_AN()
{
    const TabPerson* person = MainWindow()->tPerson;
    return pdfFileName(person->boxe_Vorname_01->text(), person->boxe_Name_01->text(), platform::Clock::now());
}

QString writeRunPdf(ResultPage& first, const QString& path)
{
    // Written beside the target and renamed into place only when complete.
    const QString draft = path + draftSuffix;
    const QString sealed = path + partSuffix;
    const auto cleanUp = [&] {
        QFile::remove(draft);
        QFile::remove(sealed);
    };
    const QString notWritten = QStringLiteral("Die PDF-Datei kann nicht geschrieben werden: ") + QDir::toNativeSeparators(path);
    QByteArray factsheet;
    QString footer;
    {
        QtPdfSink sink(draft);
        if (!sink.ok()) {
            cleanUp();
            return failure(QStringLiteral("Die PDF-Datei kann nicht angelegt werden: ") + QDir::toNativeSeparators(path));
        }
        PdfRender::renderRun(sink, first);
        if (!sink.finish()) {
            cleanUp();
            return failure(notWritten);
        }
        factsheet = sink.imported;
        footer = sink.importedFooter;
    }
    // The library's own text is English and names its internals; the adviser gets ours.
    try {
        protect(draft, sealed, factsheet, footer, PdfRender::drawsPages(first));
    } catch (const std::exception&) {
        cleanUp();
        return failure(notWritten);
    }
    QFile::remove(draft);
    if (!platform::fileOps().rename(sealed, path)) {
        cleanUp();
        return failure(QStringLiteral("Die PDF-Datei kann nicht gespeichert werden: ") + QDir::toNativeSeparators(path));
    }
    return {};
}

namespace {
void writeAndOpen(ResultPage* first)
{
    if (!first) {
        platform::Messages::show(QStringLiteral("Bitte wählen Sie in den Druckeinstellungen mindestens eine Seite aus!"));
        return;
    }
    removeLeftovers(Variablen.ZelvMorvPrint);
    const QString path = Variablen.ZelvMorvPrint + u'/' + PDFDatNam_AN();
    const QString error = writeRunPdf(*first, path);
    if (!error.isEmpty()) {
        platform::Messages::show(error);
        return;
    }
    platform::Launcher::showPdf(path);
}

// The run's first counted page, filled; null when the settings leave every page out.
ResultPage* firstPage()
{
    Seite();  // the flags of this document, never those of an earlier run
    ResultPage* first = PdfRender::firstRunPage();
    if (first)
        first->UpdateNow();
    return first;
}
}  // namespace

void PDFDruck() { writeAndOpen(firstPage()); }

void Drucken() { writeAndOpen(firstPage()); }

}  // namespace Util
