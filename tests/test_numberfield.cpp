#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <cmath>
#include <limits>

#include "controls/ControlsState.h"
#include "controls/NumberEditField.h"
#include "controls/NumberEntry.h"
#include "state/Util.h"
#include "support/FieldWindow.h"
#include "support/MessageBoxWatcher.h"
#include "support/Typing.h"

namespace {

using NumberEntry::KeyEffect;

TEST(NumberEntryKeyFilter, ByCharacterCode)
{
    const std::pair<char16_t, KeyEffect> cases[] = {
        {3, KeyEffect::Finish},      {13, KeyEffect::Finish},     {0, KeyEffect::PassOn},
        {8, KeyEffect::PassOn},      {9, KeyEffect::PassOn},      {28, KeyEffect::PassOn},
        {31, KeyEffect::PassOn},     {u'0', KeyEffect::Type},     {u'9', KeyEffect::Type},
        {u',', KeyEffect::Type},     {u'-', KeyEffect::Type},     {127, KeyEffect::Type},
        {u'.', KeyEffect::Swallow},  {u'+', KeyEffect::Swallow},  {u' ', KeyEffect::Swallow},
        {u'a', KeyEffect::Swallow},  {u'Z', KeyEffect::Swallow},  {u'/', KeyEffect::Swallow},
        {u':', KeyEffect::Swallow},  {128, KeyEffect::Swallow},   {u'ä', KeyEffect::Swallow},
        {u'€', KeyEffect::Swallow},
    };
    for (const auto& [code, effect] : cases)
        EXPECT_EQ(NumberEntry::KeyFilter(code), effect) << "code " << int(code);
}

TEST(NumberEntryKeyFilter, MinusOnlyFirst)
{
    for (const char* ok : {"", "-", "-12", "12", "-1.234,5"})
        EXPECT_TRUE(NumberEntry::MinusOnlyAtStart(QString::fromUtf8(ok))) << ok;
    for (const char* bad : {"1000-", "--1", "1-2", "-1-"})
        EXPECT_FALSE(NumberEntry::MinusOnlyAtStart(QString::fromUtf8(bad))) << bad;
}

TEST(NumberEntryDisplayText, ThreeModesCutTheAmountText)
{
    struct Case {
        double value;
        const char* mode2;
        const char* mode1;
        const char* mode0;
    };
    const Case cases[] = {
        {1234.5, "1.234,50", "1.234,5", "1.234"},
        {1234.567, "1.234,57", "1.234,5", "1.234"},  // cut, not rounded a second time
        {14.6, "14,60", "14,6", "14"},
        {0, "0,00", "0,0", "0"},
        {999.996, "1.000,00", "1.000,0", "1.000"},  // rounded to cents first
        {-1234.567, "-1.234,57", "-1.234,5", "-1.234"},
        {1234567.891, "1.234.567,89", "1.234.567,8", "1.234.567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberEntry::DisplayText(c.value, 2), QString::fromUtf8(c.mode2)) << c.value;
        EXPECT_EQ(NumberEntry::DisplayText(c.value, 1), QString::fromUtf8(c.mode1)) << c.value;
        EXPECT_EQ(NumberEntry::DisplayText(c.value, 0), QString::fromUtf8(c.mode0)) << c.value;
    }
    EXPECT_EQ(NumberEntry::DisplayText(2013, 3), QString());
    EXPECT_EQ(NumberEntry::DisplayText(2013, -1), QString());
}

// What a finished entry is read as, by the decimals the field shows: blanks, tabs and line
// breaks around the number do not count; the comma is the decimal comma and a point stands
// only between groups of three digits; more decimals than the field shows, a unit, a letter,
// a blank between the digits or separators that make no number leave no value, so the text
// is never read as another amount.
TEST(NumberEntryRead, ANumberAsItStandsOrNone)
{
    struct Number {
        const char* text;
        double value;
    };
    const Number everywhere[] = {
        {"", 0},         {"250", 250},         {"250\n", 250},           {" 250 ", 250},      {" 250\r\n", 250},
        {"\t250\r\n", 250}, {"1.500", 1500}, {"1.234.567", 1234567}, {"5,", 5},          {"1.000,", 1000},
        {"-3", -3},      {"007", 7},           {"67,0", 67},            {"80.000,00", 80000}, {"-0", 0},
        {"12.345.678", 12345678}, {"100.000", 100000}, {"-1.500", -1500},
    };
    const Number withDecimals[] = {
        {"1,5", 1.5},           {"1500,5", 1500.5}, {",5", 0.5},     {"-1.234,5", -1234.5},
        {"14,60", 14.6},        {"-,5", -0.5},      {"-1.234,50", -1234.5}, {"0,9", 0.9}, {"00,9", 0.9},
        {"12.345.678,90", 12345678.9},
    };
    const Number withCents[] = {
        {"1.234,56", 1234.56},  {"1500,55", 1500.55}, {"1.234.567,89", 1234567.89}, {"0,01", 0.01},
        {"0,05", 0.05},         {"12.345.678,91", 12345678.91},
    };
    // Refused in every field.
    const char* noNumber[] = {
        "1,500", "0,005", "250,125", "0,900", "60,005", "1234,567", "12,3456", "1.234,567", "1,234.5", "1.5",
        "1,234,567.89", "1.234.56", "1.50", "12.34", "1.2.3", "1,,5", "1,5,5", ",500", ",", "-", ".", "5-", "--5",
        "-1-", "1.", ".500", "1234.567", "1..000", "1.000.0", "250 €", "250€", "1500 EUR", "EUR 1500", "1 500",
        "1\t500", "2,5 %", "abc", "1e+6", "+5", "\u0665",
        // A first group of 0 is no thousands group.
        "0.900", "0.250", "0.005", "00.500", "000.500", "0.000", "-0.500", "0.900,5", "0.001.000", "01.500",
    };
    const auto readsAs = [](const char* text, int stellen, double value) {
        const auto read = NumberEntry::Read(QString::fromUtf8(text), stellen);
        ASSERT_TRUE(read.has_value()) << text << " in mode " << stellen;
        EXPECT_EQ(*read, value) << text << " in mode " << stellen;
    };
    const auto none = [](const char* text, int stellen) {
        EXPECT_FALSE(NumberEntry::Read(QString::fromUtf8(text), stellen).has_value()) << text << " in mode " << stellen;
    };
    for (int stellen : {2, 1, 0}) {
        for (const auto& [text, value] : everywhere)
            readsAs(text, stellen, value);
        for (const auto& [text, value] : withDecimals)
            stellen >= 1 ? readsAs(text, stellen, value) : none(text, stellen);
        for (const auto& [text, value] : withCents)
            stellen == 2 ? readsAs(text, stellen, value) : none(text, stellen);
        for (const char* text : noNumber)
            none(text, stellen);
    }
    // A whole-number field: a decimal is refused, not cut or rounded; "67," is 67 as "5," is 5.
    for (const char* text : {"67,5", "67,99", "67,01", "2015,5", "2015,49", "80000,5", "80.000,50", ",5", "0,1"})
        none(text, 0);
    for (const auto& [text, value] : {std::pair{"67,", 67.0}, std::pair{"67,00", 67.0}, std::pair{"2015", 2015.0}})
        readsAs(text, 0, value);

    // Whatever the field writes itself it reads back to the value shown.
    for (double v : {0.0, 0.5, 12.5, 14.6, 999.996, 1234.567, -1234.5, 80000.0, 1234567.891, 90071992547409.91})
        for (int mode : {2, 1, 0}) {
            const QString shown = NumberEntry::DisplayText(v, mode);
            const auto read = NumberEntry::Read(shown, mode);
            ASSERT_TRUE(read.has_value()) << shown.toStdString();
            EXPECT_EQ(*read, Util::AusleseC(shown)) << shown.toStdString();
        }
    // So do the amount and percent texts the program writes into its fields, and the start
    // texts of the forms (a whole-number field of the test window starts with "80.000,00").
    for (double v : {0.0, -0.001, 0.005, 42.0, -1234.5, 1234567.891})
        for (const QString& written : {Util::FormWaehrC(v), Util::FormProC(v)})
            EXPECT_EQ(NumberEntry::Read(written, 2), Util::AusleseC(written)) << written.toStdString();
}

// The message of a refusal says what the field takes, and its example is such a number.
TEST(NumberEntryRead, TheMessageNamesWhatTheFieldTakesAndItsExampleIsRead)
{
    for (int stellen : {2, 1, 0}) {
        const QString message = NumberEntry::NotANumberMessage(stellen);
        // "z. B." is one word: a no-break space keeps it on one line.
        const QString forExample = QStringLiteral("z.\u00A0B. ");
        EXPECT_FALSE(message.contains(QStringLiteral("z. B."))) << message.toStdString();
        const qsizetype from = message.indexOf(forExample) + forExample.size();
        ASSERT_GE(from, forExample.size()) << message.toStdString();
        const QString example = message.mid(from, message.indexOf(u')', from) - from);
        const auto read = NumberEntry::Read(example, stellen);
        ASSERT_TRUE(read.has_value()) << example.toStdString();
        EXPECT_EQ(NumberEntry::DisplayText(*read, stellen), example) << "the example shows all the field takes";
        EXPECT_FALSE(message.contains(QStringLiteral("nur Ziffern"))) << message.toStdString();
    }
    EXPECT_TRUE(NumberEntry::NotANumberMessage(0).contains(QStringLiteral("ganze Zahl")));
    EXPECT_NE(NumberEntry::NotANumberMessage(2), NumberEntry::NotANumberMessage(1));
}

TEST(NumberEntryCheck, WhileTypingOnlyWhatANumberIsMadeOf)
{
    using NumberEntry::Entry;
    const double limit = NumberEntry::AmountLimit;
    // The separators are judged when the entry is finished: a half-typed number has them anywhere.
    for (const char* ok : {"", "1", "1,", "1,,", "250\n", "\t1.500 ", ",", "1.2.3", "1,500"})
        EXPECT_EQ(NumberEntry::Check(QString::fromUtf8(ok), false, limit), Entry::Acceptable) << ok;
    for (const char* none : {"250 €", "1500 EUR", "1 500", "a", "1\n5"})
        EXPECT_EQ(NumberEntry::Check(QString::fromUtf8(none), false, limit), Entry::NotANumber) << none;
    // A "-" in a field without negative numbers, wherever it stands; a second or a late one anywhere.
    for (const char* minus : {"-250", "-0", "--5", "5-", "-5 €", "-"})
        EXPECT_EQ(NumberEntry::Check(QString::fromUtf8(minus), false, limit), Entry::MinusNotAllowed) << minus;
    for (const char* late : {"--5", "5-", "-5-", "1-2"})
        EXPECT_EQ(NumberEntry::Check(QString::fromUtf8(late), true, limit), Entry::NotANumber) << late;
    for (const char* ok : {"-250", "-0", "-5\n", "-"})
        EXPECT_EQ(NumberEntry::Check(QString::fromUtf8(ok), true, limit), Entry::Acceptable) << ok;
}

class NumberField : public FieldWindowTest<NumberEditField> {
protected:
    void SetUp() override
    {
        FieldWindowTest::SetUp();
        field->Stellen = 2;
    }
};

TEST_F(NumberField, ReturnFinishesTheEntryInEveryMode)
{
    Controls.DoValidate = true;
    const std::pair<int, const char*> modes[] = {{2, "1.234,50"}, {1, "1.234,5"}, {0, "1.234"}};
    const std::pair<int, const char*> entries[] = {{2, "1234,5"}, {1, "1234,5"}, {0, "1234"}};
    for (int i = 0; i < 3; ++i) {
        const auto [mode, shown] = modes[i];
        field->Stellen = mode;
        QSignalSpy changed(field, &NumberEditField::ValueChanged);
        QSignalSpy validate(field, &NumberEditField::Validate);
        enter(QString::fromUtf8(entries[i].second));
        EXPECT_EQ(field->text(), QString::fromUtf8(shown)) << "mode " << mode;
        ASSERT_EQ(changed.size(), 1) << "mode " << mode;
        ASSERT_EQ(validate.size(), 1) << "mode " << mode;
        // Both events carry the value shown: the field takes no more decimals than it shows.
        EXPECT_EQ(changed[0][0].toDouble(), Util::AusleseC(field->text()));
        EXPECT_EQ(validate[0][0].toDouble(), Util::AusleseC(field->text()));
        EXPECT_EQ(field->selectedText(), field->text()) << "the whole text is selected";
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

// More decimals than a field shows are refused with one message, typed, pasted or dropped,
// and the value before the entry stays: a three-digit group after the comma is no thousands
// group, and a whole-number field cuts and rounds nothing.
TEST_F(NumberField, MoreDecimalsThanShownAreRefusedAndTheValueBeforeStays)
{
    Controls.DoValidate = true;
    struct Case {
        int mode;
        const char* before;  // typed before, taken
        const char* shown;
        const char* refused;
    };
    const Case cases[] = {
        {2, "250", "250,00", "1,500"},   {2, "250", "250,00", "0,005"},  {2, "250", "250,00", "250,125"},
        {2, "1", "1,00", "0,900"},       {1, "14,6", "14,6", "14,65"},    {1, "14,6", "14,6", "1,500"},
        {0, "65", "65", "67,5"},         {0, "65", "65", "67,99"},        {0, "2015", "2.015", "2015,5"},
        {0, "2015", "2.015", "2015,49"}, {0, "80000", "80.000", "80000,5"}, {0, "65", "65", "1,500"},
    };
    for (const Case& c : cases)
        for (Way way : {Way::Typed, Way::Pasted, Way::Dropped}) {
            const std::string what = std::string(c.refused) + " " + wayName(way) + " in mode " + std::to_string(c.mode);
            field->Stellen = c.mode;
            enter(QString::fromUtf8(c.before));
            ASSERT_EQ(field->text(), QString::fromUtf8(c.shown)) << what;
            messages->entries.clear();
            QSignalSpy changed(field, &NumberEditField::ValueChanged);
            QSignalSpy validate(field, &NumberEditField::Validate);
            EXPECT_TRUE(enterBy(way, field, QString::fromUtf8(c.refused))) << what;
            EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << what;
            EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage(c.mode)}) << what;
            EXPECT_EQ(changed.size(), 0) << what;
            EXPECT_EQ(validate.size(), 0) << what;
            EXPECT_EQ(field->value(), Util::AusleseC(QString::fromUtf8(c.shown))) << what;
        }
}

// The refusal shows in the program's own message box, titled as every message of the
// program, and its lines never break inside "z. B.".
TEST_F(NumberField, TheRefusalsBoxKeepsTheAbbreviationOnOneLine)
{
    MessageBoxWatcher watcher;
    for (int mode : {0, 1, 2}) {
        field->Stellen = mode;
        enter(QStringLiteral("1,234"));
    }
    ASSERT_EQ(watcher.seen.size(), 3u);
    for (const MessageBoxWatcher::Seen& box : watcher.seen) {
        EXPECT_EQ(box.title, QStringLiteral("Zelv Morvik!"));
        // The lines as the box's label breaks them at the width it gives its text.
        QTextLayout layout(box.text, box.font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.textRoom);
            lines << box.text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        ASSERT_GT(lines.size(), 1) << box.text.toStdString();
        const QStringList withIt = lines.filter(QStringLiteral("(z."));
        ASSERT_EQ(withIt.size(), 1) << lines.join(u'|').toStdString();
        EXPECT_TRUE(withIt[0].contains(QStringLiteral("(z.\u00A0B."))) << lines.join(u'|').toStdString();
    }
}

// Refused, then taken; taken, then refused: each entry is judged on its own, and a refused
// one leaves what the taken one before it showed.
TEST_F(NumberField, ARefusedEntryAndATakenOneInEitherOrder)
{
    const struct {
        int mode;
        const char *refused, *taken, *shown;
        double value;
    } cases[] = {
        {2, "1,500", "1,5", "1,50", 1.5},
        {2, "0,005", "1.500", "1.500,00", 1500},
        {0, "67,5", "67,", "67", 67},
    };
    for (const auto& c : cases) {
        field->Stellen = c.mode;
        enter(QStringLiteral("40"));
        const QString start = field->text();
        QSignalSpy changed(field, &NumberEditField::ValueChanged);
        messages->entries.clear();
        enterBy(Way::Typed, field, QString::fromUtf8(c.refused));
        EXPECT_EQ(field->text(), start) << c.refused;
        enterBy(Way::Pasted, field, QString::fromUtf8(c.taken));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.taken;
        enterBy(Way::Pasted, field, QString::fromUtf8(c.refused));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.refused;
        ASSERT_EQ(changed.size(), 1) << c.taken;
        EXPECT_EQ(changed[0][0].toDouble(), c.value);
        EXPECT_EQ(messages->texts(), QStringList(2, NumberEntry::NotANumberMessage(c.mode))) << c.refused;
    }
}

TEST_F(NumberField, EnterKeyAlsoFinishesAndIsConsumed)
{
    QSignalSpy changed(field, &NumberEditField::ValueChanged);
    QTest::keyClicks(field, QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(field->text(), QStringLiteral("12,00"));
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(NumberField, BeforeTheGateOpensOnlyValueChanged)
{
    QSignalSpy changed(field, &NumberEditField::ValueChanged);
    QSignalSpy validate(field, &NumberEditField::Validate);
    enter(QStringLiteral("77"));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(validate.size(), 0);
    Controls.DoValidate = true;
    enter(QStringLiteral("77"));
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(validate.size(), 1);
}

TEST_F(NumberField, KeyFilterWhileTyping)
{
    QTest::keyClicks(field, QStringLiteral("1.2a 3,4+,5"));
    for (const QString& other : {QStringLiteral("€"), QStringLiteral("ä")}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, other);
        QApplication::sendEvent(field, &press);
    }
    EXPECT_EQ(field->text(), QStringLiteral("123,4,5"));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("123,4,"));
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), QStringLiteral("23,4,"));
}

