#pragma once
// A label or panel of the table that takes classic clicks: Click on a left
// press released inside (before MouseUp), MouseUp for every release it
// receives, and, when a popup menu is attached, that menu opened after the
// MouseUp of a right release. Panels are labels with a bevel and a caption.

#include <QLabel>
#include <QMenu>
#include <QPointer>

#include "controls/ClickState.h"


class TLabel : public QLabel {
    Q_OBJECT
public:
    enum class Bevel { None, Lowered, Raised };

    explicit TLabel(QWidget* parent = nullptr);

    // Opaque background of the given colour (the palette's Window role).
    void setColor(const QColor& background);
    QColor color() const;
    void setFontColor(const QColor& text);
    QColor fontColor() const;
    void setBevel(Bevel bevel);

    // The menu opens at the pointer after the MouseUp of a right release.
    void setPopupMenu(QMenu* menu);
    QMenu* popupMenu() const { return popup_; }

signals:
    void Click();
    void DblClick();
    void MouseUp(Qt::MouseButton button, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    ClickState clicks_;
    QPointer<QMenu> popup_;
};
