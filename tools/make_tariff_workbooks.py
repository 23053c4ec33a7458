#!/usr/bin/python3
"""Writes the three Korbelia tariff workbooks (BIFF8 .xls) into resources/.

    /usr/bin/python3 tools/make_tariff_workbooks.py

Ablauf_50.xls / Ablauf_242.xls: maturity values for a monthly contribution of 50 and
242 euros, one sheet per fund growth (0, 3, 6, 9 % a year), entry age 18-63 down,
end age 62-75 across. The values the insurer published for us (the corners, the row of
entry age 18 and the column of end age 62 at 0 %, a few inner cells) are kept exactly;
the cells between are filled smoothly so that every value rises with the end age and
falls with the entry age. Terms under 12 years hold no number.

RentenfakGR.xls: annuity factors (monthly pension per 10,000 euros) by birth year
1934-2020 and pension start age 62-75; every cell is the base factor of the technical
age, the start age minus the shift of the birth-year group.

Needs python3-xlwt (Debian). The output is committed; the build does not run this.
"""
import math
import os
import struct
import sys

import xlwt
from xlwt.Cell import FormulaCell

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

ENTRY_AGES = range(18, 64)   # rows 1..46
END_AGES = range(62, 76)     # columns 1..14
MIN_TERM = 12

# ---------------------------------------------------------------------------
# The published values
# ---------------------------------------------------------------------------

# Ablauf_50, 0 %: entry age 18 for end ages 62..75, and end age 62 for entry ages 18..50.
ROW_18 = [26884, 27701, 28527, 29360, 30202, 31050, 31907, 32771, 33643, 34523, 35410, 36304, 37206, 38115]
COL_62 = [26884, 26072, 25267, 24471, 23683, 22983, 22290, 21602, 20921, 20246, 19576, 18912, 18256, 17603,
          16958, 16317, 15682, 15053, 14429, 13810, 13198, 12590, 11989, 11392, 10799, 10214, 9632, 9057, 8485,
          7919, 7358, 6802, 6250]

# (entry age, end age) -> value, per workbook and sheet.
ANCHOR_CELLS = [(18, 62), (18, 75), (40, 67), (50, 62), (63, 75)]
ANCHORS = {
    ("Ablauf_50", 0): [26884, 38115, 15043, 6250, 6231],
    ("Ablauf_50", 1): [53852, 99052, 22578, 7477, 7452],
    ("Ablauf_50", 2): [117505, 295816, 35032, 8989, 8956],
    ("Ablauf_50", 3): [272731, 962678, 55889, 10853, 10811],
    ("Ablauf_242", 0): [136259, 193059, 75782, 32337, 31842],
    ("Ablauf_242", 1): [273857, 503343, 114558, 38847, 38667],
    ("Ablauf_242", 2): [599507, 1508545, 178042, 46783, 46600],
    ("Ablauf_242", 3): [1396312, 4927527, 284449, 56563, 56340],
}

# Shift of the technical age by birth year (first year of the group, shift).
SHIFT_GROUPS = [(1934, 0), (1940, 1), (1946, 2), (1951, 3), (1956, 4), (1961, 5), (1966, 6), (1970, 7),
                (1975, 8), (1980, 9), (1985, 10), (1990, 11), (1994, 12), (1999, 13), (2005, 14), (2010, 15),
                (2015, 16), (2020, 17)]

# Base factors by technical age 45..75: (current, guaranteed).
BASE_FACTORS = {
    45: (29.2863, 21.199497), 46: (29.762167, 21.601003), 47: (30.258653, 22.018517),
    48: (30.777341, 22.453012), 49: (31.319767, 22.905601), 50: (31.887611, 23.377493),
    51: (32.482818, 23.870008), 52: (33.107419, 24.384465), 53: (33.763417, 24.922426),
    54: (34.453008, 25.485266), 55: (35.178478, 26.074682), 56: (35.9422, 26.692303),
    57: (36.7465, 27.339893), 58: (37.594328, 28.01936), 59: (38.488784, 28.73286),
    60: (39.433591, 29.482834), 61: (40.433049, 30.27234), 62: (41.492484, 31.104589),
    63: (42.61535, 31.98219), 64: (43.807657, 32.908723), 65: (45.075988, 33.888511),
    66: (46.428003, 34.9264), 67: (47.871499, 36.027172), 68: (49.415279, 37.196421),
    69: (51.069319, 38.439807), 70: (52.84328, 39.763766), 71: (54.746734, 41.173889),
    72: (56.790486, 42.6769), 73: (58.986069, 44.279316), 74: (61.341901, 45.986953),
    75: (63.864893, 47.803994),
}


# ---------------------------------------------------------------------------
# Smooth filling
# ---------------------------------------------------------------------------

