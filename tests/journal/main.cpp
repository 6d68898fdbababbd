// Test entry for the journal: a core application (the SQL driver is a
// plugin it finds), and the data folders of Qt's test mode, so that no test
// reaches the user's own journal even by mistake.
#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvalle Game"));
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
