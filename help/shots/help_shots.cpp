// Takes the pictures of the guide: the table in the states the pages talk
// about, with numbered badges on the controls the pages explain, written as
// PNG files below <dir> (the guide's images folder).
//
//   orvalle-help-shots <dir> [ja|en]
//
// In Japanese (the default) it takes every picture; in English only those
// that show the window's captions, since the layout and the wheels read the
// same in both.
//
// Run under a display (scripts/help-screenshots.sh starts one) so that the
// window is drawn by the same platform as on a player's desktop. The window
// is drawn into images with QWidget::grab(), so nothing else on the screen
// can come into a picture.

#include <QTemporaryDir>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "app/Language.h"
#include "app/Main.h"
#include "journal/Journal.h"
#include "ui/Pictures.h"
#include "controls/REdit.h"
#include "game/Table.h"
#include "rules/Catalogue.h"
#include "support/TableControls.h"

namespace {

// A numbered badge beside a control: left or right of it, above or below,
// or inside its top-left corner (for a large panel).
enum class Side { Left, Right, Above, Below, Inside };

struct Badge {
    const char* control;
    Side side;
};

QWidget* control(QWidget* within, const char* name)
{
    auto* w = within->findChild<QWidget*>(QLatin1String(name));
    if (!w && within->objectName() == QLatin1String(name))
        w = within;
    if (!w)
        std::fprintf(stderr, "no control %s\n", name);
    return w;
}

QRectF placeOf(QWidget* w, QWidget* within)
{
    return QRectF(w->mapTo(within, QPoint(0, 0)), w->size());
}

void drawBadges(QImage& image, QWidget* within, const std::vector<Badge>& badges)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    constexpr double radius = 10.5;
    constexpr double gap = 3.0;
    int n = 0;
    for (const Badge& b : badges) {
        ++n;
        QWidget* w = control(within, b.control);
        if (!w)
            continue;
        const QRectF r = placeOf(w, within);
        QPointF at;
        switch (b.side) {
        case Side::Left: at = {r.left() - gap - radius, r.center().y()}; break;
        case Side::Right: at = {r.right() + gap + radius, r.center().y()}; break;
        case Side::Above: at = {r.center().x(), r.top() - gap - radius}; break;
        case Side::Below: at = {r.center().x(), r.bottom() + gap + radius}; break;
        case Side::Inside: at = r.topLeft() + QPointF(gap + radius + 2, gap + radius + 2); break;
        }
        p.setPen(QPen(Qt::white, 2.0));
        p.setBrush(QColor(20, 40, 120));
        p.drawEllipse(at, radius, radius);
        p.setPen(Qt::white);
        p.drawText(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                   QString::number(n));
    }
}

// A bet spot of the layout ringed, in a small picture of its neighbourhood.
QImage spotPicture(const QImage& layout, QWidget* base, const char* name)
{
    QImage out = layout.copy();
    QWidget* w = control(base, name);
    if (!w)
        return out;
    const QRectF r = placeOf(w, base).adjusted(-3, -3, 3, 3);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 170), 5.0));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(QPen(QColor(255, 214, 0), 2.5));
        p.drawRoundedRect(r, 6, 6);
    }
    QRect crop(0, 0, 140, 100);
    crop.moveCenter(r.center().toPoint());
    crop.moveLeft(std::clamp(crop.left(), 0, out.width() - crop.width()));
    crop.moveTop(std::clamp(crop.top(), 0, out.height() - crop.height()));
    return out.copy(crop);
}

bool save(const QImage& image, const QDir& dir, const char* name)
{
    QImageWriter writer(dir.filePath(QLatin1String(name)), "png");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        std::fprintf(stderr, "cannot write %s: %s\n", name, qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }
}

void chips(const TableControls& ui, const char* code, int n)
{
    const rules::Spot* s = rules::spotByCode(code);
    for (int i = 0; i < n; ++i)
        ui.spotActions[s->index]->trigger();
}

} // namespace

