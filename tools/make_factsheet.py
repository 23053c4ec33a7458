#!/usr/bin/python3
"""Writes the one-page tariff factsheet resources/factsheets/Brenhall.pdf.

    /usr/bin/python3 tools/make_factsheet.py

A self-contained PDF 1.4: A4 portrait, the standard fonts Helvetica and Helvetica-Bold in
WinAnsiEncoding, and one text form field at the foot of the page that the program fills
with the page footer when it appends the factsheet to the result PDF.
"""
import os

from pdf_file import write_objects

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "factsheets",
                   "Brenhall.pdf")

TITLE = "Factsheet Brenhall Basisrente"
LINES = [
    ("F2", 12, "Das Produkt"),
    ("F1", 10, "Fondsgebundene Basisrente mit Beitragsgarantie zum Rentenbeginn."),
    ("F1", 10, "Lebenslange monatliche Rente ab dem vereinbarten Rentenbeginn."),
    ("F1", 10, "Beitr\xe4ge als Sonderausgaben steuerlich absetzbar (Basisversorgung)."),
    ("F2", 12, "Ihre Vorteile"),
    ("F1", 10, "Flexible Zuzahlungen und Beitragsdynamik."),
    ("F1", 10, "Wahl zwischen garantiertem Rentenfaktor und Fondsanlage."),
    ("F1", 10, "Hinterbliebenenschutz zuw\xe4hlbar."),
    ("F2", 12, "Hinweis"),
    ("F1", 10, "Die dargestellten Werte sind Beispielrechnungen und keine Garantie."),
]


def esc(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def main():
    content = ["BT", "/F2 20 Tf", "0.137 0.420 0.361 rg", "56 770 Td", "(%s) Tj" % esc(TITLE), "0 g"]
    y = 770
    for font, size, text in LINES:
        step = 30 if font == "F2" else 16
        content.append("/%s %d Tf 0 %d Td (%s) Tj" % (font, size, -step, esc(text)))
        y -= step
    content.append("ET")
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
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    write_objects(OUT, objects, b"/Root 1 0 R")


if __name__ == "__main__":
    main()
