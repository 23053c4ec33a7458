#!/usr/bin/python3
"""Writes the program description resources/ProgrammbeschreibungZelvMorvik.pdf.

    /usr/bin/python3 tools/make_description_pdf.py

A small self-contained PDF 1.3 writer: A4 portrait pages, the standard fonts Helvetica,
Helvetica-Bold and Helvetica-Oblique in WinAnsiEncoding (nothing embedded), compressed
page streams. The text below is the description; the layout flows it onto pages.
"""
import os
import sys
import zlib

from pdf_file import write_objects

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources",
                   "ProgrammbeschreibungZelvMorvik.pdf")

PAGE_W, PAGE_H = 595, 842
LEFT, RIGHT, TOP, BOTTOM = 72, 72, 92, 80
WIDTH = PAGE_W - LEFT - RIGHT

GREEN = (0.137, 0.420, 0.361)
INK = (0.114, 0.231, 0.310)
GREY = (0.42, 0.47, 0.50)
PALE = (0.918, 0.957, 0.941)

# ---------------------------------------------------------------------------
# The description
# ---------------------------------------------------------------------------

TITLE = "Zelv Morvik!"
SUBTITLE = "Programmbeschreibung"
TAGLINE = "Basisrente: Beitrag, Steuerersparnis und Nettoaufwand \u2013 Jahr für Jahr"

