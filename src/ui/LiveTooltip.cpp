#include "ui/LiveTooltip.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace ui {
namespace {

class LiveTooltip : public QObject {
public:
    LiveTooltip(QWidget* w, std::function<QString()> text, bool now)
        : QObject(w)
        , text_(std::move(text))
    {
        if (now)
            w->setToolTip(text_());
        w->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip)
            static_cast<QWidget*>(watched)->setToolTip(text_());
        return false;  // the control shows its tooltip as usual
    }

private:
    std::function<QString()> text_;
};

} // namespace

void liveTooltip(QWidget* control, std::function<QString()> text, bool now)
{
    if (control)
        new LiveTooltip(control, std::move(text), now);
}

} // namespace ui
