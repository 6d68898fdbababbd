// The table fitted to its window and full screen: every control at its
// place times one factor with even bars around the table, clicks where the
// player sees a spot, the popup at the pointer, the described window back
// exactly when fitting ends, and a resize with fitting off that moves
// nothing.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <cmath>
#include <map>

#include "settings/Settings.h"
#include "support/FormFixture.h"
#include "table/SpotNames.h"
#include "ui/Fit.h"

namespace {

class FitTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        client = form->centralWidget();
        form->move(0, 0);
        described = places();
    }

    QAction* action(const char* name) const { return form->findChild<QAction*>(QLatin1String(name)); }

    // Every named control of the table and where it stands in the client.
    std::map<QString, QRect> places() const
    {
        std::map<QString, QRect> out;
        for (QWidget* c : client->findChildren<QWidget*>()) {
            if (c->isWindow() || c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // What a layout arranges (the start bar's text and buttons) is
            // placed by that layout inside its scaled parent, not by the table.
            if (c->parentWidget() != client && c->parentWidget()->layout())
                continue;
            out[c->objectName()] = QRect(c->mapTo(client, QPoint()), c->size());
        }
        return out;
    }

    // Gives the client the size asked for.
    void clientSize(QSize size)
    {
        form->resize(size + (form->size() - client->size()));
        QCoreApplication::processEvents();
        ASSERT_EQ(client->size(), size);
    }

    double scaleFor(QSize size) const { return std::min(size.width() / 727.0, size.height() / 548.0); }
    QPoint originFor(QSize size, double s) const
    {
        return QPoint(int(std::lround((size.width() - 727 * s) / 2)), int(std::lround((size.height() - 548 * s) / 2)));
    }

    // Where a described point of the client is shown at that size.
    QPoint shown(QPointF p, QSize size) const
    {
        const double s = scaleFor(size);
        return originFor(size, s) + QPoint(int(std::lround(p.x() * s)), int(std::lround(p.y() * s)));
    }

    QWidget* client = nullptr;
    std::map<QString, QRect> described;
};

TEST_F(FitTest, EveryControlStandsAtItsPlaceTimesTheScale)
{
    action("Act_FitWindow")->trigger();
    const QSize sizes[] = {
        {1454, 1096},  // twice, exactly
        {1090, 822},   // one and a half
        {1500, 700},   // short and wide: bars at the sides
        {900, 1000},   // narrow and tall: bars above and below
        {1920, 1057},  // a 1080 screen under the menu bar
        {3840, 2137},  // a 2160 one
    };
    for (QSize size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1×%2").arg(size.width()).arg(size.height()).toStdString());
        clientSize(size);
        const double s = scaleFor(size);
        const QPoint origin = originFor(size, s);
        int checked = 0;
        for (const auto& [name, was] : places()) {
            const QRect before = described.at(name);
            const QPoint topLeft = shown(before.topLeft(), size);
            const QPoint bottomRight = shown(QPointF(before.x() + before.width(), before.y() + before.height()), size);
            // The overview's counters are as wide as their caption in the
            // font of the moment, and keep their right edge.
            if (!name.startsWith(QLatin1String("LS")))
                EXPECT_LE(std::abs(was.x() - topLeft.x()), 1) << name.toStdString();
            EXPECT_LE(std::abs(was.y() - topLeft.y()), 1) << name.toStdString();
            EXPECT_LE(std::abs(was.x() + was.width() - bottomRight.x()), 1) << name.toStdString();
            EXPECT_LE(std::abs(was.y() + was.height() - bottomRight.y()), 1) << name.toStdString();
            ++checked;
        }
        EXPECT_GT(checked, 500);
        // The bars are even: the table lies in the middle.
        const QRect top = places().at(QStringLiteral("PLBord"));
        EXPECT_LE(std::abs(top.left() - (size.width() - top.right() - 1)), 1);
        EXPECT_EQ(origin.x(), top.left());
    }
}

