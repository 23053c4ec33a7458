/*
 * Runs the dialog in which saved offers are searched, sorted, loaded and deleted. A search reads
 * the fields, queries the database and hands the rows to the list model; the reset of that model
 * loses the selection, so the row is noted beforehand and selected again afterwards. Sort column
 * and direction are kept in the dialog and applied anew after a search. Loading passes the hidden
 * id of the selected row to the main window and closes the dialog only when that worked. One
 * instance is shared through the function at the end until it is deleted.
 */
#include "input/Angebote.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <numeric>

#include "controls/TextEditField.h"
#include "input/WaitCursor.h"
#include "mainwindow/MainWindow.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "controls/Globale_Funktionen_gui.h"
#include "state/Globale_Funktionen.h"
#include "state/Variablen.h"
#include "tax/Vorsorge.h"

namespace {
// QPointer turns null when the dialog is deleted, so Angebote() can tell that it has to build a
// new one.
QPointer<class Angebote> instance;
// Deleting a null pointer does nothing, so this also holds when no dialog was built.
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });

using Form::Kind;
constexpr QRgb panel = 0xF0FFFC;

// Rectangle1 is looked up by its name in the constructor and named as parent by the other rows, so
// a new name has to be changed in all these places. SuchAbschluss is hidden; it is emptied with
// the other fields but does not enter the search.
const Form::Row formRows[] = {
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 0, .top = 0, .width = 1024, .height = 516, .background = panel},
    {.name = "Laba_SVHinw_012", .kind = Kind::StaticText, .left = 23, .top = 7, .width = 218, .height = 22, .text = "Teil-String-Suche", .parent = "Rectangle1", .fontSize = 14, .bold = true, .textColor = 0x000000},
    {.name = "Laba_SVHinw_0121", .kind = Kind::StaticText, .left = 23, .top = 30, .width = 949, .height = 22, .text = "Es wird der Datensatz ermittelt, der alle von Ihnen für die jeweiligen Spalten vorgegebenen Zeichenfolgen enthält.", .parent = "Rectangle1", .textColor = 0x000000},
    {.name = "SuchDatum", .kind = Kind::TextField, .left = 827, .top = 54, .width = 74, .height = 20, .parent = "Rectangle1", .tabOrder = 6},
    {.name = "SuchGeb", .kind = Kind::TextField, .left = 736, .top = 54, .width = 79, .height = 20, .parent = "Rectangle1", .tabOrder = 7},
    {.name = "SuchName", .kind = Kind::TextField, .left = 474, .top = 54, .width = 250, .height = 20, .parent = "Rectangle1", .tabOrder = 8},
    {.name = "SuchVorname", .kind = Kind::TextField, .left = 299, .top = 54, .width = 163, .height = 20, .parent = "Rectangle1", .tabOrder = 9},
    {.name = "SuchMerker", .kind = Kind::TextField, .left = 22, .top = 54, .width = 267, .height = 20, .parent = "Rectangle1", .tabOrder = 10},
    {.name = "SuchAbschluss", .kind = Kind::TextField, .left = 913, .top = 54, .width = 74, .height = 20, .parent = "Rectangle1", .hidden = true, .tabOrder = 12},
    {.name = "Laba_SVHinw_01212", .kind = Kind::StaticText, .left = 20, .top = 85, .width = 949, .height = 22, .text = "Zusätzlich können Sie die angezeigten Datensätze durch Klick auf einen der folgenden Spaltentitel auf-/absteigend sortieren.", .parent = "Rectangle1", .textColor = 0x000000},
    {.name = "PushButton1", .kind = Kind::Button, .left = 23, .top = 470, .width = 118, .height = 32, .text = "Angebot laden", .parent = "Rectangle1", .background = panel},
    {.name = "PushButton3", .kind = Kind::Button, .left = 153, .top = 470, .width = 118, .height = 32, .text = "Angebot löschen", .parent = "Rectangle1", .background = panel},
    {.name = "PushButton4", .kind = Kind::Button, .left = 283, .top = 470, .width = 121, .height = 32, .text = "Abschluss erfolgt", .parent = "Rectangle1", .background = panel},
    {.name = "PushButton5", .kind = Kind::Button, .left = 516, .top = 470, .width = 121, .height = 32, .text = "Datensatz suchen", .parent = "Rectangle1", .background = panel},
    {.name = "PushButton6", .kind = Kind::Button, .left = 657, .top = 470, .width = 121, .height = 32, .text = "Suchfelder leeren", .parent = "Rectangle1", .background = panel},
    {.name = "PushButton2", .kind = Kind::Button, .left = 886, .top = 470, .width = 118, .height = 32, .text = "Schließen", .parent = "Rectangle1", .background = panel},
};

