#include "banner/Banner.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "banner/Card.h"
#include "controls/TShape.h"
#include "game/Table.h"
#include "rules/Catalogue.h"
#include "ui/Colours.h"
#include "ui/Fit.h"
#include "ui/Look.h"
#include "ui/MemberLabel.h"

namespace banner {
namespace {

constexpr int kWidth = 320;
constexpr int kMargin = 14;
constexpr int kResultHeight = 52;
constexpr int kRowHeight = 30;
constexpr int kNetWidth = 96;

const QColor kGain{96, 224, 112};
const QColor kLoss{255, 104, 104};
const QColor kEven{208, 208, 208};
const QColor kGold{212, 175, 55};

// Whether a pocket's cell lies in the left half of the layout: the zeros
// and the columns of 1 to 18.
bool onTheLeft(const QString& pocket)
{
    const int id = rules::pocketOf(pocket.toStdString());
    return id < 18 || id >= rules::kPocketZero;
}

QLabel* label(QWidget* parent, const char* name, const QFont& font, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    l->setAlignment(align);
    return l;
}

void setTextColour(QLabel* l, const QColor& colour)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
}

} // namespace

QString resultText(const QString& pocket)
{
    switch (rules::pocketColour(pocket.toStdString())) {
    case rules::PocketColour::Red: return QCoreApplication::translate("banner::Banner", "赤の%1").arg(pocket);
    case rules::PocketColour::Black: return QCoreApplication::translate("banner::Banner", "黒の%1").arg(pocket);
    case rules::PocketColour::Green:
    case rules::PocketColour::None: break;
    }
    return pocket;
}

QString netText(qint64 net)
{
    if (net > 0)
        return QStringLiteral("+%1").arg(net);
    if (net < 0)
        return QString::number(net);
    return QStringLiteral("±0");
}

Banner::Banner(game::Table& game, QWidget* table, QRect area, QObject* parent)
    : QObject(parent)
    , game_(game)
    , area_(area)
{
    setObjectName(QStringLiteral("BannerRoom"));
    // A gold rim round the result.
    card_ = new Card(table, kGold, QColor(16, 24, 16, 226), 12);
    card_->setObjectName(QStringLiteral("Banner"));
    // Over the table, never in the way: clicks reach what lies beneath and
    // the focus stays where it was.
    card_->setAttribute(Qt::WA_TransparentForMouseEvents);
    card_->setFocusPolicy(Qt::NoFocus);
    card_->hide();

    result_ = label(card_, "BannerResult", ui::tableFont(30, true), Qt::AlignCenter);
    result_->setGeometry(kMargin + 6, kMargin, kWidth - 2 * (kMargin + 6), kResultHeight);
    result_->setAutoFillBackground(true);
    const QFont rowFont = ui::tableFont(18, true);
    for (int k = 0; k < rules::kMembers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int y = kMargin + kResultHeight + 10 + k * kRowHeight;
        marks_[i] = new TShape(card_);
        marks_[i]->setObjectName(QStringLiteral("BannerMark%1").arg(k + 1));
        marks_[i]->setGeometry(kMargin + 10, y + (kRowHeight - 14) / 2, 14, 14);
        marks_[i]->setBrushColor(colours::kMember[k]);
        names_[i] = label(card_, "", rowFont, Qt::AlignLeft | Qt::AlignVCenter);
        names_[i]->setObjectName(QStringLiteral("BannerName%1").arg(k + 1));
        names_[i]->setTextFormat(Qt::PlainText);  // a name is never markup
        names_[i]->setGeometry(kMargin + 32, y, kWidth - 2 * kMargin - 32 - kNetWidth, kRowHeight);
        setTextColour(names_[i], colours::kWhite);
        nets_[i] = label(card_, "", rowFont, Qt::AlignRight | Qt::AlignVCenter);
        nets_[i]->setObjectName(QStringLiteral("BannerNet%1").arg(k + 1));
        nets_[i]->setGeometry(kWidth - kMargin - 10 - kNetWidth, y, kNetWidth, kRowHeight);
    }

    dismissTimer_ = new QTimer(this);
    dismissTimer_->setObjectName(QStringLiteral("BannerTimer"));
    dismissTimer_->setSingleShot(true);
    dismissTimer_->setInterval(kShownMs);
    connect(dismissTimer_, &QTimer::timeout, this, &Banner::dismiss);

    connect(&game_, &game::Table::roundSettled, this, &Banner::showResult);
    // The next thing done at the table takes it away; the step that
    // settled, finishing now, is not that.
    connect(&game_, &game::Table::stepFinished, this, [this] {
        if (fresh_)
            fresh_ = false;
        else
            dismiss();
    });
    connect(&game_, &game::Table::casinoFlowChanged, this, &Banner::dismiss);
}

void Banner::showResult(const game::RoundResult& result)
{
    const QString pocket = resultText(result.pocket);
    result_->setText(pocket);
    QPalette pal = result_->palette();
    pal.setColor(QPalette::Window, colours::pocketColour(rules::pocketColour(result.pocket.toStdString()), colours::kGreen));
    pal.setColor(QPalette::WindowText, colours::kWhite);
    result_->setPalette(pal);

    QStringList heard;
    const int shown = static_cast<int>(std::min<qsizetype>(result.seats.size(), rules::kMembers));
    for (int k = 0; k < rules::kMembers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool on = k < shown;
        marks_[i]->setVisible(on);
        names_[i]->setVisible(on);
        nets_[i]->setVisible(on);
        if (!on)
            continue;
        const game::Seat& seat = result.seats[k];
        marks_[i]->setBrushColor(colours::kMember[seat.member]);
        const QString name = ui::memberLabel(seat.name, seat.member);
        names_[i]->setText(names_[i]->fontMetrics().elidedText(name, Qt::ElideRight, names_[i]->width()));
        const QString net = netText(seat.gain());
        nets_[i]->setText(net);
        setTextColour(nets_[i], seat.gain() > 0 ? kGain : seat.gain() < 0 ? kLoss : kEven);
        heard << tr("%1 %2", "a member's name and net in what a reader hears").arg(name, net);
    }

    // In the half of the layout away from the pocket's cell, which stays lit
    // in sight.
    const int height = kMargin + kResultHeight + 10 + shown * kRowHeight + kMargin - 4;
    const int half = area_.width() / 2;
    const int left = area_.x() + (onTheLeft(result.pocket) ? half : 0) + (half - kWidth) / 2;
    ui::placeScaled(card_, QRect(left, area_.y() + (area_.height() - height) / 2, kWidth, height));
    const QString said = tr("出目 %1。", "what a reader hears first").arg(pocket)
                         + heard.join(tr("、", "between members in what a reader hears"));
    card_->setAccessibleName(said);
    result_->setAccessibleName(said);
    card_->raise();
    card_->show();
    fresh_ = true;
    dismissTimer_->start();
    qApp->installEventFilter(this);

    // Readers speak an alert, and a shown label whose name changed.
    QAccessibleEvent alert(result_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent named(result_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void Banner::dismiss()
{
    fresh_ = false;
    dismissTimer_->stop();
    qApp->removeEventFilter(this);
    card_->hide();
}

// A press of a key or a mouse button anywhere is the next action.
bool Banner::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        dismiss();
    return false;
}

} // namespace banner