TEST_F(FitTest, FontsGrowWithTheTable)
{
    const int number = w(QStringLiteral("REdit1"))->font().pixelSize();
    const int cell = w(QStringLiteral("LL17"))->font().pixelSize();
    const int window = client->font().pixelSize();
    const QFont bar = form->menuBar()->font();
    action("Act_FitWindow")->trigger();
    clientSize({1454, 1096});
    // The number is read from afar: a little more than the table.
    EXPECT_GE(w(QStringLiteral("REdit1"))->font().pixelSize(), 2 * number);
    EXPECT_LE(w(QStringLiteral("REdit1"))->font().pixelSize(), 2 * number + 2);
    EXPECT_EQ(w(QStringLiteral("LL17"))->font().pixelSize(), 2 * cell);
    EXPECT_EQ(client->font().pixelSize(), 2 * window);
    EXPECT_EQ(ui->PopupMenu1->font().pixelSize() > 0 ? ui->PopupMenu1->font().pixelSize()
                                                     : qRound(ui->PopupMenu1->font().pointSizeF()),
              2 * (QApplication::font(ui->PopupMenu1).pixelSize() > 0 ? QApplication::font(ui->PopupMenu1).pixelSize()
                                                                      : qRound(QApplication::font(ui->PopupMenu1).pointSizeF())));
    // The menu bar is the window's, not the table's.
    EXPECT_EQ(form->menuBar()->font(), bar);
}

// What the style draws at a size of its own: the check box's mark, each
// selector's arrow button. Fitted they grow with the table, and the typed
// text of an editable selector stops short of its button.
TEST_F(FitTest, TheStylesOwnMarksGrowWithTheTable)
{
    auto* check = w<QCheckBox>(QStringLiteral("CheckBox1"));
    auto mark = [check] {
        QStyleOptionButton o;
        o.initFrom(check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, check).size();
    };
    auto arrow = [](const QComboBox* c) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        o.frame = true;
        o.subControls = QStyle::SC_All;
        return c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, c);
    };
    const QComboBox* const selectors[] = {w<QComboBox>(QStringLiteral("ComboBox1")), w<QComboBox>(QStringLiteral("CmbMember"))};
    const QSize markAt1 = mark();
    std::map<const QComboBox*, int> arrowAt1;
    for (const QComboBox* c : selectors)
        arrowAt1[c] = arrow(c).width();

    action("Act_FitWindow")->trigger();
    for (const QSize size : {QSize(1454, 1096), QSize(1920, 1057)}) {
        SCOPED_TRACE(size.width());
        clientSize(size);
        const double s = scaleFor(size);
        EXPECT_LE(std::abs(mark().width() - markAt1.width() * s), 1.0);
        EXPECT_LE(std::abs(mark().height() - markAt1.height() * s), 1.0);
        EXPECT_LE(mark().height(), check->height());
        for (const QComboBox* c : selectors) {
            SCOPED_TRACE(c->objectName().toStdString());
            const QRect button = arrow(c);
            EXPECT_LE(std::abs(button.width() - arrowAt1.at(c) * s), 1.0);
            EXPECT_LE(button.right(), c->rect().right());
            if (c->lineEdit())
                EXPECT_LT(c->lineEdit()->geometry().right(), button.left());
        }
    }

    action("Act_FitWindow")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(mark(), markAt1);
    for (const QComboBox* c : selectors)
        EXPECT_EQ(arrow(c).width(), arrowAt1.at(c));
}

TEST_F(FitTest, AClickWhereASpotIsShownPlacesAChipThere)
{
    action("Act_FitWindow")->trigger();
    struct Case {
        const char* code;
        QSize size;
    };
    const Case cases[] = {
        {"S1_17", {1454, 1096}}, {"S2_02D", {1454, 1096}}, {"S12_N", {1090, 822}},
        {"S18_R", {1500, 700}},  {"S4_20U", {900, 1000}},  {"S1_A00", {1920, 1057}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        clientSize(c.size);
        const rules::Spot* spot = rules::spotByCode(c.code);
        ASSERT_TRUE(spot);
        const QString first = table::spotNames(spot->index).controls.front();
        const QPoint at = shown(QRectF(described.at(first)).center(), c.size);
        QWidget* under = client->childAt(at);
        ASSERT_TRUE(under);
        const QString before = counterText(c.code);
        QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(client, at));
        EXPECT_EQ(counterText(c.code).toInt(), before.toInt() + 1);
        EXPECT_TRUE(counterVisible(c.code));
    }
}

