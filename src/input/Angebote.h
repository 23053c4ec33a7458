#pragma once
#include "controls/Accessor.h"
// Browser of the saved offers: part-string search over five columns, sorting by a click
// on a column title, and load, delete and "Abschluss erfolgt" for the selected offer.
// Opened modally by tPerson's "Angebot laden"; closing it destroys it.
#include <QAbstractTableModel>
#include <QColor>
#include <QDialog>
#include <memory>
#include <vector>

#include "clientdb/Angebotsliste.h"
#include "controls/Form.h"
#include "platform/Database.h"

class QPushButton;
class QTableView;
class TextEditField;

// The listed offers, in the order shown: the query's order, or sorted by one column's text
// as a click on its title asks. The view asks only for the rows it draws, and only those
// cells become text.
class OfferListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts by the plain text of the column, keeping equal rows in their order.
    void sort(int column, Qt::SortOrder order) override;

    void setOffers(clientdb::OfferRows rows);
    QString cell(int row, int column) const;

private:
    clientdb::OfferRows offers;
};

class Angebote : public QDialog {
    Q_OBJECT
public:
    explicit Angebote(QWidget* parent = nullptr);
    ~Angebote() override;

    Form::Registry controls;
    TextEditField *SuchMerker, *SuchVorname, *SuchName, *SuchGeb, *SuchDatum, *SuchAbschluss;
    QTableView* Listbox1;
    OfferListModel* offerList;
    QPushButton *PushButton1, *PushButton2, *PushButton3, *PushButton4, *PushButton5, *PushButton6;

    // The window's own connection to kd.db, made afresh by each search, delete and conclusion.
    std::unique_ptr<platform::Database> KundenDB;

    // Replaces the list's rows (query order; no sort applied).
    void showOffers(clientdb::OfferRows rows);
    // Selects the row at that position; -1 (or a position past the end) selects none.
    void selectRow(int row);
    int selectedRow() const;
    int rowCount() const;
    // The text of a cell as listed (column 0 the offer's id).
    QString cellText(int row, int column) const;
    // Sorts by the text of a column, as a click on its title does; -1 = not sorted.
    void sortBy(int column, Qt::SortOrder order);
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    // Light green for even rows, white for odd ones, whatever the content.
    static QColor rowColour(int row);

    void DatensatzSuchen();
    void PushButton1_Action();  // "Angebot laden"
    void PushButton3_Action();  // "Angebot löschen"
    void PushButton4_Action();  // "Abschluss erfolgt"
    void PushButton6_Action();  // "Suchfelder leeren"
    bool Loeschbestaetigung(const QString& what);

    // Destroys the open instance, if any; the next Angebote() starts with empty fields.
    static void discard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    bool offerSelected();
    bool openConnection();
    QString selectedId() const;
    void titleClicked(int column);

    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool closing_ = false;
};

ZELV_ACCESSOR(Angebote)
