#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>

#include "controls/ControlsState.h"
#include "controls/NumberEditField.h"
#include "controls/NumberEntry.h"
#include "state/Util.h"
#include "support/FieldWindow.h"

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

// What a finished entry is read as: blanks, tabs and line breaks around the number do not
// count; a unit, a letter, a blank between the digits or separators that make no number
// leave no value, so the text is never read as another amount.
TEST(NumberEntryRead, ANumberAsItStandsOrNone)
{
    const std::pair<const char*, double> numbers[] = {
        {"", 0},
        {"250", 250},
        {"250\n", 250},
        {" 250 ", 250},
        {"\t250\r\n", 250},
        {"1.500", 1500},
        {"1,500", 1500},
        {"1500,5", 1500.5},
        {"1500,55", 1500.55},
        {"1.234.567,89", 1234567.89},
        {"1,234,567.89", 1234567.89},
        {"1,234.5", 1234.5},
        {"1.234.567", 1234567},
        {"1.5", 1.5},
        {",5", 0.5},
        {"5,", 5},
        {"1.000,", 1000},
        {"-3", -3},
        {"-1.234,50", -1234.5},
        {"007", 7},
        {"0,0", 0},
    };
    for (const auto& [text, value] : numbers) {
        const auto read = NumberEntry::Read(QString::fromUtf8(text));
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_DOUBLE_EQ(*read, value) << text;
    }
    for (const char* none : {"250 €", "250€", "1500 EUR", "EUR 1500", "1 500", "1\t500", "2,5 %", "abc", "-", ",",
                             "1,,5", "1.2.3", "1,5,5", "1234,567", "12,3456", "1.234,567", "1.234.56", "1,234.567",
                             "1.234,567.89", ",500", "5-", "--5", "1e+6", "\u0665"}) {
        EXPECT_FALSE(NumberEntry::Read(QString::fromUtf8(none)).has_value()) << none;
    }
    // Whatever the field writes itself it reads back to the value shown.
    for (double v : {0.0, 0.5, 12.5, 999.996, 1234.567, -1234.5, 80000.0, 1234567.891, 90071992547409.91})
        for (int mode : {2, 1, 0}) {
            const QString shown = NumberEntry::DisplayText(v, mode);
            const auto read = NumberEntry::Read(shown);
            ASSERT_TRUE(read.has_value()) << shown.toStdString();
            EXPECT_EQ(*read, Util::AusleseC(shown)) << shown.toStdString();
        }
}

TEST(NumberEntryCheck, WhileTypingOnlyWhatANumberIsMadeOf)
{
    using NumberEntry::Entry;
    const double limit = NumberEntry::AmountLimit;
    for (const char* ok : {"", "1", "1,", "1,,", "250\n", "\t1.500 ", ",", "1.2.3"})
        EXPECT_EQ(NumberEntry::Check(QString::fromUtf8(ok), false, limit), Entry::Acceptable) << ok;
    for (const char* none : {"250 €", "1500 EUR", "1 500", "a", "1\n5"})
        EXPECT_EQ(NumberEntry::Check(QString::fromUtf8(none), false, limit), Entry::NotANumber) << none;
    EXPECT_EQ(NumberEntry::Check(QStringLiteral("-5 €"), false, limit), Entry::Refused);
    EXPECT_EQ(NumberEntry::Check(QStringLiteral("-5\n"), true, limit), Entry::Acceptable);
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
    for (const auto& [mode, shown] : modes) {
        field->Stellen = mode;
        QSignalSpy changed(field, &NumberEditField::ValueChanged);
        QSignalSpy validate(field, &NumberEditField::Validate);
        enter(QStringLiteral("1234,5"));
        EXPECT_EQ(field->text(), QString::fromUtf8(shown)) << "mode " << mode;
        ASSERT_EQ(changed.size(), 1) << "mode " << mode;
        ASSERT_EQ(validate.size(), 1) << "mode " << mode;
        // Both events carry the value typed, not that of the shortened text.
        EXPECT_DOUBLE_EQ(changed[0][0].toDouble(), 1234.5);
        EXPECT_DOUBLE_EQ(validate[0][0].toDouble(), 1234.5);
        EXPECT_EQ(field->selectedText(), field->text()) << "the whole text is selected";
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

    // Pasted text follows the same rule; pasted letters are no number and change nothing.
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

// A contribution, a premium, a payment, an age: no minus sign, typed or pasted, as no
// letter; a value set by the program may still be negative.
TEST_F(NumberField, NoMinusSignWhereANegativeMeansNothing)
{
    ASSERT_FALSE(field->MinusErlaubt);
    enter(QStringLiteral("-50"));
    EXPECT_EQ(field->text(), QStringLiteral("50,00"));
    field->setText(QStringLiteral("5"));
    for (const char* pasted : {"-5000", "-", "1-"}) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted));
        field->selectAll();
        field->paste();
        EXPECT_EQ(field->text(), QStringLiteral("5")) << pasted;
    }
    EXPECT_EQ(NumberEntry::Check(QStringLiteral("-1"), false, NumberEntry::AmountLimit), NumberEntry::Entry::Refused);
    EXPECT_EQ(NumberEntry::Check(QStringLiteral("-1"), true, NumberEntry::AmountLimit), NumberEntry::Entry::Acceptable);
    field->SetValue(-1234.5);
    EXPECT_EQ(field->text(), QStringLiteral("-1.234,50"));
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
        EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage()}) << typed;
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
    EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage()});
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
    EXPECT_EQ(messages->texts(), QStringList{NumberEntry::NotANumberMessage()});
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.last()[0].toDouble(), 250.0);
}

}  // namespace
