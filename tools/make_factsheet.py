#!/usr/bin/python3
"""Writes the one-page factsheets of the two Brenhall tariffs, resources/factsheets/
BrenhallPlanBasic.pdf and BrenhallPlanInvest.pdf, and renders each page with pdftoppm to
a picture 672 pixels high beside it (the factsheet window shows that picture, the PDF of
the run imports the document, so screen and paper show the same sheet).

    /usr/bin/python3 tools/make_factsheet.py

A self-contained PDF 1.4: A4 portrait, the standard fonts Helvetica and Helvetica-Bold in
WinAnsiEncoding, and one text form field at the foot of the page that the program fills
with the page footer when it appends the factsheet to the result PDF.
"""
import os
import subprocess

from pdf_file import write_objects

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "factsheets")

COMMON = [
    ("F2", 12, "Hinweis"),
    ("F1", 10, "Die dargestellten Werte sind Beispielrechnungen und keine Garantie."),
    ("F1", 10, "Ma\xdfgeblich sind allein die Versicherungsbedingungen und die Police."),
]

SHEETS = {
    "BrenhallPlanBasic": ("Factsheet Brenhall Plan Basic", (0.137, 0.420, 0.361), [
        ("F2", 12, "Das Produkt"),
        ("F1", 10, "Fondsgebundene Basisrente mit Beitragsgarantie zum Rentenbeginn."),
        ("F1", 10, "Lebenslange monatliche Rente ab dem vereinbarten Rentenbeginn."),
        ("F1", 10, "Beitr\xe4ge als Sonderausgaben steuerlich absetzbar (Basisversorgung)."),
        ("F2", 12, "Ihre Vorteile"),
        ("F1", 10, "Flexible Zuzahlungen und Beitragsdynamik."),
        ("F1", 10, "Wahl zwischen garantiertem Rentenfaktor und Fondsanlage."),
        ("F1", 10, "Hinterbliebenenschutz zuw\xe4hlbar."),
    ]),
    "BrenhallPlanInvest": ("Factsheet Brenhall Plan Invest", (0.122, 0.306, 0.475), [
        ("F2", 12, "Das Produkt"),
        ("F1", 10, "Fondsgebundene Basisrente ohne Beitragsgarantie, voll investiert."),
        ("F1", 10, "Lebenslange monatliche Rente ab dem vereinbarten Rentenbeginn."),
        ("F1", 10, "Beitr\xe4ge als Sonderausgaben steuerlich absetzbar (Basisversorgung)."),
        ("F2", 12, "Ihre Vorteile"),
        ("F1", 10, "Freie Fondsauswahl aus \xfcber 40 Publikumsfonds."),
        ("F1", 10, "Kostenloser Fondswechsel bis zu zw\xf6lfmal im Jahr."),
        ("F1", 10, "Ablaufmanagement in den letzten f\xfcnf Jahren vor Rentenbeginn."),
    ]),
}


def esc(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def write_sheet(path, title, colour, lines):
    content = ["BT", "/F2 20 Tf", "%.3f %.3f %.3f rg" % colour, "56 770 Td", "(%s) Tj" % esc(title), "0 g"]
    for font, size, text in lines + COMMON:
        step = 30 if font == "F2" else 16
        content.append("/%s %d Tf 0 %d Td (%s) Tj" % (font, size, -step, esc(text)))
    content.append("ET")
    # A coloured band under the title.
    content.append("%.3f %.3f %.3f rg 56 752 483 3 re f" % colour)
    stream = "\n".join(content).encode("latin-1")

    objects = [
        b"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] /DA (/Helv 9 Tf 0 g) "
        b"/DR << /Font << /Helv 6 0 R >> >> >> >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        b"/Resources << /Font << /F1 6 0 R /F2 7 0 R /Helv 6 0 R >> >> /Annots [5 0 R] >>",
        b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream",
        b"<< /Type /Annot /Subtype /Widget /FT /Tx /T (Fusszeile) /F 4 /Rect [38 24 557 40] "
        b"/DA (/Helv 9 Tf 0 g) /V () /P 3 0 R >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
    ]
    write_objects(path, objects, b"/Root 1 0 R")


def render(pdf, png):
    """The page as the factsheet window shows it: 672 pixels high."""
    stem = png[:-len(".png")]
    # Liberation Sans alone, as the test that renders the sheets again uses.
    fonts = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "liberation-fonts.conf")
    subprocess.run(["pdftoppm", "-png", "-singlefile", "-scale-to-x", "-1", "-scale-to-y", "672", pdf, stem],
                   check=True, env=dict(os.environ, FONTCONFIG_FILE=fonts))


def main():
    os.makedirs(FOLDER, exist_ok=True)
    for name, (title, colour, lines) in SHEETS.items():
        pdf = os.path.join(FOLDER, name + ".pdf")
        write_sheet(pdf, title, colour, lines)
        render(pdf, os.path.join(FOLDER, name + ".png"))


if __name__ == "__main__":
    main()