struct Column {
    const char* title;
    int width;
};
// The position here is the column number used for cells, titles and sorting; selectedId() reads
// column 0 as the id. A width of 0 hides a column. The widths keep the columns below their search
// fields: the list begins at x 20, so Vorname begins near 20 + 275 = 295 and Name near 295 + 180 =
// 475, with the fields at 299 and 474.
const Column columns[] = {{"ID", 0}, {"Merker", 275}, {"Vorname", 180}, {"Name", 260}, {"Geburtsdatum", 90}, {"Erstelldatum", 80}};

// Stripes by position, so they stay regular after sorting or a refill.
class StripeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The stripe goes first, as the base class then draws text and selection over it. It stays
    // visible because the model gives no background colour of its own that would be painted on
    // top.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, Angebote::rowColour(index.row()));
        QStyledItemDelegate::paint(painter, option, index);
    }
};

void focusBackTwice()
{
    Globale_Funktionen::PressShiftTab();
    Globale_Funktionen::PressShiftTab();
}
}  // namespace

Angebote::Angebote(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Angebote"));
    setWindowTitle(QStringLiteral("Lintava - Zelv Morvik! - Angebotsauswahl"));
    setFixedSize(1024, 512);
    setModal(true);
    Form::build(this, formRows, controls);
    ZELV_BIND(SuchMerker);
    ZELV_BIND(SuchVorname);
    ZELV_BIND(SuchName);
    ZELV_BIND(SuchGeb);
    ZELV_BIND(SuchDatum);
    ZELV_BIND(SuchAbschluss);
    ZELV_BIND(PushButton1);
    ZELV_BIND(PushButton2);
    ZELV_BIND(PushButton3);
    ZELV_BIND(PushButton4);
    ZELV_BIND(PushButton5);
    ZELV_BIND(PushButton6);

    QWidget* frame = controls.find(u"Rectangle1");
    Listbox1 = new QTableView(frame);
    offerList = new OfferListModel(Listbox1);
    Listbox1->setModel(offerList);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->setGeometry(20, 106, 984, 348);
    Listbox1->setFont(platform::Fonts::formFont(QStringLiteral("System"), 12, false));
    Listbox1->setShowGrid(false);
    Listbox1->setWordWrap(false);
    Listbox1->verticalHeader()->hide();
    // One row height for all: the view then works out positions without asking each row.
    Listbox1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Four pixels more than the font's height: a font 15 pixels high gives rows of 19.
    Listbox1->verticalHeader()->setDefaultSectionSize(QFontMetrics(Listbox1->font()).height() + 4);
    Listbox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setItemDelegate(new StripeDelegate(Listbox1));
    for (int i = 0; i < int(std::size(columns)); ++i) {
        if (columns[i].width > 0)
            Listbox1->setColumnWidth(i, columns[i].width);
        else
            Listbox1->setColumnHidden(i, true);  // the offer's id: needed, never shown
    }
    QHeaderView* header = Listbox1->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    // Hidden until sortBy() has sorted a column. The view's own sorting is not switched on, so a
    // title click sorts through titleClicked() alone.
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    connect(header, &QHeaderView::sectionClicked, this, &Angebote::titleClicked);
    controls.add(Listbox1);
    // SuchDatum has the lowest tab number of the search fields, 6, so Tab enters them there from
    // the list.
    QWidget::setTabOrder(Listbox1, SuchDatum);

    // A click on a button leaves the focus in the search field. Otherwise the field's FocusOut
    // would start a search through eventFilter() before the button acts, even for "Schließen".
    for (QPushButton* b : {PushButton1, PushButton2, PushButton3, PushButton4, PushButton5, PushButton6})
        b->setFocusPolicy(Qt::NoFocus);
    connect(PushButton1, &QPushButton::clicked, this, &Angebote::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &QDialog::close);
    connect(PushButton3, &QPushButton::clicked, this, &Angebote::PushButton3_Action);
    connect(PushButton4, &QPushButton::clicked, this, &Angebote::PushButton4_Action);
    connect(PushButton5, &QPushButton::clicked, this, &Angebote::DatensatzSuchen);
    connect(PushButton6, &QPushButton::clicked, this, &Angebote::PushButton6_Action);
    for (TextEditField* f : {SuchMerker, SuchVorname, SuchName, SuchGeb, SuchDatum, SuchAbschluss})
        f->installEventFilter(this);
}

