/*
 * Runs chosen tests of this same program again in a child process, on an offscreen Qt screen with
 * a scale factor of two, and fails the calling test if they fail. A variable set only in the
 * child's environment lets AtRatioTwo tell the two runs apart.
 */
#include "support/RatioTwo.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace quorvel::testing {

namespace {

constexpr const char* kAtRatioTwo = "QUORVEL_TEST_AT_RATIO_TWO";

} // namespace

bool AtRatioTwo() { return qEnvironmentVariableIsSet(kAtRatioTwo); }

void RunAtRatioTwo(const QString& filter, QSize devicePixels)
{
    QTemporaryFile screens;
    ASSERT_TRUE(screens.open());
    // The size is in device pixels: with the scale factor of 2 set below, 1600 by 1200 here is 800
    // by 600 to the child's widgets.
    screens.write(QStringLiteral(R"({"screens": [{"name": "ratio two", "x": 0, "y": 0, "width": %1, "height": %2,
                                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                      .arg(devicePixels.width())
                      .arg(devicePixels.height())
                      .toUtf8());
    // The child opens the file by name, so buffered text must be written out before it starts.
    screens.flush();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens.fileName());
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QString::fromLatin1(kAtRatioTwo), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForFinished(60000)) << "the tests at a ratio of two did not finish";
    const std::string output = QString::fromLocal8Bit(child.readAll()).toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output;
    // A filter that matches nothing still exits with 0, so the output is searched for that case.
    if (child.exitCode() == 0) {
        EXPECT_EQ(output.find("[  PASSED  ] 0 tests"), std::string::npos) << "no test at a ratio of two ran: " << output;
    }
}

} // namespace quorvel::testing
