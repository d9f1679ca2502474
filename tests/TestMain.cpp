#include "support/UnexpectedBoxes.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    quorvel::testing::WatchForUnexpectedBoxes();
    testing::InitGoogleTest(&argc, argv);
    // Qt runs threads of its own; a forked child could inherit a held lock.
    // The thread-safe style runs each death test in a fresh process instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
