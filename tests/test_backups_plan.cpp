// What the rotation does with each file, from the files' states alone: which copy moves,
// which damaged one is kept aside, what keeps the rotation from taking a copy, and what
// becomes of a copy a start left behind.
#include <gtest/gtest.h>

#include "clientdb/Backups.h"

namespace {

using clientdb::BackupState;
using clientdb::LeftOverStep;
using clientdb::RotationPlan;
using Stuck = RotationPlan::Stuck;

const char* stateName(BackupState s)
{
    switch (s) {
    case BackupState::Missing:
        return "missing";
    case BackupState::Empty:
        return "empty";
    case BackupState::Intact:
        return "intact";
    case BackupState::Damaged:
        return "damaged";
    case BackupState::Unreadable:
        return "unreadable";
    case BackupState::NotAPlainFile:
        return "no plain file";
    case BackupState::Unfinished:
        break;
    }
    return "unfinished";
}

TEST(RotationPlan, EachPairOfStatesGivesItsSteps)
{
    struct Case {
        BackupState latest, previous;
        RotationPlan plan;
    };
    const RotationPlan moveOn{Stuck::Nothing, false, false, true};
    const RotationPlan takePlace{Stuck::Nothing, false, false, false};
    const RotationPlan latestStuck{Stuck::Latest, false, false, false};
    const RotationPlan previousStuck{Stuck::Previous, false, false, false};
    const Case cases[] = {
        // An intact latest copy moves on over whatever previous one may be replaced.
        {BackupState::Intact, BackupState::Intact, moveOn},
        {BackupState::Intact, BackupState::Missing, moveOn},
        {BackupState::Intact, BackupState::Empty, moveOn},
        // ... a damaged previous one is kept aside first ...
        {BackupState::Intact, BackupState::Damaged, {Stuck::Nothing, false, true, true}},
        // ... and one that cannot be read, is no plain file or holds an unfinished change stops it.
        {BackupState::Intact, BackupState::Unreadable, previousStuck},
        {BackupState::Intact, BackupState::NotAPlainFile, previousStuck},
        {BackupState::Intact, BackupState::Unfinished, previousStuck},
        // A latest copy that holds nothing gives its place; the previous one stays whatever it is.
        {BackupState::Missing, BackupState::Intact, takePlace},
        {BackupState::Missing, BackupState::Unreadable, takePlace},
        {BackupState::Empty, BackupState::NotAPlainFile, takePlace},
        {BackupState::Empty, BackupState::Damaged, takePlace},
        // A damaged latest copy is kept aside; the previous one stays.
        {BackupState::Damaged, BackupState::Intact, {Stuck::Nothing, true, false, false}},
        {BackupState::Damaged, BackupState::Damaged, {Stuck::Nothing, true, false, false}},
        {BackupState::Damaged, BackupState::NotAPlainFile, {Stuck::Nothing, true, false, false}},
        // A latest copy that cannot be replaced stops it, whatever the previous one is.
        {BackupState::Unreadable, BackupState::Intact, latestStuck},
        {BackupState::NotAPlainFile, BackupState::Missing, latestStuck},
        {BackupState::Unfinished, BackupState::Damaged, latestStuck},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(stateName(c.latest)) + " / " + stateName(c.previous));
        EXPECT_TRUE(clientdb::planRotation(c.latest, c.previous) == c.plan);
    }
}

TEST(RotationPlan, ALeftOverCopyGoesOnlyWhenItHoldsNothingOfItsOwn)
{
    struct Case {
        BackupState state;
        bool held;
        LeftOverStep step;
    };
    const Case cases[] = {
        {BackupState::Missing, false, LeftOverStep::Remove},  // a journal without its copy
        {BackupState::Empty, false, LeftOverStep::Remove},
        {BackupState::Unfinished, false, LeftOverStep::Remove},
        {BackupState::Intact, true, LeftOverStep::Remove},
        {BackupState::Intact, false, LeftOverStep::KeepAside},
        {BackupState::Unreadable, false, LeftOverStep::KeepAside},
        {BackupState::Damaged, false, LeftOverStep::KeepDamagedAside},
        {BackupState::NotAPlainFile, false, LeftOverStep::Leave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(stateName(c.state)) + (c.held ? ", held" : ""));
        EXPECT_EQ(clientdb::planLeftOver(c.state, c.held), c.step);
    }
}

}  // namespace
