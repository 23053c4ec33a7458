// The core's own test program: linked to zelv_core alone, so it proves the calculation
// builds and runs without a widget or a GUI application.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
