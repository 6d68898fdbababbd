// What the layout shows after partial repaints: the window's own pixels
// (its backing store, as the screen gets them) must be those of a fresh
// drawing of the whole window, however the ovals and labels were repainted
// on the way there.

#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <functional>

#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "support/FormFixture.h"

namespace {

class RepaintTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // No blinking caret in the wheel kind selector.
        form->setFocus();
        settle();
    }

    static void settle() { QCoreApplication::processEvents(); }

    // The layout as the window last painted it, in device pixels.
    QImage shown() const
    {
        const QImage window = form->screen()->grabWindow(form->winId()).toImage();
        return window.copy(deviceRect()).convertToFormat(QImage::Format_RGB32);
    }

    // The layout drawn afresh, all of it at once.
    QImage drawn() const
    {
        return form->grab().toImage().copy(deviceRect()).convertToFormat(QImage::Format_RGB32);
    }

    QRect deviceRect() const
    {
        const QRect r(ui->PLBase->mapTo(form.get(), QPoint()), ui->PLBase->size());
        const qreal dpr = form->devicePixelRatioF();
        return {QPoint(qRound(r.x() * dpr), qRound(r.y() * dpr)), r.size() * dpr};
    }

    static int differing(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
};

struct Steps {
    const char* name;
    std::function<void()> run;
};

TEST_F(RepaintTest, PartialRepaintsShowWhatAFullDrawingShows)
{
    const QImage start = shown();
    ASSERT_EQ(differing(start, drawn()), 0) << "the first paint";
    TComOvalButton* cell = ui->cellOvals[16];
    TLabel* label = ui->cellLabels[16];
    const Steps steps[] = {
        {"wheel switched to European", [this] {
             ui->ComboBox1->setFocus();
             QTest::keyClick(ui->ComboBox1, Qt::Key_Down);
             form->setFocus();
         }},
        {"and back", [this] {
             ui->ComboBox1->setFocus();
             QTest::keyClick(ui->ComboBox1, Qt::Key_Up);
             form->setFocus();
         }},
        {"a cell lit", [this] { ui->REdit1->setText(QStringLiteral("17")); }},
        {"pointer over the lit cell", [cell] { QTest::mouseMove(cell, cell->rect().center()); }},
        {"a button held on it", [cell] { QTest::mousePress(cell, Qt::LeftButton, {}, cell->rect().center()); }},
        {"released off it", [label] {
             QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-200, -100));
         }},
        {"pointer away", [this] { QTest::mouseMove(ui->PLBase, QPoint(2, 370)); }},
        {"chips on the cell", [cell] { QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(4, 4)); }},
    };
    for (const Steps& s : steps) {
        s.run();
        settle();
        EXPECT_EQ(differing(shown(), drawn()), 0) << s.name;
    }
    EXPECT_NE(differing(shown(), start), 0) << "the steps changed nothing on the layout";
}

TEST_F(RepaintTest, OvalsOfOneLookArePixelForPixelAlike)
{
    // Two cells of one colour and size, one drawn before the other was
    // changed and changed back.
    TComOvalButton* a = ui->cellOvals[0];  // 1, red
    TComOvalButton* b = ui->cellOvals[2];  // 3, red
    ASSERT_EQ(a->size(), b->size());
    const QImage before = a->grab().toImage();
    b->setOutFillColor(Qt::blue);
    b->setInFillColor(Qt::blue);
    settle();
    EXPECT_NE(b->grab().toImage(), before);
    b->setOutFillColor(a->OutFillColor());
    b->setInFillColor(a->InFillColor());
    EXPECT_EQ(b->grab().toImage(), before);
    EXPECT_EQ(a->grab().toImage(), before);
}

} // namespace
