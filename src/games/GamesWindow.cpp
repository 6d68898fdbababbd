/*
 * Lists the kept games and turns a choice among them into a request carrying the game's id; the
 * owner of the signals acts on it. refresh pulls a fresh list through kept_ into games_, rebuilds
 * one row per entry in the same order, and restores or picks a selection. The id travels in column
 * 0's user data, where selectedGame finds it. followSelection then looks that id up in games_ to
 * set both buttons, so rows and games_ must come from the same refresh.
 */
#include "games/GamesWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/MemberLabel.h"

namespace games {

GamesWindow::GamesWindow(QWidget* table, std::function<QList<journal::KeptGame>()> kept)
    : ui::SideWindow(table, Qt::Tool)
    , kept_(std::move(kept))
{
    setObjectName(QStringLiteral("GamesWindow"));
    setWindowTitle(tr("保存したゲーム"));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("gamesList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels({tr("最後に遊んだ日時"), tr("メンバーと所持金"), tr("スピン")});
    list_->setAccessibleName(tr("保存したゲーム"));
    // The last section would otherwise take the spare width, which is meant for the players
    // column.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    list_->setMinimumSize(520, 220);

    empty_ = new QLabel(tr("続きから遊べるゲームはまだありません。"), this);
    empty_->setObjectName(QStringLiteral("gamesNone"));

    continue_ = new QPushButton(tr("続ける"), this);
    continue_->setObjectName(QStringLiteral("gamesContinue"));
    forget_ = new QPushButton(tr("削除"), this);
    forget_->setObjectName(QStringLiteral("gamesForget"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(empty_, 1);
    // When games exist empty_ is hidden, and this stretch alone keeps the buttons at the right
    // edge.
    buttons->addStretch();
    buttons->addWidget(continue_);
    buttons->addWidget(forget_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    connect(list_, &QTreeWidget::itemSelectionChanged, this, &GamesWindow::followSelection);
    // Activating a row goes through the button, so a row whose button is disabled asks for
    // nothing.
    connect(list_, &QTreeWidget::itemActivated, this, [this] {
        if (continue_->isEnabled())
            continue_->click();
    });
    connect(continue_, &QPushButton::clicked, this, [this] {
        if (const qint64 id = selectedGame())
            emit continueAsked(id);
    });
    connect(forget_, &QPushButton::clicked, this, [this] {
        if (const qint64 id = selectedGame())
            emit forgetAsked(id);
    });
    // Must come last: it uses the list, the label and both buttons, and it already calls kept_
    // during construction.
    refresh();
}

QString GamesWindow::playersText(const journal::KeptGame& game)
{
    QStringList parts;
    // The names decide how many parts there are; value() yields a default where bankrolls is
    // shorter, rather than reading past its end.
    for (qsizetype k = 0; k < game.names.size(); ++k)
        parts << tr("%1 %2", "a member and the bankroll")
                     .arg(ui::memberLabel(game.names[k], static_cast<int>(k)), game.bankrolls.value(k));
    return parts.join(QStringLiteral(", "));
}

void GamesWindow::refresh()
{
    // Read before clear(), which deletes the items that hold the selection.
    const qint64 selected = selectedGame();
    games_ = kept_ ? kept_() : QList<journal::KeptGame>{};
    // Clearing and selecting would each run followSelection on a half-built list. The blocker
    // lasts to the end of the function, hence the direct call there.
    const QSignalBlocker quiet(list_);
    list_->clear();
    const QLocale locale;
    for (const journal::KeptGame& g : std::as_const(games_)) {
        auto* item = new QTreeWidgetItem(list_);
        QString when = locale.toString(g.played.toLocalTime(), QLocale::ShortFormat);
        if (g.onTable)
            when = tr("%1（プレイ中）").arg(when);
        item->setText(0, when);
        item->setText(1, playersText(g));
        item->setText(2, QString::number(g.spins));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, g.id);
        item->setToolTip(1, item->text(1));
        if (g.id == selected)
            item->setSelected(true);
    }
    // Reached with nothing selected on first filling, or when the game selected before is gone
    // from the new list.
    if (list_->selectedItems().isEmpty()) {
        // The first game that is not on the table, ready to be taken up.
        for (int i = 0; i < list_->topLevelItemCount(); ++i)
            if (!games_[i].onTable) {
                // Row i stands for games_[i] only because rows are appended in order and the list
                // is not sorted. If every game is on the table, nothing is selected and both
                // buttons end up disabled.
                list_->topLevelItem(i)->setSelected(true);
                break;
            }
    }
    if (!list_->selectedItems().isEmpty())
        list_->setCurrentItem(list_->selectedItems().front());
    empty_->setVisible(games_.isEmpty());
    followSelection();
}

qint64 GamesWindow::selectedGame() const
{
    const QList<QTreeWidgetItem*> items = list_->selectedItems();
    // Callers test for 0 as "none", so a game with id 0 could not be chosen.
    return items.isEmpty() ? 0 : items.front()->data(0, Qt::UserRole).toLongLong();
}

// The game on the table is played already and is not thrown away from here.
void GamesWindow::followSelection()
{
    const qint64 id = selectedGame();
    bool onTable = false;
    for (const journal::KeptGame& g : std::as_const(games_))
        if (g.id == id)
            onTable = g.onTable;
    continue_->setEnabled(id != 0 && !onTable);
    forget_->setEnabled(id != 0 && !onTable);
}

void GamesWindow::showEvent(QShowEvent* e)
{
    refresh();
    ui::SideWindow::showEvent(e);
}

} // namespace games