Angebote::~Angebote() = default;

QColor Angebote::rowColour(int row) { return row % 2 == 0 ? QColor(193, 255, 193) : QColor(Qt::white); }

int OfferListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(offers.size());
}

int OfferListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(std::size(columns));
}

QString OfferListModel::cell(int row, int column) const { return offers.cell(size_t(row), column); }

QVariant OfferListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return cell(index.row(), index.column());
}

QVariant OfferListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= int(std::size(columns)))
        return {};
    return QString::fromUtf8(columns[section].title);
}

// Sorts row numbers rather than rows, then has the offers rearranged in one go. With the texts C,
// A, B in ascending order, positions starts as 0, 1, 2 and ends as 1, 2, 0. Texts are compared by
// character code, so capitals come before small letters: Z before a.
void OfferListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= int(std::size(columns)))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The column's texts once, not once per comparison.
    std::vector<QString> texts(offers.size());
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = offers.cell(i, column);
    std::vector<int> positions(offers.size());
    std::iota(positions.begin(), positions.end(), 0);
    // Stable, and strict in both directions: offers with equal texts keep their present order,
    // descending as well. Sorting by Vorname and then by Name thus leaves equal names ordered by
    // Vorname.
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        const int c = QString::compare(texts[size_t(a)], texts[size_t(b)]);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    offers.reorder(positions);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void OfferListModel::setOffers(clientdb::OfferRows rows)
{
    beginResetModel();
    offers = std::move(rows);
    endResetModel();
}

void Angebote::showOffers(clientdb::OfferRows rows) { offerList->setOffers(std::move(rows)); }