CONTENT = [
    ("h1", "1  Wozu Zelv Morvik! dient"),
    ("p", "Zelv Morvik! ist ein Beratungsprogramm für Versicherungs- und Finanzberater. Es zeigt für einen "
          "Kunden und, wenn gewünscht, seinen Ehe- oder Lebenspartner, was Beiträge zu einer Basisrente "
          "(der steuerlich geförderten privaten Altersvorsorge nach dem Einkommensteuergesetz) kosten und "
          "an Einkommensteuer sparen \u2013 nicht nur im laufenden Jahr, sondern Jahr für Jahr über die "
          "ganze Laufzeit des Vertrags."),
    ("p", "Der Berater erfasst die persönlichen Daten, das Einkommen, die bestehende Altersvorsorge und die "
          "steuerliche Lage des Kunden und wählt ein oder mehrere Lösungsmodelle. Das Programm rechnet "
          "daraus für jedes Jahr des Betrachtungszeitraums den Beitrag, den abziehbaren Teil der "
          "Vorsorgeaufwendungen, die Steuerersparnis und den Nettoaufwand aus und stellt das Ergebnis "
          "auf einer Folge druckfertiger Ergebnisseiten dar."),
    ("p", "Jede Änderung einer Eingabe löst sofort eine neue Berechnung aus; die Zusammenfassung im "
          "Hauptfenster zeigt stets den aktuellen Stand. Ein Angebot lässt sich jederzeit speichern, "
          "später wieder laden und als PDF-Dokument ausgeben."),

    ("h1", "2  Der Arbeitsablauf"),
    ("num", ["Kunde anlegen oder ein gespeichertes Angebot laden.",
             "Persönliche Daten, Einkommen und steuerliche Angaben erfassen.",
             "Lösungsmodell, Beitrag, Zahlweise, Tarif und Vertragsbeginn wählen.",
             "Die Zusammenfassung im Hauptfenster prüfen, bei Bedarf den Einzahlungsplan anpassen.",
             "Die Ergebnisseiten ansehen, drucken oder als PDF speichern.",
             "Das Angebot mit einem Merktext speichern."]),

    ("h1", "3  Die Eingaben"),
    ("h2", "Person"),
    ("p", "Name, Vorname, Geburtsdatum und Anschrift des Kunden und gegebenenfalls des Partners, das "
          "Bundesland, die Berufsgruppe (Arbeitnehmer, Beamter, sozialversicherungsfreier "
          "Gesellschafter-Geschäftsführer oder Vorstand, Selbständiger), die Veranlagungsart "
          "(Grundtabelle oder Splitting) und das Endalter, mit dem der Vertrag endet und die Rente beginnt."),
    ("h2", "Einkommen"),
    ("p", "Das Bruttojahreseinkommen von Kunde und Partner, weitere Einkünfte, die Beiträge zur "
          "gesetzlichen Rentenversicherung, bestehende Basisrentenverträge und Beiträge zur betrieblichen "
          "Altersversorgung. Für bestehende Basisrentenbeiträge wird gewählt, ob sie Teil des "
          "Lösungsmodells sind, zur bestehenden Altersvorsorge zählen oder unberücksichtigt bleiben. Ein "
          "eigener Spitzensteuersatz kann vorgegeben werden."),
    ("h2", "Steuerliche Details"),
    ("p", "Im Fenster der Gehaltsdetails stehen die Angaben zur Sozialversicherung (Pflicht oder Befreiung, "
          "Art des Rentenversicherungsbeitrags), zur Kranken- und Pflegeversicherung (gesetzlich oder privat, "
          "Beitragssatz, Basisbeitrag, Kinder), zur Kirchensteuer, zu Kinderfreibeträgen, Werbungskosten, "
          "sonstigen Vorsorgeaufwendungen und Freibeträgen. Wer das zu versteuernde Einkommen kennt, kann "
          "es auch direkt eintragen."),
    ("h2", "Modelle und Tarif"),
    ("p", "Auf der Modellseite werden die Lösungsmodelle angekreuzt und Beitrag, Dynamik, Zahlweise "
          "(monatlich, vierteljährlich, halbjährlich, jährlich oder Einmalbeitrag), Produktgeber, Tarif, "
          "Vertragsbeginn und die angenommene Wertentwicklung gewählt. Das Programm achtet auf die "
          "Grenzen des Tarifs: Mindestbeitrag, niedrigstes und höchstes Endalter sowie die Mindesthöhe "
          "einer Zuzahlung."),
    ("h2", "Einzahlungsplan"),
    ("p", "Der Einzahlungsplan zeigt bis zu 50 Vertragsjahre. Für jedes Jahr kann eine Zuzahlung "
          "eingetragen und festgelegt werden, ob die Steuerersparnis des Vorjahres zusätzlich in den "
          "Vertrag fließt."),

    ("h1", "4  Was das Programm berechnet"),
    ("p", "Grundlage ist die Lage des Kunden im laufenden Jahr. Daraus ermittelt das Programm das zu "
          "versteuernde Einkommen und die Einkommensteuer nach dem Tarif des jeweiligen Jahres, samt "
          "Solidaritätszuschlag und Kirchensteuer. Der Spitzensteuersatz \u2013 die gesamte Steuer auf die "
          "letzten 100 Euro des Einkommens \u2013 bewertet jeden zusätzlichen Abzug."),
    ("p", "Die abziehbaren Vorsorgeaufwendungen werden nach allen Rechtsständen gerechnet, die für das "
          "Jahr gelten können: dem Recht bis 2004, den Übergangsregeln ab 2005, der Fassung von 2006 und "
          "dem heutigen Recht mit der gesonderten Berücksichtigung der Kranken- und Pflegeversicherung. "
          "Die Günstigerprüfung wählt den Rechtsstand mit dem höchsten Abzug. Der steigende abziehbare "
          "Anteil der Basisvorsorge und der Höchstbetrag werden je Jahr aus Tabellen gelesen; bei "
          "Zusammenveranlagung verdoppeln sich die Höchstbeträge."),
    ("p", "Die Beiträge zur Sozialversicherung entstehen aus den Rechengrößen des jeweiligen Halbjahres "
          "(Beitragsbemessungsgrenzen Ost und West, Beitragssätze, Mindest- und Höchstbeiträge). Sie "
          "liegen in einer eigenen Datenbank und können dort ergänzt werden; fehlt ein Halbjahr, gelten die "
          "im Programm hinterlegten Werte."),
    ("p", "Für jedes Jahr des Betrachtungszeitraums \u2013 vom Vertragsbeginn bis zum Endalter, höchstens 50 "
          "Jahre \u2013 entsteht eine Zeile der Jahrestabelle: der Beitrag je Modell, seine Summe, der beste "
          "Abzug, der Gewinn an Abzug gegenüber dem alten Recht, die Steuerersparnis des Jahres und ihre "
          "Summe. Alle Ergebnisseiten lesen aus dieser Tabelle; sie rechnen selbst keine Steuern."),

    ("h1", "5  Die drei Lösungsmodelle"),
    ("h2", "Potential"),
    ("p", "Ein gleichbleibender Beitrag über die ganze Laufzeit. Das Modell zeigt, welcher Beitrag das "
          "steuerliche Potential des Kunden ausschöpft und was er nach Abzug der Steuerersparnis netto "
          "kostet."),
    ("h2", "Dynamik"),
    ("p", "Ein Beitrag, der jährlich um einen gewählten Satz steigt. So wächst die Vorsorge mit dem "
          "Einkommen und mit dem steigenden abziehbaren Anteil; das Modell zeigt den Beitrag des ersten "
          "Jahres und die Entwicklung danach."),
    ("h2", "Individuell"),
    ("p", "Ein frei gestalteter Vertrag: ein Einmalbeitrag, ein laufender Beitrag mit gewählter Dynamik "
          "oder ein konstanter Beitrag, dazu Zuzahlungen in einzelnen Jahren aus dem Einzahlungsplan. "
          "Wahlweise fließt die Steuerersparnis des Vorjahres als weitere Einzahlung in den Vertrag."),
    ("box", "Für jedes Modell gilt: Der Nettoaufwand eines Jahres ist der Beitrag abzüglich der "
            "Steuerersparnis, die der zusätzliche Abzug zum Spitzensteuersatz bringt. Die Summen über die "
            "Laufzeit stehen auf der Modellseite und im Einzahlungsplan."),

    ("h1", "6  Die Ergebnisseiten"),
    ("p", "Die Seitenansicht zeigt die Ergebnisse in fester Reihenfolge. Mit \u201eWeiter\u201c und "
          "\u201eZurück\u201c blättert der Berater, \u201eSchließen\u201c beendet die Ansicht; \u201eDrucken\u201c "
          "und \u201ePDF\u201c geben alle eingeschalteten Seiten als ein Dokument aus. Welche Seiten dazugehören, "
          "wird in den Druckeinstellungen gewählt."),
    ("num", ["Anschreiben an den Kunden.",
             "Ihre Daten: alle Eingaben auf einen Blick.",
             "Steuer im laufenden Jahr: Einkommen, Abzüge, Steuer und Spitzensteuersatz.",
             "Das Alterseinkünftegesetz: wie Beiträge abziehbar werden und Renten besteuert werden.",
             "Die Seite jedes angekreuzten Modells, beim Modell Individuell mit Einmalbeitrag eine eigene "
             "Seite, jeweils mit Grafik.",
             "Der Einzahlungsplan: Jahre 1 bis 25 und, bei längerer Laufzeit, Jahre 26 bis 50.",
             "Die Tarifergebnisse: Ablaufkapital und Rente bei 0, 3, 6 und 9 % Wertentwicklung "
             "(nach einer Tarifberechnung).",
             "Die grafische Darstellung der Tarifergebnisse.",
             "Das Factsheet des Produktgebers."]),
    ("p", "Jede Seite trägt das Datum, das Logo und eine Fußzeile mit Seitenzahl, Produktname, Version "
          "und Hersteller."),

    ("h1", "7  Die Tarifberechnung"),
    ("p", "Für den Tarif des Produktgebers Korbelia rechnet das Programm das Kapital am Vertragsende und "
          "die monatliche Rente daraus, jeweils bei einer Wertentwicklung von 0, 3, 6 und 9 % im Jahr. "
          "Die Werte stammen aus Tariftabellen, die im Programm mitgeliefert werden: Ablaufwerte nach "
          "Eintrittsalter und Endalter für einen Monatsbeitrag von 50 und von 242 Euro, zwischen denen "
          "linear nach dem Beitrag des Modells gerechnet wird, und Rentenfaktoren nach Jahrgang und "
          "Rentenbeginn (Rente je 10.000 Euro Kapital)."),
    ("p", "Die Vertragslaufzeit muss mindestens 12 Jahre betragen. Das Ergebnis der gewählten "
          "Wertentwicklung erscheint sofort auf der Modellseite und im Einzahlungsplan; alle vier Reihen "
          "stehen auf den Tarifseiten. Die Zahlen sind Modellrechnungen, keine Garantie."),

    ("h1", "8  Drucken, PDF und Angebote"),
    ("p", "\u201ePDF\u201c legt die Ergebnisseiten als Datei ab, die nach dem Kunden und dem Tag benannt ist; "
          "\u201eDrucken\u201c erzeugt das Dokument im Druckordner. Das Papierformat wird im Menü eingestellt."),
    ("p", "\u201eAngebot speichern\u201c fragt nach einem Merktext und legt alle Eingaben in der "
          "Kundendatenbank ab. Die Angebotsübersicht sucht, lädt und löscht gespeicherte Angebote; "
          "nach dem Laden wird alles neu berechnet. Beim Beenden fragt das Programm, ob geänderte Daten "
          "gespeichert werden sollen."),

    ("h1", "9  Datenablage"),
    ("p", "Das Programm legt im Anwendungsdatenordner des Benutzers den Ordner \u201eHemro / Lintava / "
          "Zelv MorvSys!\u201c mit den Unterordnern \u201edata\u201c, \u201etarif\u201c und \u201eprint\u201c an. In "
          "\u201edata\u201c liegen die Kundendatenbank \u201ekd.db\u201c mit ihren Sicherungskopien und die "
          "Datenbank der Sozialversicherungswerte \u201esv.db\u201c."),

    ("h1", "10  Hinweis"),
    ("p", "Zelv Morvik! unterstützt die Beratung; es ersetzt keine Steuerberatung. Alle Ergebnisse beruhen "
          "auf den erfassten Angaben und den hinterlegten Rechtsständen und Tarifwerten."),
]

