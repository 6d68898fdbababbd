// The least a window can cost that shows what the table's first frame shows:
// the table's menu bar, and the layout's pockets with every text of that
// frame painted by one widget in the table's font, at the table's sizes.
// No control, picture, game or journal is behind it. The whole-process
// start-up bench runs it beside the game and the bare window, so the part
// of the game's start that any window showing this text pays is measured,
// not guessed. A program of its own on Qt Widgets alone, with the same
// first-frame probe.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

#include "app/FirstFrame.h"

namespace {

QFont tableFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

class PaintedTable : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(240, 240, 240));
        // The top panel's texts, at their sizes in the first frame.
        struct Text {
            int pixels;
            int x, y;
            const char* text;
        };
        const Text panel[] = {
            {15, 8, 20, "アメリカ式"}, {12, 380, 20, "メンバー登録"}, {15, 380, 52, "一人ゲーム"},
            {15, 396, 82, "ベットを見る"}, {12, 384, 110, "ベット確定"}, {12, 412, 146, "1000"},
            {12, 660, 52, "掛金精算"}, {12, 664, 110, "スタート"}, {16, 668, 82, "0"},
        };
        for (const Text& t : panel) {
            p.setFont(tableFont(t.pixels, t.pixels == 16));
            p.drawText(t.x, t.y, QString::fromUtf8(t.text));
        }
        // The layout: its pockets with their numbers, the dozens, the
        // columns and the even chances.
        const QRect field(0, 160, width(), height() - 160);
        p.fillRect(field, QColor(0, 128, 0));
        p.setFont(tableFont(16, true));
        const QString digits = QStringLiteral("０１２３４５６７８９");
        auto fullWidth = [&digits](int n) {
            QString s;
            for (const QChar c : QString::number(n))
                s += digits.at(c.digitValue());
            return s;
        };
        for (int n = 1; n <= 36; ++n) {
            const QRect r(70 + (n - 1) / 3 * 50, 180 + (2 - (n - 1) % 3) * 62, 34, 48);
            p.setBrush(n % 2 ? Qt::red : Qt::black);
            p.setPen(QColor(0, 0, 128));
            p.drawEllipse(r);
            p.setPen(Qt::white);
            p.drawText(r, Qt::AlignCenter, fullWidth(n));
        }
        p.setBrush(Qt::NoBrush);
        for (int z = 0; z < 2; ++z) {
            const QRect r(16, 200 + z * 100, 34, 48);
            p.setPen(QColor(0, 0, 128));
            p.drawEllipse(r);
            p.setPen(Qt::white);
            p.drawText(r, Qt::AlignCenter, z ? fullWidth(0) : QStringLiteral("００"));
        }
        p.setFont(tableFont(16));
        p.setPen(Qt::yellow);
        const char* outside[] = {"２：１", "１st12", "２nd12", "３rd12", "１to１８", "ＥＶＥＮ", "ＯＤＤ", "１９to３６"};
        int x = 60;
        for (const char* t : outside) {
            p.drawText(QRect(x, 400, 76, 30), Qt::AlignCenter, QString::fromUtf8(t));
            x += 80;
        }
        for (int i = 0; i < 24; ++i)
            p.drawText(60 + i * 25, 380, QStringLiteral("▲"));
        p.setFont(tableFont(29));
        p.drawText(300, 470, QStringLiteral("◆"));
        p.drawText(400, 470, QStringLiteral("◆"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QMainWindow window;
    window.setFont(tableFont(12));
    window.menuBar()->addMenu(QStringLiteral("ゲーム"))->addAction(QStringLiteral("新規ゲーム"));
    window.menuBar()->addMenu(QStringLiteral("ヘルプ"))->addAction(QStringLiteral("ヘルプ"));
    window.setCentralWidget(new PaintedTable);
    window.resize(727, 548 + window.menuBar()->sizeHint().height());
    app::FirstFrameProbe::watch(&window);
    window.show();
    return application.exec();
}