TEST_F(NumberField, MinusOnlyAsFirstCharacterWhereItIsAllowed)
{
    field->MinusErlaubt = true;
    enter(QStringLiteral("1000-"));
    EXPECT_EQ(field->text(), QStringLiteral("1.000,00")) << "the trailing '-' is refused, so no 10";
    enter(QStringLiteral("-1000"));
    EXPECT_EQ(field->text(), QStringLiteral("-1.000,00"));
    enter(QStringLiteral("-1-0"));
    EXPECT_EQ(field->text(), QStringLiteral("-10,00"));
    EXPECT_EQ(messages->texts(), QStringList(2, NumberEntry::NotANumberMessage(2))) << "one per refused key";

    // Pasted text follows the same rule, with one message; pasted letters are no number and
    // change nothing.
    for (const char* pasted : {"1000-", "--5", "-5-"}) {
        messages->entries.clear();
        pasteInto(field, QString::fromUtf8(pasted));
        EXPECT_EQ(field->text(), QStringLiteral("-10,00")) << pasted;
        EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage(2)}) << pasted;
    }
    pasteInto(field, QStringLiteral("-0"));
    EXPECT_EQ(field->text(), QStringLiteral("0,00"));
    field->setText(QStringLiteral("5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1000-"));
    field->paste();
    EXPECT_EQ(field->text(), QStringLiteral("5"));
    field->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    field->paste();
    EXPECT_EQ(field->text(), QString());
    field->CheckNumber();
    EXPECT_EQ(field->text(), QStringLiteral("0,00"));
}

