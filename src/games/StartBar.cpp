/*
 * Builds a strip at a fixed place over its parent and keeps it hidden until offer fills in a game
 * and shows it. The continue button is only passed on as a signal, while the close button hides
 * the bar by itself.
 */
#include "games/StartBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "games/GamesWindow.h"
#include "ui/Look.h"

namespace games {

StartBar::StartBar(QWidget* parent, QRect place)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("StartBar"));
    setGeometry(place);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A child widget does not paint its own background by default; without this the palette's
    // window colour would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 248, 214));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("startBarText"));
    // The names are data: shown as typed, never as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setFont(ui::tableFont(12));
    continue_ = new QPushButton(tr("続ける"), this);
    continue_->setObjectName(QStringLiteral("startBarContinue"));
    close_ = new QPushButton(tr("閉じる"), this);
    close_->setObjectName(QStringLiteral("startBarClose"));
    for (QPushButton* b : {continue_, close_})
        b->setFont(ui::tableFont(12));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->addWidget(text_, 1);
    layout->addWidget(continue_);
    layout->addWidget(close_);

    connect(continue_, &QPushButton::clicked, this, &StartBar::continueClicked);
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void StartBar::offer(const journal::KeptGame& game)
{
    const QString when = QLocale().toString(game.played.toLocalTime(), QLocale::ShortFormat);
    // Both values go into one arg call, so a "%1" or "%2" typed in a member's name is left as it
    // is.
    const QString text = tr("前回のゲーム（%1）の続きから遊べます: %2").arg(when, GamesWindow::playersText(game));
    // A bar 600 pixels wide gives the text 400; the tooltip keeps what the ellipsis cuts off.
    text_->setText(text_->fontMetrics().elidedText(text, Qt::ElideRight, width() - 200));
    text_->setToolTip(text);
    show();
    raise();
}

} // namespace games