// A row outside the list, such as -1 or any row of an empty list, leaves nothing selected, so
// callers can pass a computed position unchecked.
void Angebote::selectRow(int row)
{
    Listbox1->clearSelection();
    if (row < 0 || row >= rowCount()) {
        Listbox1->setCurrentIndex({});
        return;
    }
    // Column 1 is the first visible one; the Rows flag below extends the selection to the whole
    // row.
    const QModelIndex index = offerList->index(row, 1);
    Listbox1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int Angebote::selectedRow() const
{
    const QModelIndexList selected = Listbox1->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int Angebote::rowCount() const { return offerList->rowCount(); }

QString Angebote::cellText(int row, int column) const { return offerList->cell(row, column); }

// A column of -1 stands for the order the rows came in: it is remembered, but neither the rows nor
// the header change.
void Angebote::sortBy(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    if (column < 0)
        return;
    offerList->sort(column, order);
    Listbox1->horizontalHeader()->setSortIndicatorShown(true);
    Listbox1->horizontalHeader()->setSortIndicator(column, order);
}

// A second click on the same title turns ascending into descending, a third goes back; another
// title starts ascending.
void Angebote::titleClicked(int column)
{
    const bool flip = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder;
    sortBy(column, flip ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool Angebote::openConnection()
{
    KundenDB = std::make_unique<platform::Database>();
    return clientdb::openKundenDatei(*KundenDB);
}

bool Angebote::offerSelected()
{
    if (selectedRow() >= 0)
        return true;
    platform::Messages::show(QStringLiteral("Bitte wählen Sie zunächst ein Angebot aus!"));
    return false;
}

// Empty when nothing is selected. The id is read from the model, not the view, so its hidden
// column does not matter.
QString Angebote::selectedId() const
{
    const int row = selectedRow();
    return row >= 0 ? offerList->cell(row, 0) : QString();
}

// Runs from its button, after the fields are cleared and when a search field is left. If the
// database fails or nothing matches, it returns before showOffers(), so the former list, its order
// and its selection stay.
void Angebote::DatensatzSuchen()
{
    if (!openConnection()) {
        update();
        return;
    }
    Variablen.AktivLI = selectedRow();
    Variablen.AktivColumn = sortColumn_;
    Variablen.AktivSortD = sortOrder_ == Qt::DescendingOrder ? 1 : 0;
    const clientdb::OfferSearch search{SuchMerker->text(), SuchVorname->text(), SuchName->text(), SuchGeb->text(),
                                       SuchDatum->text()};
    clientdb::OfferQuery offers = clientdb::queryOffers(*KundenDB, search);
    if (!offers.ok) {
        clientdb::showDatabaseError(offers.error);
        return;
    }
    if (offers.found == 0) {
        platform::Messages::show(QStringLiteral(
            "Es wurden keine passenden Angebote gefunden! Bitte ändern Sie die Suchkriterien."));
        return;
    }
    showOffers(std::move(offers.rows));
    // Sorting comes before selecting, as the row is a position in the sorted list. With row 7
    // selected before and three offers now listed, min(7, 2) picks row 2.
    sortBy(Variablen.AktivColumn, Variablen.AktivSortD == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The same position as before; past the new end, the last row.
    const int row = Variablen.AktivLI < 0 ? -1 : std::min(Variablen.AktivLI, rowCount() - 1);
    selectRow(row);
    update();
}

// Setting the texts moves no focus, so eventFilter() starts nothing and the one search has to be
// called here.
void Angebote::PushButton6_Action()
{
    for (TextEditField* f : {SuchMerker, SuchVorname, SuchName, SuchGeb, SuchDatum, SuchAbschluss})
        f->setText(QString());
    DatensatzSuchen();
}

// The checks come first: a selection, then consent if there are unsaved inputs. Until both are
// given, nothing is changed.
void Angebote::PushButton1_Action()
{
    if (!offerSelected())
        return;
    class MainWindow* mw = MainWindow();
    // Unsaved changes are not dropped without the adviser's word; "Abbrechen" leaves the
    // inputs and the browser as they are.
    if (mw->Aenderung()
        && platform::Messages::ask(QStringLiteral("Wollen Sie die bestehenden, nicht gespeicherten Eingaben mit dem "
                                                  "gewählten Angebot überschreiben?\n\nDie alten Werte gehen verloren."),
                                   {QStringLiteral("Laden"), QStringLiteral("Abbrechen")}, 0, 1)
               != 0)
        return;
    const WaitCursor wait;
    ZelvBASIS::FiktSV = 0;
    ZelvBASIS::FiktSVGes = 0;
    const QString id = selectedId();
    if (!mw->KundeLaden(id.toInt())) {
        // Nothing was loaded: the inputs stay live, and the loaded offer stays the one it was,
        // so a later "Angebot ersetzen" cannot overwrite this row with other inputs.
        Variablen.Start = 0;
        return;
    }
    // Set only after a successful load; PushButton3_Action compares it with the id of a deleted
    // offer.
    Variablen.AngID = id;
    mw->recalculateLoadedClient();
    accept();
}

// The text passed in stands in the middle of the German question, so it must be an object in the
// accusative with its article, such as "das markierte Angebot". The result is true only for answer
// 0, the first button "Löschen".
bool Angebote::Loeschbestaetigung(const QString& what)
{
    const int answer = platform::Messages::ask(
        QStringLiteral("Sind Sie sicher, dass Sie ") + what
            + QStringLiteral(" unwiederbringlich löschen möchten?\n\nDiese Aktion ist verbindlich."),
        {QStringLiteral("Löschen"), QStringLiteral("Abbrechen")}, 0, 1);
    return answer == 0;
}

void Angebote::PushButton3_Action()
{
    if (!offerSelected())
        return;
    // Id, position and count describe the list as the adviser sees it now; after the refill they
    // could no longer be read from it.
    const QString id = selectedId();
    const int selected = selectedRow();
    const int before = rowCount();
    // Opened before the question, so nobody confirms a deletion that has no database to run on.
    if (!openConnection())
        return;
    if (!Loeschbestaetigung(QStringLiteral("das markierte Angebot"))) {
        focusBackTwice();
        return;
    }
    const clientdb::DeleteResult removed = clientdb::deleteOffer(*KundenDB, id.toLongLong());
    if (!removed.ok) {
        clientdb::showDatabaseError(removed.error);
        return;
    }
    // The row is gone either way; the loaded offer no longer exists to be replaced.
    if (id.toLongLong() == Variablen.AngID.toLongLong())
        Variablen.AngID = QStringLiteral("0");
    // A deletion that succeeds but removes no row still refills the list; only the message about
    // the deleted offer is left out.
    const bool deleted = removed.deleted == 1;
    clientdb::OfferQuery offers = clientdb::queryOffers(*KundenDB, {}, clientdb::BirthDateRule::ListAll);
    if (!offers.ok) {
        clientdb::showDatabaseError(offers.error);
        return;
    }
    if (offers.rows.empty()) {
        showOffers({});
        if (deleted)
            platform::Messages::show(QStringLiteral("Das Angebot wurde gelöscht!"));
        done(Rejected);
        return;
    }
    sortColumn_ = -1;  // the refill shows every offer in the order they were saved
    Listbox1->horizontalHeader()->setSortIndicatorShown(false);
    showOffers(std::move(offers.rows));
    selectRow(std::min(clientdb::selectionAfterRemoval(before, selected), rowCount() - 1));
    if (deleted)
        platform::Messages::show(QStringLiteral("Das Angebot wurde gelöscht!"));
    focusBackTwice();
}

void Angebote::PushButton4_Action()
{
    if (!offerSelected())
        return;
    if (!openConnection())
        return;
    selectRow(clientdb::selectionAfterRemoval(rowCount(), selectedRow()));
    focusBackTwice();
}

bool Angebote::eventFilter(QObject* watched, QEvent* event)
{
    // A search field that loses the focus to another control searches; a message box or
    // the window losing activation is no focus move, so "no match" cannot repeat itself.
    if (event->type() == QEvent::FocusOut && !closing_
        && XEditField::IsRealFocusMove(static_cast<QFocusEvent*>(event)->reason()))
        DatensatzSuchen();
    // The search has read the fields by now; the event still goes on to the field, so its own
    // focus handling runs afterwards.
    return QDialog::eventFilter(watched, event);
}

void Angebote::done(int result)
{
    // Set before QDialog::done() hides the dialog: hiding takes the focus from a search field, and
    // eventFilter() could then start another search, perhaps with a message box, while closing.
    closing_ = true;
    QDialog::done(result);
}

void Angebote::discard() { delete instance.data(); }

// Function and class share a name, so the class has to be written with the keyword class. The
// dialog is built on first use and then kept, with its fields and list, until it is deleted.
class Angebote* Angebote()
{
    if (!instance)
        instance = new class Angebote;
    return instance;
}
