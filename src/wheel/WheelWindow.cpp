#include "wheel/WheelWindow.h"

#include <QAction>
#include <QVBoxLayout>

#include "settings/Settings.h"
#include "ui/Fit.h"
#include "wheel/WheelView.h"

namespace wheel {

WheelWindow::WheelWindow(QWidget* table)
    // A tool window of the table's: transient for it, kept out of the task
    // bar by window managers, as the history is.
    : ui::SideWindow(table, Qt::Tool)
{
    setObjectName(QStringLiteral("frmWheel"));
    setWindowTitle(tr("ホイール"));

    view_ = new WheelView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    reduceMotion_ = new QAction(tr("動きを減らす"), this);
    reduceMotion_->setObjectName(QStringLiteral("Act_ReduceMotion"));
    reduceMotion_->setCheckable(true);
    reduceMotion_->setChecked(settings::store().value(QLatin1String(kReducedMotionKey), false).toBool());
    view_->setReducedMotion(reduceMotion_->isChecked());
    connect(reduceMotion_, &QAction::toggled, this, [this](bool on) {
        view_->setReducedMotion(on);
        settings::store().setValue(QLatin1String(kReducedMotionKey), on);
    });
    addAction(reduceMotion_);
    // Full screen the wheel is drawn at the screen's size, as the table is.
    auto* fullScreen = new QAction(tr("全画面"), this);
    fullScreen->setObjectName(QStringLiteral("Act_WheelFullScreen"));
    fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    fullScreen->setShortcutContext(Qt::WindowShortcut);
    new ui::FullScreenSwitch(this, fullScreen);
    addAction(fullScreen);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    resize(view_->sizeHint());
}

bool WheelWindow::reducedMotion() const
{
    return view_->reducedMotion();
}

// The wheel's own size where the screen has room; a small screen gets a
// smaller wheel.
void WheelWindow::prepareFirstShow()
{
    ui::SideWindow::prepareFirstShow();
    fitScreen();
}

void WheelWindow::setWheel(rules::Wheel wheel)
{
    view_->setWheel(wheel);
}

void WheelWindow::spinStarted(const QString& pocket, int msUntilEnd)
{
    view_->startSpin(pocket, msUntilEnd);
}

void WheelWindow::spinEnded(const QString& pocket, game::WheelChoice wheel)
{
    view_->setWheel(game::wheelInForce(wheel));
    view_->endSpin(pocket);
}

void WheelWindow::pocketShown(const QString& text)
{
    view_->showPocket(text);
}

void WheelWindow::setReducedMotion(bool reduced)
{
    // Through the action, so its tick, the view and the setting agree.
    reduceMotion_->setChecked(reduced);
}

} // namespace wheel