# ---------------------------------------------------------------------------
# Font metrics (standard 14 fonts, 1/1000 em) for line breaking
# ---------------------------------------------------------------------------

_REG = dict(zip(" !\"#$%&'()*+,-./0123456789:;<=>?@",
                [278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278]
                + [556] * 10 + [278, 278, 584, 584, 584, 556, 1015]))
_REG.update(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                [667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722,
                 667, 611, 722, 667, 944, 667, 667, 611]))
_REG.update(zip("abcdefghijklmnopqrstuvwxyz",
                [556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, 556, 556, 333,
                 500, 278, 556, 500, 722, 500, 500, 500]))
_REG.update({"[": 278, "]": 278, "_": 556, "ä": 556, "ö": 556, "ü": 556, "Ä": 667, "Ö": 778, "Ü": 722,
             "ß": 611, "\u2013": 556, "\u201e": 333, "\u201c": 333, "\u00b7": 278, "€": 556, "§": 556})

_BOLD = dict(_REG)
_BOLD.update(zip("abcdefghijklmnopqrstuvwxyz",
                 [556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, 611, 611, 389,
                  556, 333, 611, 556, 778, 556, 556, 500]))
_BOLD.update(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                 [722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722,
                  667, 611, 722, 667, 944, 667, 667, 611]))
