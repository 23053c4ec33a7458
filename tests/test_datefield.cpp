/*
 * Checks how short date entries turn into the form dd.MM.yyyy. The first tests call the DateEntry
 * functions directly, with a fixed current day; the later ones enter text into a DateEditfield and
 * watch its text, its Value, the signals it raises and the messages shown. Signal spies count only
 * from their creation, so each is set up before the step it measures. Validate is raised only
 * while Controls.DoValidate is set, so tests that expect it set the flag before entering text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

#include "controls/ControlsState.h"
#include "controls/DateEditfield.h"
#include "controls/DateEntry.h"
#include "support/FieldWindow.h"

namespace {

// Fixed because the six-digit rule depends on the current year: with 2026, a trailing 2027 still
// counts as a full year and 2028 does not.
const QDate Today(2026, 12, 17);

// An empty optional means the text was rejected.
std::optional<QString> normalize(const char* typed)
{
    return DateEntry::NormalizeDateText(QString::fromUtf8(typed), Today);
}

// Two digits split at 30: 29 gives 2029, 30 gives 1930. Three digits are added to 1900, so 100
// gives 2000 and 999 gives 2899. From 1000 on the year stays as it is.
TEST(DateEntryYearRules, TwoDigitAndYearPart)
{
    EXPECT_EQ(DateEntry::TwoDigitYear(29), 2029);
    EXPECT_EQ(DateEntry::TwoDigitYear(30), 1930);
    EXPECT_EQ(DateEntry::TwoDigitYear(0), 2000);
    EXPECT_EQ(DateEntry::YearPart(5), 2005);
    EXPECT_EQ(DateEntry::YearPart(70), 1970);
    EXPECT_EQ(DateEntry::YearPart(100), 2000);
    EXPECT_EQ(DateEntry::YearPart(999), 2899);
    EXPECT_EQ(DateEntry::YearPart(1000), 1000);
    EXPECT_EQ(DateEntry::YearPart(2005), 2005);
}

TEST(DateEntryShortForms, ReadAsTheNormalForm)
{
    // Without a point, two digits are tried as the month first: 11270 is day 1, month 12, but
    // 15670 would give month 56, so it becomes day 15, month 6. Numbers out of range carry over:
    // day 0 of January 2000 is 31.12.1999.
    const std::pair<const char*, const char*> cases[] = {
        // two points
        {"15.6.70", "15.06.1970"},
        {"15.06.1970", "15.06.1970"},
        {"1.1.29", "01.01.2029"},
        {"1.1.30", "01.01.1930"},
        {"1.1.999", "01.01.2899"},
        {"1.1.2005", "01.01.2005"},
        {"1.1.5", "01.01.2005"},
        {"31.02.2005", "03.03.2005"},  // day carried into the next month
        {"32.13.2005", "01.02.2006"},  // month carried into the next year, then the day
        {"29.2.2024", "29.02.2024"},
        {"29.2.2023", "01.03.2023"},
        {"0.1.2000", "31.12.1999"},
        {"15,6.1970", "15.06.1970"},  // the first comma is a point
        {" 15.6.70 ", "15.06.1970"},
        // no point, by length
        {"670", "01.06.1970"},
        {"1670", "01.06.1970"},
        {"0670", "01.06.1970"},
        {"15670", "15.06.1970"},
        {"11270", "01.12.1970"},
        {"150670", "15.06.1970"},  // 0670 is not above 1900
        {"161970", "01.06.1970"},
        {"311299", "31.12.1999"},
        {"1561970", "15.06.1970"},
        {"1121970", "01.12.1970"},
        {"15061970", "15.06.1970"},
        {"01010005", "01.01.2005"},  // a year below 1000 is lifted when read back
        {"01010000", "01.01.2000"},
        // one point
        {"6.1970", "01.06.1970"},
        {"06.70", "01.06.1970"},
        {"16.70", "01.06.1970"},  // 16 is above 12: day 1, month 6
        {"156.1970", "15.06.1970"},
        {"112.1970", "01.12.1970"},
        {"1506.1970", "15.06.1970"},
    };
    for (const auto& [typed, shown] : cases) {
        const auto result = normalize(typed);
        // ASSERT ends the test here, because reading an empty optional in the next check would be
        // undefined.
        ASSERT_TRUE(result.has_value()) << typed;
        EXPECT_EQ(*result, QString::fromUtf8(shown)) << typed;
    }
}

// The last four digits are a year only above 1900 and below the current year + 2. Otherwise the
// text splits into two digits each for day, month and year, and a month above 12 carries over:
// month 20 of 2028 is August 2029.
TEST(DateEntryShortForms, SixDigitsWithAFourDigitYearUpToNextYear)
{
    EXPECT_EQ(normalize("162027"), QStringLiteral("01.06.2027"));  // below this year + 2
    EXPECT_EQ(normalize("162028"), QStringLiteral("16.08.2029"));  // day 16, month 20 of 2028
    // The same text with a current day in 2027 moves the limit to 2029, so 2028 is now taken as
    // the year.
    EXPECT_EQ(DateEntry::NormalizeDateText(QStringLiteral("162028"), QDate(2027, 1, 1)), QStringLiteral("01.06.2028"));
    EXPECT_EQ(normalize("161900"), QStringLiteral("16.07.2001"));  // 1900 is not above 1900: month 19 of 2000
}

// A wrong shape is refused, while a number out of range is carried over. Refused are fewer than
// three or more than eight digits without a point, empty parts, a third point, signs, letters and
// inner blanks; blanks at the ends are accepted.
TEST(DateEntryShortForms, RejectedShapes)
{
    for (const char* typed : {"", "1", "12", "123456789", ".1970", "12345.1970", "1..1970", "1.2.3.4", "15.6.",
                              "15..70", "a.b.c", "15.6.-70", "1x70", "15. 6.70", "1.1.1234567890"})
        EXPECT_FALSE(normalize(typed).has_value()) << typed;
}

// Month 13 of 2005 becomes January 2006 first, then day 32 of it becomes 1 February. The results
// are CalendarDate values because QDate has no year 0.
TEST(DateEntryBuild, CarriesOverBothWays)
{
    using DateEntry::CalendarDate;
    EXPECT_EQ(DateEntry::Build(2005, 13, 32), (CalendarDate{2006, 2, 1}));
    EXPECT_EQ(DateEntry::Build(2005, 0, 1), (CalendarDate{2004, 12, 1}));
    EXPECT_EQ(DateEntry::Build(2000, 1, 0), (CalendarDate{1999, 12, 31}));
    EXPECT_EQ(DateEntry::Build(0, 2, 29), (CalendarDate{0, 2, 29}));  // year 0 is a leap year
    EXPECT_EQ(DateEntry::Build(2024, 1, 366), (CalendarDate{2024, 12, 31}));
    // NormalText only pads the year to four digits; it does not lift 5 to 2005.
    EXPECT_EQ(DateEntry::NormalText(DateEntry::CalendarDate{5, 6, 7}), QStringLiteral("07.06.0005"));
}

using DateField = FieldWindowTest<DateEditfield>;

// The rewritten text is checked again inside the first check. That nested check finds the normal
// form and raises its Validate, then the outer check raises ValueChanged and its own Validate.
TEST_F(DateField, RewriteRaisesValueChangedOnceAndValidateTwice)
{
    Controls.DoValidate = true;
    QStringList order;
    QObject::connect(field, &DateEditfield::ValueChanged, [&](const QDate& d) { order << "ValueChanged " + d.toString(Qt::ISODate); });
    QObject::connect(field, &DateEditfield::Validate,
                     [&](const QDate& d, const QString& text) { order << "Validate " + d.toString(Qt::ISODate) + ' ' + text; });
    enter(QStringLiteral("15.6.70"));
    EXPECT_EQ(field->text(), QStringLiteral("15.06.1970"));
    EXPECT_EQ(order, QStringList({"Validate 1970-06-15 15.06.1970", "ValueChanged 1970-06-15",
                                  "Validate 1970-06-15 15.06.1970"}));
    EXPECT_EQ(field->Value, QDate(1970, 6, 15));
    EXPECT_EQ(field->selectedText(), field->text());
    EXPECT_TRUE(messages->entries.empty());
}

// ValueChanged tells of a rewrite, not of a new date: text already in normal form is left as it is
// and only Validate follows.
TEST_F(DateField, NormalFormRaisesOneValidateOnly)
{
    Controls.DoValidate = true;
    QSignalSpy changed(field, &DateEditfield::ValueChanged);
    QSignalSpy validate(field, &DateEditfield::Validate);
    enter(QStringLiteral("15.06.1970"));
    EXPECT_EQ(changed.size(), 0);
    ASSERT_EQ(validate.size(), 1);
    EXPECT_EQ(validate[0][0].toDate(), QDate(1970, 6, 15));
}

// The flag holds back Validate alone; the rewrite and ValueChanged still happen.
TEST_F(DateField, BeforeTheGateOpensNoValidate)
{
    QSignalSpy changed(field, &DateEditfield::ValueChanged);
    QSignalSpy validate(field, &DateEditfield::Validate);
    enter(QStringLiteral("670"));
    EXPECT_EQ(field->text(), QStringLiteral("01.06.1970"));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(validate.size(), 0);
}

// 01010005 first becomes 01.01.0005, whose year 5 is then read as 2005. Two rewrites raise
// ValueChanged twice, and the three checks raise one Validate each.
TEST_F(DateField, ACompactYearBelowThousandIsRewrittenTwice)
{
    Controls.DoValidate = true;
    QSignalSpy changed(field, &DateEditfield::ValueChanged);
    QSignalSpy validate(field, &DateEditfield::Validate);
    enter(QStringLiteral("01010005"));
    EXPECT_EQ(field->text(), QStringLiteral("01.01.2005"));
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(validate.size(), 3);
}

TEST_F(DateField, RejectedTextShowsTheMessageAndRestoresTheLastDate)
{
    Controls.DoValidate = true;
    field->SetValue(QDate(1970, 6, 15));
    QSignalSpy changed(field, &DateEditfield::ValueChanged);
    QSignalSpy validate(field, &DateEditfield::Validate);
    for (const QString& typed : {QStringLiteral("1.2.3.4"), QStringLiteral("12"), QString()}) {
        // Emptied on each pass so that the comparison sees only this entry's message.
        messages->entries.clear();
        enter(typed);
        EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Das Datum ist fehlerhaft")}) << typed.toStdString();
        EXPECT_EQ(field->text(), QStringLiteral("15.06.1970")) << typed.toStdString();
    }
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(validate.size(), 0);
    EXPECT_FALSE(field->Value.isValid()) << "SetValue leaves Value alone, a rejected check too";
}

// With no earlier date to restore, the message appears and the text stays empty.
TEST_F(DateField, AnEmptyFieldThatNeverHeldADateStaysEmpty)
{
    enter(QString());
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Das Datum ist fehlerhaft")});
    EXPECT_EQ(field->text(), QString());
}

TEST_F(DateField, YearBeyondTheNormalFormMarksTheFieldRed)
{
    Controls.DoValidate = true;
    QSignalSpy validate(field, &DateEditfield::Validate);
    enter(QStringLiteral("1.1.12345"));
    EXPECT_EQ(field->text(), QStringLiteral("01.01.12345"));
    EXPECT_EQ(field->backgroundColor(), DateEditfield::ErrorColor);
    ASSERT_EQ(validate.size(), 2);  // rewritten, so the nested check reports too
    // The date is invalid but the text is passed along, so a receiver can still see what was
    // entered.
    for (const auto& args : validate) {
        EXPECT_FALSE(args[0].toDate().isValid());
        EXPECT_EQ(args[1].toString(), QStringLiteral("01.01.12345"));
    }

    // Leaving checks again and turns the field white.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->backgroundColor(), XEditField::NormalColor);
}

// SetValue changes only the text: Value keeps the date of the last check, and the single Validate
// comes from the entry before it. An invalid date is ignored and the shown text stays.
TEST_F(DateField, SetValueShowsTheNormalFormAndRaisesNothing)
{
    QSignalSpy changed(field, &DateEditfield::ValueChanged);
    QSignalSpy validate(field, &DateEditfield::Validate);
    Controls.DoValidate = true;
    enter(QStringLiteral("01.01.2000"));
    field->SetValue(QDate(1970, 6, 5));
    EXPECT_EQ(field->text(), QStringLiteral("05.06.1970"));
    EXPECT_EQ(field->Value, QDate(2000, 1, 1));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(validate.size(), 1);
    field->SetValue(QDate());
    EXPECT_EQ(field->text(), QStringLiteral("05.06.1970"));
}

TEST_F(DateField, FocusLossChecksOnlyOnARealMove)
{
    // An empty field would report its message: a window losing activation must not.
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // sendEvent delivers at once, so the messages can be checked on the next line.
    QApplication::sendEvent(field, &deactivated);
    EXPECT_TRUE(messages->entries.empty());

    QTest::keyClicks(field, QStringLiteral("15670"));
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << "Tab is passed on";
    EXPECT_EQ(field->text(), QStringLiteral("15.06.1970"));
    EXPECT_EQ(field->backgroundColor(), XEditField::NormalColor);
    EXPECT_TRUE(messages->entries.empty());
}

// Nothing is filtered while typing; the text is judged only when it is checked.
TEST_F(DateField, TakesEveryCharacter)
{
    QTest::keyClicks(field, QStringLiteral("ab-/ 1"));
    EXPECT_EQ(field->text(), QStringLiteral("ab-/ 1"));
}

}  // namespace