TEST_F(FitTest, ThePopupOpensAtThePointerAtAnyScale)
{
    action("Act_FitWindow")->trigger();
    for (QSize size : {QSize(727, 548), QSize(800, 603), QSize(872, 658)}) {
        SCOPED_TRACE(size.width());
        clientSize(size);
        chips("S1_03", 1);
        QWidget* counter = w(table::spotNames(rules::spotByCode("S1_03")->index).counter);
        const QPoint at = counter->rect().center();
        click(counter, Qt::RightButton, at);
        ASSERT_TRUE(ui->PopupMenu1->isVisible());
        const QPoint pointer = counter->mapToGlobal(at);
        const QRect menu = ui->PopupMenu1->geometry();
        EXPECT_EQ(menu.left(), pointer.x());
        // Below the pointer, or above it where the screen ends.
        EXPECT_TRUE(menu.top() == pointer.y() || menu.bottom() + 1 == pointer.y())
            << menu.top() << " " << pointer.y();
        ui->PopupMenu1->hide();
    }
}

TEST_F(FitTest, WithFittingOffAResizeMovesNothingButWidensTheTopPanel)
{
    ASSERT_FALSE(action("Act_FitWindow")->isChecked());
    for (QSize size : {QSize(1200, 900), QSize(800, 560), QSize(727, 548)}) {
        SCOPED_TRACE(size.width());
        clientSize(size);
        for (const auto& [name, now] : places()) {
            QRect expected = described.at(name);
            if (name == QLatin1String("PLBord"))
                expected.setWidth(size.width());
            EXPECT_EQ(now, expected) << name.toStdString();
        }
    }
}

TEST_F(FitTest, EndingTheFitGivesBackTheDescribedWindowPixelForPixel)
{
    // A text cursor that blinks would make two pictures of one window differ.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const QImage before = client->grab().toImage();
    action("Act_FitWindow")->trigger();
    clientSize({1300, 1000});
    clientSize({1454, 1096});
    action("Act_FitWindow")->trigger();
    clientSize({727, 548});
    for (const auto& [name, now] : places())
        EXPECT_EQ(now, described.at(name)) << name.toStdString();
    const QImage after = client->grab().toImage();
    QApplication::setCursorFlashTime(flash);
    ASSERT_EQ(after.size(), before.size());
    int differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            differing += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(FitTest, TheChoiceIsKeptBetweenRuns)
{
    EXPECT_FALSE(settings::store().value(QStringLiteral("window/fit"), false).toBool());
    action("Act_FitWindow")->trigger();
    EXPECT_TRUE(settings::store().value(QStringLiteral("window/fit")).toBool());
    TfrmMain again;
    auto* fit = again.findChild<QAction*>(QStringLiteral("Act_FitWindow"));
    ASSERT_TRUE(fit);
    EXPECT_TRUE(fit->isChecked());
    EXPECT_TRUE(ui::ScaledArea::of(again.centralWidget())->isFitting());
}

TEST_F(FitTest, F11TogglesFullScreenAndBackToTheSameGeometry)
{
    QAction* full = action("Act_FullScreen");
    ASSERT_TRUE(full && full->isCheckable());
    EXPECT_EQ(full->shortcut(), QKeySequence(Qt::Key_F11));
    form->setGeometry(40, 30, 760, 580);
    QCoreApplication::processEvents();
    const QRect normal = form->geometry();
    QApplication::setActiveWindow(form.get());

    QTest::keyClick(form.get(), Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_TRUE(full->isChecked());
    EXPECT_EQ(form->geometry(), form->screen()->geometry());
    // Scaled while it lasts, fitting off or not.
    EXPECT_FALSE(action("Act_FitWindow")->isChecked());
    EXPECT_TRUE(ui::ScaledArea::of(client)->isFitting());

    QTest::keyClick(form.get(), Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_FALSE(full->isChecked());
    EXPECT_EQ(form->geometry(), normal);
    EXPECT_FALSE(ui::ScaledArea::of(client)->isFitting());
    EXPECT_EQ(places().at(QStringLiteral("COB17")), described.at(QStringLiteral("COB17")));
}

} // namespace
