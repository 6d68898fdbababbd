#include "ui/LiveTooltip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QRect>
#include <QTextDocument>
#include <QToolTip>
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
        if (e->type() != QEvent::ToolTip)
            return false;
        // The control keeps the plain text, which a reader is told where
        // the control has no description of its own; the toolkit shows it
        // as written.
        auto* w = static_cast<QWidget*>(watched);
        const QString text = text_();
        w->setToolTip(text);
        if (text.isEmpty())
            return false;  // the control passes the event on as usual
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), plainTooltip(text), w, QRect(),
                           w->toolTipDuration());
        e->accept();
        return true;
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

QString plainTooltip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace ui
