#pragma once
// Cells of an .xls (BIFF8) workbook, read with FreeXL. FreeXL opens files by path only,
// so a workbook held in memory goes through a temporary file once; every cell of every
// sheet is then kept in a table and the file is gone again.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

class Workbook {
public:
    enum class Kind { Empty, Number, Text };
    struct Cell {
        Kind kind = Kind::Empty;
        double number = 0;
        QString text;
    };

    // Every cell of the workbook at the path; nothing when it is no readable workbook.
    static std::optional<Workbook> open(const QString& path);
    // The same for a workbook's bytes.
    static std::optional<Workbook> fromBytes(const QByteArray& bytes);

    int sheetCount() const { return int(sheets_.size()); }
    QString sheetName(int sheet) const;
    int rowCount(int sheet) const;
    int columnCount(int sheet) const;

    // Sheet, row and column count from 0; outside the sheet the cell is empty. Formula
    // cells read as empty: FreeXL does not report their stored results.
    Cell cell(int sheet, int row, int column) const;
    // The number in the cell; nothing for an empty or text cell.
    std::optional<double> number(int sheet, int row, int column) const;

private:
    struct Sheet {
        QString name;
        int rows = 0;
        int columns = 0;
        std::vector<Cell> cells;  // row-major
    };
    std::vector<Sheet> sheets_;
};

}  // namespace platform