// A contribution, a premium, a payment, an age: no minus sign. The key is not typed, as a
// letter is not; a pasted or dropped one is refused with one message and the value before
// stays. A value set by the program may still be negative, and finishing it is no refusal.
TEST_F(NumberField, NoMinusSignWhereANegativeMeansNothing)
{
    ASSERT_FALSE(field->MinusErlaubt);
    enter(QStringLiteral("-50"));
    EXPECT_EQ(field->text(), QStringLiteral("50,00"));
    EXPECT_TRUE(messages->texts().isEmpty());
    QSignalSpy changed(field, &NumberEditField::ValueChanged);
    for (Way way : {Way::Pasted, Way::Dropped})
        for (const char* text : {"-250", "-0", "--5", "-", "1-", "-5000"}) {
            messages->entries.clear();
            if (!enterBy(way, field, QString::fromUtf8(text)))
                type(field, QStringLiteral("50"));  // the field the adviser emptied for the drop
            EXPECT_EQ(field->text(), QStringLiteral("50,00")) << text << " " << wayName(way);
            EXPECT_EQ(messages->texts(), QStringList{NumberEntry::MinusNotAllowedMessage()})
                << text << " " << wayName(way);
        }
    for (const QVariantList& args : changed)
        EXPECT_EQ(args[0].toDouble(), 50.0);

    messages->entries.clear();
    field->SetValue(-1234.5);
    EXPECT_EQ(field->text(), QStringLiteral("-1.234,50"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("-1.234,50"));
    EXPECT_EQ(changed.last()[0].toDouble(), -1234.5);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(NumberField, RefusesWhatItCannotHoldToTheCent)
{
    Controls.DoValidate = true;
    enter(QStringLiteral("1234,5"));
    QSignalSpy changed(field, &NumberEditField::ValueChanged);
    QSignalSpy validate(field, &NumberEditField::Validate);
    const QString message = QStringLiteral("Die Zahl ist zu groß. Bitte geben Sie einen Wert unter 90.071.992.547.409,92 ein!");

    // Typed: the digit that reaches 2^53 cents is refused with one message, and the
    // number typed so far stays.
    field->selectAll();
    QTest::keyClicks(field, QString(17, u'9'));
    EXPECT_EQ(field->text(), QString(13, u'9'));
    EXPECT_EQ(messages->texts(), QStringList(4, message)) << "one message per refused key";
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toDouble(), 9999999999999.0);
    EXPECT_EQ(field->text(), QStringLiteral("9.999.999.999.999,00"));
    EXPECT_EQ(validate[0][0].toDouble(), 9999999999999.0);
    messages->entries.clear();

    // The last cent below the limit is taken; the limit itself is not.
    enter(QStringLiteral("90071992547409,91"));
    EXPECT_EQ(field->text(), QStringLiteral("90.071.992.547.409,91"));
    EXPECT_TRUE(messages->texts().isEmpty());
    enter(QStringLiteral("77"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("90071992547409,92"));
    EXPECT_EQ(field->text(), QStringLiteral("90071992547409,9"));
    EXPECT_EQ(messages->texts(), QStringList{message});

    // Pasted: refused whole, with the message; set by code or not a number: the last
    // value shown stays.
    messages->entries.clear();
    enter(QStringLiteral("77"));
    QGuiApplication::clipboard()->setText(QString(400, u'9'));
    field->selectAll();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(field, &paste);
    EXPECT_EQ(field->text(), QStringLiteral("77,00"));
    EXPECT_EQ(messages->texts(), QStringList{message});
    field->setText(QString(400, u'9'));
    field->CheckNumber();
    EXPECT_EQ(field->text(), QStringLiteral("77,00"));
    EXPECT_EQ(changed.last()[0].toDouble(), 77.0);
    EXPECT_EQ(validate.last()[0].toDouble(), 77.0);
    field->SetValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(field->text(), QStringLiteral("77,00"));
    field->SetValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(changed.last()[0].toDouble(), 77.0);

    // A rate field takes what its column holds to 1/100000 per cent.
    field->Limit = NumberEntry::RateLimit;
    messages->entries.clear();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("100000000000"));
    EXPECT_EQ(field->text(), QStringLiteral("10000000000"));
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Die Zahl ist zu groß. Bitte geben Sie einen Wert unter 90.071.992.547,41 ein!")});
}

TEST_F(NumberField, SetValueWritesAndAlwaysRaisesValueChanged)
{
    Controls.DoValidate = true;
    QSignalSpy changed(field, &NumberEditField::ValueChanged);
    QSignalSpy validate(field, &NumberEditField::Validate);
    field->Stellen = 1;
    field->SetValue(14.6);
    EXPECT_EQ(field->text(), QStringLiteral("14,6"));
    field->SetValue(14.6);
    EXPECT_EQ(changed.size(), 2) << "also when the text does not change";
    EXPECT_EQ(validate.size(), 0);
    EXPECT_DOUBLE_EQ(field->value(), 14.6);
}

TEST_F(NumberField, LeavingAnEmptiedFieldShowsZero)
{
    Controls.DoValidate = true;
    const std::pair<int, const char*> modes[] = {{2, "0,00"}, {1, "0,0"}, {0, "0"}};
    for (const auto& [mode, shown] : modes) {
        field->Stellen = mode;
        field->setFocus(Qt::TabFocusReason);
        field->clear();
        QSignalSpy validate(field, &NumberEditField::Validate);
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_EQ(field->text(), QString::fromUtf8(shown));
        ASSERT_EQ(validate.size(), 1);
        EXPECT_EQ(validate[0][0].toDouble(), 0.0);
    }
}

TEST_F(NumberField, FocusColoursAndOnlyARealFocusMoveFinishes)
{
    Controls.DoValidate = true;
    EXPECT_EQ(field->backgroundColor(), XEditField::FocusColor);
    field->setText(QStringLiteral("12"));
    QSignalSpy changed(field, &NumberEditField::ValueChanged);

    // The window losing activation (a message box opening) is no entry.
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(field, &deactivated);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(field, &popup);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(field->text(), QStringLiteral("12"));
    EXPECT_EQ(field->backgroundColor(), XEditField::FocusColor);

    next->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("12,00"));
    EXPECT_EQ(field->backgroundColor(), XEditField::NormalColor);
    EXPECT_EQ(next->backgroundColor(), XEditField::FocusColor);
}