def pchip(xs, ys):
    """Monotone piecewise cubic Hermite interpolant (Fritsch-Carlson) through the points."""
    n = len(xs)
    h = [xs[i + 1] - xs[i] for i in range(n - 1)]
    d = [(ys[i + 1] - ys[i]) / h[i] for i in range(n - 1)]
    m = [0.0] * n
    for i in range(1, n - 1):
        if d[i - 1] * d[i] > 0:
            w1, w2 = 2 * h[i] + h[i - 1], h[i] + 2 * h[i - 1]
            m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i])

    def end(h0, h1, d0, d1):
        t = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1)
        if t * d0 <= 0:
            return 0.0
        if d0 * d1 <= 0 and abs(t) > abs(3 * d0):
            return 3 * d0
        return t

    if n > 2:
        m[0] = end(h[0], h[1], d[0], d[1])
        m[-1] = end(h[-1], h[-2], d[-1], d[-2])
    else:
        m[0] = m[-1] = d[0]

    def f(x):
        i = 0
        while i < n - 2 and x > xs[i + 1]:
            i += 1
        t = (x - xs[i]) / h[i]
        h00 = (1 + 2 * t) * (1 - t) ** 2
        h10 = t * (1 - t) ** 2
        h01 = t * t * (3 - 2 * t)
        h11 = t * t * (t - 1)
        return h00 * ys[i] + h10 * h[i] * m[i] + h01 * ys[i + 1] + h11 * h[i] * m[i + 1]

    return f


def valid(e, E):
    return E - e >= MIN_TERM


def base_surface():
    """Ablauf_50 at 0 %: columns shaped like the published end-age-62 column."""
    top = dict(zip(END_AGES, ROW_18))
    # The term-12 diagonal runs straight from 50/62 to 63/75.
    first, last = ANCHORS[("Ablauf_50", 0)][3], ANCHORS[("Ablauf_50", 0)][4]
    diag = {e: first + (last - first) * (e - 50) / 13 for e in range(50, 64)}

    lt, lb = math.log(COL_62[0]), math.log(COL_62[-1])
    template = pchip([k / 32 for k in range(33)], [(lt - math.log(v)) / (lt - lb) for v in COL_62])

    def shape(E, s, w):
        return template(s) + w * s * (1 - s)

    def value(e, E, w):
        lt, lb = math.log(top[E]), math.log(diag[E - MIN_TERM])
        s = (e - 18) / (E - 30)
        return math.exp(lt - (lt - lb) * shape(E, s, w))

    # Bend the columns gently so the published inner cell 40/67 is met.
    target = ANCHORS[("Ablauf_50", 0)][2]
    lt67, lb67 = math.log(top[67]), math.log(diag[55])
    s = (40 - 18) / (67 - 30)
    w67 = ((lt67 - math.log(target)) / (lt67 - lb67) - template(s)) / (s * (1 - s))

    table = {}
    for E in END_AGES:
        w = w67 * (E - 62) / 5
        for e in ENTRY_AGES:
            if not valid(e, E):
                continue
            if E == 62:
                table[(e, E)] = COL_62[e - 18]
            else:
                table[(e, E)] = value(e, E, w)
    return table


def ratio_surface(anchor_ratios):
    """A smooth factor over (entry age, end age) through the five anchor ratios.

    ln factor = L(term) + delta(entry age) * phi(term): L runs monotone through the
    ratios at the terms 12, 27, 44 and 57; the entry-age term only acts on short terms
    and separates the two anchors of term 12 (50/62 and 63/75)."""
    r = dict(zip(ANCHOR_CELLS, anchor_ratios))
    l12 = (math.log(r[(50, 62)]) + math.log(r[(63, 75)])) / 2
    L = pchip([12, 27, 44, 57], [l12, math.log(r[(40, 67)]), math.log(r[(18, 62)]), math.log(r[(18, 75)])])
    d50, d63 = math.log(r[(50, 62)]) - l12, math.log(r[(63, 75)]) - l12

    def delta(e):
        return d50 + (d63 - d50) * (e - 50) / 13

    def phi(T):
        return ((27 - T) / 15) ** 2 if T < 27 else 0.0

    return lambda e, E: math.exp(L(E - e) + delta(e) * phi(E - e))


def maturity_tables():
    """{(workbook, sheet): {(entry age, end age): whole euros}}"""
    base = base_surface()
    tables = {("Ablauf_50", 0): base}
    for sheet in range(1, 4):
        ratios = [a / b for a, b in zip(ANCHORS[("Ablauf_50", sheet)], ANCHORS[("Ablauf_50", 0)])]
        f = ratio_surface(ratios)
        tables[("Ablauf_50", sheet)] = {k: v * f(*k) for k, v in base.items()}
    for sheet in range(4):
        ratios = [a / b for a, b in zip(ANCHORS[("Ablauf_242", sheet)], ANCHORS[("Ablauf_50", sheet)])]
        f = ratio_surface(ratios)
        tables[("Ablauf_242", sheet)] = {k: v * f(*k) for k, v in tables[("Ablauf_50", sheet)].items()}
    for key, table in tables.items():
        for k in table:
            table[k] = int(round(table[k]))
    check(tables)
    return tables