int main(int argc, char** argv)
{
    app::Application application(argc, argv);
    // The table's journal in a folder of this run, not the user's own.
    QTemporaryDir journalDir;
    journal::setLocation(journalDir.filePath(QStringLiteral("journal.sqlite")));
    const std::optional<app::Language> language =
        argc == 2 ? app::Language::Japanese : argc == 3 ? app::languageFromName(QString::fromLocal8Bit(argv[2])) : std::nullopt;
    if (!language) {
        std::fprintf(stderr, "usage: %s <directory> [ja|en]\n", argv[0]);
        return 2;
    }
    app::setLanguage(*language);
    const bool english = *language == app::Language::English;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;

    // The guide shows the table as it starts for everyone: no choice kept
    // by the one who takes the pictures (the casino flow) comes into them.
    const QTemporaryDir noChoices;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, noChoices.path());
    TfrmMain form;
    form.showCentred();
    const TableControls ui(form);
    settle();

    // The whole table with a few chips, badges on the controls the first
    // page names.
    chips(ui, "S1_17", 5);
    chips(ui, "S18_R", 2);
    chips(ui, "S2_20", 1);
    chips(ui, "S12_F", 3);
    settle();
    {
        QImage table = form.grab().toImage();
        drawBadges(table, &form,
                   {{"ComboBox1", Side::Right}, {"btnMember", Side::Left}, {"CmbMember", Side::Left},
                    {"CheckBox1", Side::Left},  {"Button3", Side::Left},   {"REdit1", Side::Right},
                    {"btnStart", Side::Left},   {"btnPay", Side::Left},    {"ShapeM1", Side::Left},
                    {"Image3", Side::Below},    {"PLBase", Side::Inside}});
        ok &= save(table, out, "table.png");
    }

    // Chips on the layout: the part with 17, red and the first dozen.
    if (!english) {
        const QImage layout = ui.PLBase->grab().toImage();
        ok &= save(layout.copy(QRect(0, 0, 480, 380)), out, "chips.png");
    }

    // Every kind of spot, ringed, one picture each for the rows of the bet page.
    ui.Act_REReSet->trigger();
    settle();
    if (!english) {
        const QImage layout = ui.PLBase->grab().toImage();
        const std::pair<const char*, const char*> spots[] = {
            {"COB17", "spot-straight.png"},      {"CobC20", "spot-split-side.png"},
            {"CobC17D", "spot-split-up.png"},    {"CobS20D", "spot-corner.png"},
            {"btnL3_07", "spot-street.png"},     {"btnL6_09", "spot-six-line.png"},
            {"COB00", "spot-zero.png"},          {"CobC02", "spot-trio.png"},
            {"btnL6_01", "spot-zero-line.png"},  {"PLQB1", "spot-column.png"},
            {"PLX1_11", "spot-dozen.png"},       {"PLX2_11", "spot-low.png"},
            {"PLX2_21", "spot-even.png"},        {"PLX2_31", "spot-red.png"},
        };
        for (const auto& [name, file] : spots)
            ok &= save(spotPicture(layout, ui.PLBase, name), out, file);
    }

    // Members: three names loaded, the registration strip open over the top.
    {
        ui.CmbNin->setCurrentIndex(2);
        form.game().applyMemberCount(QStringLiteral("3"));
        const QStringList names = english ? QStringList{QStringLiteral("Aki"), QStringLiteral("Ben"), QStringLiteral("Chika")}
                                          : QStringList{QStringLiteral("あき"), QStringLiteral("ベン"), QStringLiteral("ちか")};
        form.game().loadNames(names);
        ui.CmbMember->setCurrentIndex(1);
        form.CmbMemberChange();
        ui.CmbName->addItems(names);
        ui.CmbName->setEditText(names.last());
        ui.REditM[0]->setText(QStringLiteral("1175"));
        ui.REditM[2]->setText(QStringLiteral("960"));
        form.N4Click();
        settle();
        const QImage top = ui.PLBord->grab().toImage();
        ok &= save(top, out, "members.png");
        form.Button2Click();
    }

    // The overview of the second member's confirmed bets.
    {
        chips(ui, "S1_17", 5);
        chips(ui, "S2_17U", 2);
        chips(ui, "S18_R", 3);
        chips(ui, "S12_F", 10);
        chips(ui, "S3_07", 1);
        ui.Act_UpDate->trigger();
        // Picking the member again fills the overview with what was confirmed.
        form.CmbMemberChange();
        ui.CheckBox1->setChecked(true);
        settle();
        const QImage top = ui.PLBord->grab().toImage();
        ok &= save(top, out, "overview.png");
        ui.CheckBox1->setChecked(false);
    }

    // The rest picture of each wheel kind.
    for (auto [picture, name] : {std::pair{ui::Picture::Wheel0, "wheel-american.png"},
                                 std::pair{ui::Picture::WheelEuropean0, "wheel-european.png"}}) {
        if (english)
            break;
        ok &= save(ui::picture(picture).toImage(), out, name);
    }
    return ok ? 0 : 1;
}