TEST_F(NumberField, LeavingAgainRaisesBothEventsAgain)
{
    Controls.DoValidate = true;
    QSignalSpy changed(field, &NumberEditField::ValueChanged);
    QSignalSpy validate(field, &NumberEditField::Validate);
    QTest::keyClicks(field, QStringLiteral("1234,5"));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(validate.size(), 2);
    EXPECT_DOUBLE_EQ(validate[1][0].toDouble(), 1234.5);
}

// Separators that make no number are refused when the entry is finished, with one
// message: the field shows again what it showed before the entry and reports nothing.
TEST_F(NumberField, AFinishedTextThatIsNoNumberIsRefusedAndTheValueBeforeStays)
{
    Controls.DoValidate = true;
    enter(QStringLiteral("1234,5"));
    QSignalSpy changed(field, &NumberEditField::ValueChanged);
    QSignalSpy validate(field, &NumberEditField::Validate);
    QSignalSpy edited(field, &QLineEdit::textEdited);
    for (const char* typed : {"1,,5", "1234,567", "12,3456", ","}) {
        messages->entries.clear();
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(typed));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), QStringLiteral("1.234,50")) << typed;
        EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage(2)}) << typed;
        EXPECT_EQ(field->selectedText(), field->text());
        // Who follows the typing sees the text go back to what stood there.
        EXPECT_EQ(edited.last()[0].toString(), QStringLiteral("1.234,50"));
    }
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(validate.size(), 0);

    // Left by Tab: refused alike, and the focus comes back to the field.
    messages->entries.clear();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("1,,5"));
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage(2)});
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
    EXPECT_EQ(changed.size(), 0);

    // A text the program put there and that is no number: the value shown last comes back.
    field->setText(QStringLiteral("zwölf"));
    field->CheckNumber();
    EXPECT_EQ(field->text(), QStringLiteral("1.234,50"));

    // A paste that ends in a line break is the number; one with a unit changes nothing.
    messages->entries.clear();
    for (const auto& [pasted, shown] : {std::pair{"250\n", "250,00"}, std::pair{"250 €", "250,00"}}) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), QString::fromUtf8(shown)) << pasted;
    }
    EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage(2)});
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.last()[0].toDouble(), 250.0);
}

}  // namespace