def check(tables):
    for key, table in tables.items():
        for (e, E), want in zip(ANCHOR_CELLS, ANCHORS[key]):
            assert table[(e, E)] == want, (key, e, E, table[(e, E)], want)
        assert min(table.values()) == ANCHORS[key][4] == table[(63, 75)], key
        assert max(table.values()) == ANCHORS[key][1] == table[(18, 75)], key
        assert len(table) == 553, key
        for (e, E), v in table.items():
            if (e, E + 1) in table:
                assert table[(e, E + 1)] > v, ("row", key, e, E)
            if (e + 1, E) in table:
                assert table[(e + 1, E)] < v, ("column", key, e, E)
    t = tables[("Ablauf_50", 0)]
    assert [t[(18, E)] for E in END_AGES] == ROW_18
    assert [t[(e, 62)] for e in range(18, 51)] == COL_62


# ---------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------

class StoredFormulaCell(FormulaCell):
    """A formula cell that carries its computed result, as a spreadsheet program saves it.

    xlwt itself stores every formula with an empty-text result; result None keeps that."""
    __slots__ = ["result"]

    def __init__(self, rowx, colx, xf_idx, frmla, result):
        FormulaCell.__init__(self, rowx, colx, xf_idx, frmla)
        self.result = result

    def get_biff_data(self):
        if self.result is None:
            head = struct.pack("<3HQHL", self.rowx, self.colx, self.xf_idx, 0xFFFF000000000003, 0, 0)
        else:
            head = struct.pack("<3HdHL", self.rowx, self.colx, self.xf_idx, float(self.result), 0, 0)
        data = head + self.frmla.rpn()
        return struct.pack("<2H", 0x0006, len(data)) + data


def column_name(c):
    return chr(ord("A") + c)


def write_formula(wb, ws, row, col, text, result, style):
    formula = xlwt.Formula(text)
    wb.add_sheet_reference(formula)
    ws.row(row).insert_cell(col, StoredFormulaCell(row, col, wb.add_style(style), formula, result))


HEADER = xlwt.easyxf("font: bold on; align: wrap on, vert centre, horiz centre")
PLAIN = xlwt.easyxf("", num_format_str="#,##0")
FACTOR = xlwt.easyxf("", num_format_str="0.000000")


def write_maturity_workbook(name, tables):
    wb = xlwt.Workbook()
    for sheet in range(4):
        ws = wb.add_sheet("Fondsentwicklung %d" % (3 * sheet))
        ws.col(0).width = 14 * 256
        ws.write(0, 0, "Endalter\nEintrittsalter", HEADER)
        ws.write(0, 1, END_AGES[0], HEADER)
        for c in range(2, 15):
            write_formula(wb, ws, 0, c, "%s1+1" % column_name(c - 1), END_AGES[c - 1], HEADER)
        ws.write(1, 0, ENTRY_AGES[0], HEADER)
        for r in range(2, 47):
            write_formula(wb, ws, r, 0, "A%d+1" % r, ENTRY_AGES[r - 1], HEADER)
        if sheet < 3:
            ws.write(0, 20, 1)
        table = tables[(name, sheet)]
        for r, e in enumerate(ENTRY_AGES, start=1):
            for c, E in enumerate(END_AGES, start=1):
                if valid(e, E):
                    ws.write(r, c, table[(e, E)], PLAIN)
                elif name == "Ablauf_242":
                    # Short terms: a formula that yields an empty text.
                    text = 'IF(%s$1-$A%d<%d,"",0)' % (column_name(c), r + 1, MIN_TERM)
                    write_formula(wb, ws, r, c, text, None, PLAIN)
        for c in range(1, 15):
            ws.col(c).width = 11 * 256
    wb.save(os.path.join(OUT, name + ".xls"))


def shift(year):
    s = 0
    for first, value in SHIFT_GROUPS:
        if year >= first:
            s = value
    return s


def write_factor_workbook():
    wb = xlwt.Workbook()
    for index, title in enumerate(["Rentenfaktor Jahrgang aktuell", "Rentenfaktoren Jahrgang garant"]):
        ws = wb.add_sheet(title)
        ws.col(0).width = 20 * 256
        ws.write(0, 0, "Renteneintrittsalter\nJahrgang", HEADER)
        for c, age in enumerate(END_AGES, start=1):
            ws.write(0, c, age, HEADER)
            ws.col(c).width = 11 * 256
        for r, year in enumerate(range(1934, 2021), start=1):
            ws.write(r, 0, year, HEADER)
            for c, age in enumerate(END_AGES, start=1):
                ws.write(r, c, BASE_FACTORS[age - shift(year)][index], FACTOR)
    wb.save(os.path.join(OUT, "RentenfakGR.xls"))


def main():
    os.makedirs(OUT, exist_ok=True)
    tables = maturity_tables()
    write_maturity_workbook("Ablauf_50", tables)
    write_maturity_workbook("Ablauf_242", tables)
    write_factor_workbook()
    return 0


if __name__ == "__main__":
    sys.exit(main())