_BOLD.update({"!": 333, ":": 333, ";": 333, "?": 611, "&": 722, "ä": 556, "ö": 611, "ü": 611, "ß": 611})

FONTS = {"F1": ("Helvetica", _REG), "F2": ("Helvetica-Bold", _BOLD), "F3": ("Helvetica-Oblique", _REG)}


def text_width(text, font, size):
    widths = FONTS[font][1]
    return sum(widths.get(ch, 556) for ch in text) * size / 1000.0


def wrap(text, font, size, width):
    lines, line = [], ""
    for word in text.split(" "):
        candidate = word if not line else line + " " + word
        if text_width(candidate, font, size) <= width or not line:
            line = candidate
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def pdf_string(text):
    raw = text.encode("cp1252")
    return b"(" + raw.replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)") + b")"


# ---------------------------------------------------------------------------
# Page drawing
# ---------------------------------------------------------------------------

class Page:
    def __init__(self):
        self.ops = []

    def text(self, x, y, text, font="F1", size=10.5, colour=INK):
        self.ops.append(b"BT %.3f %.3f %.3f rg /%s %.1f Tf %.2f %.2f Td %s Tj ET"
                        % (*colour, font.encode(), size, x, y, pdf_string(text)))

    def rect(self, x, y, w, h, colour):
        self.ops.append(b"%.3f %.3f %.3f rg %.2f %.2f %.2f %.2f re f" % (*colour, x, y, w, h))

    def line(self, x1, y1, x2, y2, colour, width=1.0):
        self.ops.append(b"%.3f %.3f %.3f RG %.2f w %.2f %.2f m %.2f %.2f l S"
                        % (*colour, width, x1, y1, x2, y2))

    def stream(self):
        return b"\n".join(self.ops)


class Layout:
    """Flows the content blocks onto pages from the top margin down."""

    def __init__(self):
        self.pages = []
        self.y = 0
        self.new_page()

    def new_page(self):
        self.pages.append(Page())
        self.y = PAGE_H - TOP

    @property
    def page(self):
        return self.pages[-1]

    def need(self, height):
        if self.y - height < BOTTOM:
            self.new_page()

    def heading1(self, text):
        self.need(60)
        if self.y < PAGE_H - TOP:
            self.y -= 14
        self.page.text(LEFT, self.y - 16, text, "F2", 16, GREEN)
        self.page.line(LEFT, self.y - 24, LEFT + WIDTH, self.y - 24, PALE, 2)
        self.y -= 42

    def heading2(self, text):
        self.need(40)
        self.page.text(LEFT, self.y - 12, text, "F2", 11.5, INK)
        self.y -= 18

    def paragraph(self, text, indent=0, first_prefix=None, size=10.5, leading=15):
        lines = wrap(text, "F1", size, WIDTH - indent)
        for i, line in enumerate(lines):
            self.need(leading)
            if i == 0 and first_prefix:
                self.page.text(LEFT + indent - 18, self.y - size, first_prefix, "F2", size, GREEN)
            self.page.text(LEFT + indent, self.y - size, line, "F1", size)
            self.y -= leading
        self.y -= 6

    def numbered(self, items):
        for n, item in enumerate(items, start=1):
            self.paragraph(item, indent=20, first_prefix="%d." % n)

    def box(self, text):
        lines = wrap(text, "F3", 10.5, WIDTH - 28)
        height = 15 * len(lines) + 18
        self.need(height + 6)
        self.page.rect(LEFT, self.y - height, WIDTH, height, PALE)
        self.page.rect(LEFT, self.y - height, 4, height, GREEN)
        y = self.y - 9
        for line in lines:
            self.page.text(LEFT + 16, y - 10.5, line, "F3", 10.5)
            y -= 15
        self.y -= height + 12


