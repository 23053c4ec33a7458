/*
 * Copies a whole workbook out of FreeXL into one table per sheet, so that later reads need neither
 * the file nor the library. open() walks the sheets in order and gives up the entire book at the
 * first failed call, except for a sheet's name, which then just stays empty. The accessors check
 * their indices and answer with an empty value outside the table.
 */
#include "platform/Workbook.h"

#include <QFile>
#include <QTemporaryFile>
#include <freexl.h>

namespace platform {

namespace {
// Closes the FreeXL handle on every path (FreeXL wants a close even after a failed open).
struct Handle {
    const void* h = nullptr;
    ~Handle()
    {
        if (h)
            freexl_close(h);
    }
};

Workbook::Cell toCell(const FreeXL_CellValue& v)
{
    Workbook::Cell c;
    switch (v.type) {
    case FREEXL_CELL_INT:
        c.kind = Workbook::Kind::Number;
        c.number = v.value.int_value;
        break;
    case FREEXL_CELL_DOUBLE:
        c.kind = Workbook::Kind::Number;
        c.number = v.value.double_value;
        break;
    // Dates and times arrive from FreeXL as text, so they become Kind::Text and number() gives
    // nothing for them. fromUtf8 copies the characters, so the cell stays valid after the handle
    // is closed.
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        c.kind = Workbook::Kind::Text;
        c.text = QString::fromUtf8(v.value.text_value);
        break;
    // Other types keep the default cell, which is Kind::Empty.
    default:
        break;
    }
    return c;
}
}  // namespace

std::optional<Workbook> Workbook::open(const QString& path)
{
    Handle handle;
    if (freexl_open(QFile::encodeName(path).constData(), &handle.h) != FREEXL_OK)
        return std::nullopt;

    unsigned int count = 0;
    if (freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return std::nullopt;

    Workbook book;
    for (unsigned short s = 0; s < count; ++s) {
        Sheet sheet;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle.h, s, &name) == FREEXL_OK && name)
            sheet.name = QString::fromUtf8(name);
        unsigned int rows = 0;
        unsigned short columns = 0;
        // The dimensions and cell values refer to the active worksheet, so the selection has to
        // come first.
        if (freexl_select_active_worksheet(handle.h, s) != FREEXL_OK
            || freexl_worksheet_dimensions(handle.h, &rows, &columns) != FREEXL_OK)
            return std::nullopt;
        sheet.rows = int(rows);
        sheet.columns = int(columns);
        sheet.cells.resize(std::size_t(rows) * columns);
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(handle.h, r, c, &v) != FREEXL_OK)
                    return std::nullopt;
                // Row by row: with 5 columns, row 2 and column 3 land at index 2 * 5 + 3 = 13.
                // cell() uses the same formula.
                sheet.cells[std::size_t(r) * columns + c] = toCell(v);
            }
        }
        book.sheets_.push_back(std::move(sheet));
    }
    return book;
}

std::optional<Workbook> Workbook::fromBytes(const QByteArray& bytes)
{
    QTemporaryFile file;
    // FreeXL opens the file by itself, so Qt's buffered bytes must be flushed to it first; a short
    // write counts as a failure.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return std::nullopt;
    // `file` must live until open() returns, since its destructor removes the file. The returned
    // workbook no longer needs it.
    return open(file.fileName());
}

QString Workbook::sheetName(int sheet) const
{
    return sheet >= 0 && sheet < sheetCount() ? sheets_[std::size_t(sheet)].name : QString();
}

int Workbook::rowCount(int sheet) const
{
    return sheet >= 0 && sheet < sheetCount() ? sheets_[std::size_t(sheet)].rows : 0;
}

int Workbook::columnCount(int sheet) const
{
    return sheet >= 0 && sheet < sheetCount() ? sheets_[std::size_t(sheet)].columns : 0;
}

Workbook::Cell Workbook::cell(int sheet, int row, int column) const
{
    if (sheet < 0 || sheet >= sheetCount())
        return {};
    const Sheet& s = sheets_[std::size_t(sheet)];
    if (row < 0 || row >= s.rows || column < 0 || column >= s.columns)
        return {};
    return s.cells[std::size_t(row) * s.columns + column];
}

std::optional<double> Workbook::number(int sheet, int row, int column) const
{
    const Cell c = cell(sheet, row, column);
    // The kind decides, not the content: a text cell holding "12" gives nothing.
    if (c.kind != Kind::Number)
        return std::nullopt;
    return c.number;
}

}  // namespace platform
