// Renders a form with every kind of control into screenshots/controls.png in the build
// folder, for a reviewer to look at.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "platform/Fonts.h"
#include "controls/Util_gui.h"
#include "support/ZelvTest.h"

namespace {

// Paints the band and is also the expected colour of the pixel check at the end.
const QColor DarkGreen(0x09, 0x4D, 0x2B);
const QColor Light(0xF0, 0xFF, 0xFC);

using ControlsScreenshot = ZelvTest;

TEST_F(ControlsScreenshot, FormWithEachControl)
{
    // Parent of all the controls below, which are made with new and deleted together with it.
    QWidget form;
    form.setFixedSize(600, 330);
    form.setAutoFillBackground(true);
    QPalette pal = form.palette();
    // The same colour as the captions' background, so they blend into the form instead of standing
    // out as boxes.
    pal.setColor(QPalette::Window, Light);
    form.setPalette(pal);

    // Made before the title: of overlapping siblings the later one lies on top. The panel further
    // down comes before its check boxes for the same reason.
    auto* band = new RectControl(&form);
    band->setGeometry(0, 0, 600, 36);
    Util::SetColor(band, DarkGreen);
    auto* title = new TextControl(&form);
    title->setGeometry(0, 6, 600, 24);
    title->Text = QStringLiteral("Angaben zur Person");
    title->TextAlign = 1;
    title->TextSize = 18;
    title->bold = true;
    title->TextColor = Qt::white;
    title->BackgroundColor = DarkGreen;

    auto caption = [&](const QString& text, int top) {
        auto* l = new TextControl(&form);
        l->setGeometry(20, top, 200, 22);
        l->Text = text;
        l->TextColor = DarkGreen;
        l->BackgroundColor = Light;
        return l;
    };
    caption(QStringLiteral("Vorname"), 50);
    auto* name = new TextEditField(&form);
    // The entry fields share a right edge at x = 420: 230 + 190 here, 346 + 74 for the date, 300 +
    // 120 for the income.
    name->setGeometry(230, 50, 190, 22);
    name->setText(QStringLiteral("Renate"));

    caption(QStringLiteral("Geburtsdatum"), 80);
    auto* birth = new DateEditfield(&form);
    birth->setGeometry(346, 80, 74, 22);
    birth->SetValue(QDate(1970, 6, 15));
    auto* wrongDate = new DateEditfield(&form);
    wrongDate->setGeometry(430, 80, 90, 22);
    wrongDate->setText(QStringLiteral("1.1.12345"));
    wrongDate->CheckDate();  // not a date the normal form can show: light red

    caption(QStringLiteral("Bruttoeinkommen"), 110);
    auto* gross = new NumberEditField(&form);
    gross->setGeometry(300, 110, 120, 22);
    gross->setAlignment(Qt::AlignRight);
    gross->Stellen = 2;
    gross->SetValue(80000);
    auto* unit = caption(QStringLiteral("€"), 110);
    // caption() placed it in the left column; moved here, it stands 4 pixels right of the income
    // field, which ends at 420.
    unit->setGeometry(424, 110, 20, 22);

    caption(QStringLiteral("Krankenversicherungssatz"), 140);
    auto* rate = new NumberEditField(&form);
    rate->setGeometry(370, 140, 50, 22);
    rate->setAlignment(Qt::AlignRight);
    rate->Stellen = 1;
    rate->SetValue(14.6);
    rate->setBackgroundColor(XEditField::FocusColor);  // as while it has the focus
    auto* age = new NumberEditField(&form);
    age->setGeometry(430, 140, 31, 22);
    age->setAlignment(Qt::AlignCenter);
    age->SetValue(67);

    caption(QStringLiteral("Bundesland"), 170);
    auto* land = new QComboBox(&form);
    land->setGeometry(230, 170, 190, 22);
    land->addItems({QStringLiteral("Baden-Württemberg"), QStringLiteral("Bayern")});

    auto* panel = new RectControl(&form);
    panel->setGeometry(20, 205, 400, 56);
    Util::SetColor(panel, DarkGreen);
    const std::pair<const char*, bool> boxes[] = {{"Basisrente POTENTIAL", true}, {"Basisrente DYNAMIK", false}};
    int top = 210;
    for (const auto& [text, ticked] : boxes) {
        auto* box = new CheckboxControl(&form);
        box->setGeometry(24, top, 300, 20);
        box->Text = QString::fromUtf8(text);
        box->TextColor = Qt::white;
        box->BackgroundColor = DarkGreen;
        box->bold = true;
        box->setvalue(ticked);
        // Boxes 20 high start at 210 and 234; the second ends at 254, inside the panel, which
        // reaches from 205 to 261.
        top += 24;
    }

    auto* column = new TextControl(&form);
    column->setGeometry(450, 205, 120, 56);
    // The carriage return starts the second line, which takes MultiLine as well.
    column->Text = QStringLiteral("Zuzahlung\rin Euro");
    column->MultiLine = true;
    column->TextColor = Qt::white;
    column->BackgroundColor = DarkGreen;

    auto* note = new XStaticText(QStringLiteral("Alle Angaben ohne Gewähr. Die Berechnung beruht auf den "
                                                "derzeit gültigen steuerlichen Regelungen."),
                                 &form);
    note->setGeometry(20, 275, 560, 40);
    note->setWordWrap(true);
    note->setFont(platform::Fonts::formFont(QStringLiteral("System"), 11));
    note->delta = 20;

    // Runs once all controls exist, since it resets the text size of those it finds. The note
    // keeps its 11 pixels, as XStaticText is left alone, but the title loses its 18 and gets it
    // back on the next line.
    Util::FixControls(&form);
    title->TextSize = 18;  // titles keep their own size
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // grab() renders the form itself, not the screen, so other windows cannot cover it.
    const QImage shot = form.grab().toImage();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Saved before the checks below, so the picture is there to look at even when one of them
    // fails.
    ASSERT_TRUE(shot.save(folder + QStringLiteral("/controls.png")));
    EXPECT_EQ(shot.size(), QSize(600, 330));
    // Row 5 is just above the title, which starts at row 6 with the same background colour, so
    // this reads the band itself.
    EXPECT_EQ(shot.pixelColor(5, 5), DarkGreen);
    // The error colour has to survive FixControls() and the showing of the form.
    EXPECT_EQ(wrongDate->backgroundColor(), DateEditfield::ErrorColor);
}

}  // namespace
