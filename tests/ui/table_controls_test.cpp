// The tests' way to the table's controls: each control found by its name,
// the cells at the book index of their straight spot, and a missing,
// doubled or unclear control reported by name rather than driven blindly.
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/About.h"
#include "app/Main.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "rules/Catalogue.h"
#include "table/SpotNames.h"
#include "support/TableControls.h"

namespace {

// Takes every report for its lifetime, instead of failing the test.
class RecordedReports {
public:
    RecordedReports() { previous_ = setMissingControlReport([](const QString& what) { reports() << what; }); }
    ~RecordedReports()
    {
        setMissingControlReport(previous_);
        reports().clear();
    }
    RecordedReports(const RecordedReports&) = delete;
    RecordedReports& operator=(const RecordedReports&) = delete;

    static QStringList& reports()
    {
        static QStringList all;
        return all;
    }

private:
    MissingControlReport previous_ = nullptr;
};

TEST(TableControls, CellsSitAtTheBookIndexOfTheirStraightSpot)
{
    TfrmMain table;
    const TableControls ui(table);
    const struct {
        const char* code;
        const char* oval;
        const char* label;
    } cases[] = {
        {"S1_01", "COB01", "LL01"}, {"S1_17", "COB17", "LL17"}, {"S1_36", "COB36", "LL36"},
        {"S1_A0", "COB0", "LL0"},   {"S1_A00", "COB00", "LL00"}, {"S1_E0", "COBE0", "LLE0"},
    };
    for (const auto& c : cases) {
        const int index = rules::spotByCode(c.code)->index;
        ASSERT_LT(index, TableControls::kCells) << c.code;
        ASSERT_TRUE(ui.cellOvals[index] && ui.cellLabels[index]) << c.code;
        EXPECT_EQ(ui.cellOvals[index]->objectName(), QLatin1String(c.oval)) << c.code;
        EXPECT_EQ(ui.cellLabels[index]->objectName(), QLatin1String(c.label)) << c.code;
    }
    // The per-spot arrays follow the book.
    const table::SpotNames& last = table::spotNames(rules::kSpotCount - 1);
    EXPECT_EQ(ui.counters[rules::kSpotCount - 1]->objectName(), last.counter);
    EXPECT_EQ(ui.overviewCounters[rules::kSpotCount - 1]->objectName(), last.overview);
    EXPECT_EQ(ui.spotActions[rules::kSpotCount - 1]->objectName(), last.action);
}

TEST(TableControls, AMissingOrDoubledControlIsReportedByName)
{
    struct Case {
        const char* what;
        std::function<void(TfrmMain&)> spoil;
        const char* reportNames;
    };
    const Case cases[] = {
        {"nothing changed", [](TfrmMain&) {}, nullptr},
        {"the display renamed",
         [](TfrmMain& t) { t.findChild<TREdit*>(QStringLiteral("REdit1"))->setObjectName(QStringLiteral("REdit9")); },
         "REdit1"},
        {"a second counter of one name",
         [](TfrmMain& t) {
             auto* twin = new TLabel(t.findChild<QWidget*>(QStringLiteral("PLBase")));
             twin->setObjectName(QStringLiteral("RE1_17"));
         },
         "RE1_17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmMain table;
        c.spoil(table);
        const RecordedReports recorded;
        const TableControls ui(table);
        const QStringList& reports = RecordedReports::reports();
        if (!c.reportNames) {
            EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(reports.size(), 1) << reports.join('\n').toStdString();
        EXPECT_TRUE(reports.front().contains(QLatin1String(c.reportNames))) << reports.front().toStdString();
    }
}

TEST(TableControls, TheAboutBoxIsTheTablesOwn)
{
    auto first = std::make_unique<TfrmMain>();
    {
        auto second = std::make_unique<TfrmMain>();
        // Two tables, neither box shown yet: nothing tells the boxes apart.
        {
            const RecordedReports recorded;
            EXPECT_FALSE(TableControls(*first).AboutBox);
            ASSERT_EQ(RecordedReports::reports().size(), 1);
            EXPECT_TRUE(RecordedReports::reports().front().contains(QLatin1String("About box")));
        }
        // Once a table has shown its box, each table has its own.
        first->showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
        first->N6Click();
        const QPointer<TAboutBox> firstBox = TableControls(*first).AboutBox;
        const QPointer<TAboutBox> secondBox = TableControls(*second).AboutBox;
        ASSERT_TRUE(firstBox && secondBox);
        EXPECT_NE(firstBox, secondBox);
        EXPECT_TRUE(firstBox->isVisible());
        second.reset();
        EXPECT_TRUE(secondBox.isNull()) << "the box found went with its own table";
        EXPECT_FALSE(firstBox.isNull());
    }
    // Alone again, the table finds its box whether shown or not.
    EXPECT_TRUE(TableControls(*first).AboutBox);
}

} // namespace