def title_page():
    page = Page()
    page.rect(0, PAGE_H - 300, PAGE_W, 300, GREEN)
    page.text(LEFT, PAGE_H - 170, TITLE, "F2", 44, (1, 1, 1))
    page.text(LEFT, PAGE_H - 215, SUBTITLE, "F1", 22, PALE)
    page.text(LEFT, PAGE_H - 360, TAGLINE, "F1", 13, INK)
    y = PAGE_H - 420
    for line in wrap("Diese Beschreibung erklärt, was das Programm berechnet, welche Eingaben es braucht, "
                     "wie die drei Lösungsmodelle Potential, Dynamik und Individuell aufgebaut sind und welche "
                     "Ergebnisseiten es ausgibt.", "F1", 11, WIDTH):
        page.text(LEFT, y, line, "F1", 11, GREY)
        y -= 16
    page.line(LEFT, 120, LEFT + WIDTH, 120, GREEN, 1.5)
    page.text(LEFT, 100, "Zelv Morvik! \u00b7 Beratungsprogramm zur Basisrente", "F1", 9, GREY)
    return page


def decorate(pages):
    total = len(pages)
    for number, page in enumerate(pages, start=1):
        if number == 1:
            continue
        page.text(LEFT, PAGE_H - 52, "Zelv Morvik! \u00b7 Programmbeschreibung", "F1", 8.5, GREY)
        page.line(LEFT, PAGE_H - 60, LEFT + WIDTH, PAGE_H - 60, GREEN, 0.8)
        page.line(LEFT, 56, LEFT + WIDTH, 56, PALE, 0.8)
        label = "Seite %d von %d" % (number, total)
        page.text(LEFT + WIDTH - text_width(label, "F1", 8.5), 42, label, "F1", 8.5, GREY)


def build_pages():
    layout = Layout()
    for kind, value in CONTENT:
        if kind == "h1":
            layout.heading1(value)
        elif kind == "h2":
            layout.heading2(value)
        elif kind == "p":
            layout.paragraph(value)
        elif kind == "num":
            layout.numbered(value)
        elif kind == "box":
            layout.box(value)
        else:
            raise ValueError(kind)
    pages = [title_page()] + layout.pages
    decorate(pages)
    return pages


# ---------------------------------------------------------------------------
# PDF file
# ---------------------------------------------------------------------------

def write_pdf(pages, path):
    objects = []  # index + 1 = object number

    def add(body):
        objects.append(body)
        return len(objects)

    catalog = add(None)
    pages_obj = add(None)
    font_ids = {}
    for key, (base, _) in FONTS.items():
        font_ids[key] = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /%s /Encoding /WinAnsiEncoding >>"
                            % base.encode())
    fonts = b" ".join(b"/%s %d 0 R" % (k.encode(), v) for k, v in font_ids.items())
    kids = []
    for page in pages:
        data = zlib.compress(page.stream(), 9)
        content = add(b"<< /Length %d /Filter /FlateDecode >>\nstream\n" % len(data) + data + b"\nendstream")
        kids.append(add(b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] /Resources << /Font << %s >> "
                        b"/ProcSet [/PDF /Text] >> /Contents %d 0 R >>"
                        % (pages_obj, PAGE_W, PAGE_H, fonts, content)))
    objects[catalog - 1] = b"<< /Type /Catalog /Pages %d 0 R >>" % pages_obj
    objects[pages_obj - 1] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (
        b" ".join(b"%d 0 R" % k for k in kids), len(kids))
    info = add(b"<< /Title (Zelv Morvik! Programmbeschreibung) /Author (Zelv Morvik!) "
               b"/Producer (make_description_pdf.py) >>")

    write_objects(path, objects, b"/Root %d 0 R /Info %d 0 R" % (catalog, info), version=b"1.3")


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    write_pdf(build_pages(), OUT)
    return 0


if __name__ == "__main__":
    sys.exit(main())
