/*
 * Google Test builds a new fixture object for each test, so the temporary folder is new each time,
 * while the environment variable, clock and module state are process-wide and are put back by hand
 * between tests.
 */
#pragma once
// Every test starts from a freshly started program: module state reset, messages
// recorded, today fixed, and the data folder in a temporary directory.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "state/Variablen.h"
#include "support/TestMachine.h"

class ZelvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here leaves SetUp at once; Google Test then skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(tempDir.isValid());
        qputenv("ZELV_DATA_HOME", tempDir.path().toLocal8Bit());
        platform::resetAllModuleState();
        messages = platform::Messages::installRecorder();
        platform::Clock::setOverride(testmachine::today());
        ASSERT_TRUE(platform::DataFolder::ensureFolders());
        Variablen.ZelvMorv = platform::DataFolder::programFolder();
        Variablen.ZelvMorvData = platform::DataFolder::dataFolder();
        Variablen.ZelvMorvPrint = platform::DataFolder::printFolder();
        Variablen.ZelvMorvTarif = platform::DataFolder::tarifFolder();
    }

    void TearDown() override
    {
        platform::resetAllModuleState();
        platform::Clock::clearOverride();
        qunsetenv("ZELV_DATA_HOME");
    }

    // Usable only after SetUp has filled the path; it joins the strings without checking that the
    // file exists.
    QString dataPath(const QString& file) const { return Variablen.ZelvMorvData + u'/' + file; }

    // Deleted with its contents when the fixture is destroyed, which is after TearDown.
    QTemporaryDir tempDir;
    std::shared_ptr<platform::RecordingMessageSink> messages;
};
