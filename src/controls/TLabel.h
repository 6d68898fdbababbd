#pragma once
// A label or panel of the table that takes classic clicks: Click on a left
// press released inside (before MouseUp), MouseUp for every release it
// receives, and, when a popup menu is attached, that menu opened after the
// MouseUp of a right release. Panels are labels with a bevel and a caption.
// Takes no focus by itself; given the focus, it draws a focus ring.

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
    // Both at once: one palette change instead of two, for the many labels
    // of the layout.
    void setColors(const QColor& background, const QColor& text);
    void setBevel(Bevel bevel);

    // QLabel's text, announcing a real change with Change. Write through a
    // TLabel pointer: QLabel's own setText does not announce.
    void setText(const QString& text);

    // The menu opens at the pointer after the MouseUp of a right release.
    void setPopupMenu(QMenu* menu);
    QMenu* popupMenu() const { return popup_; }

signals:
    void Click();
    void DblClick();
    void MouseUp(Qt::MouseButton button, QPoint pos);
    void Change();

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    ClickState clicks_;
    QPointer<QMenu> popup_;
    bool filled_ = false;
};
