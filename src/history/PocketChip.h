#pragma once
// A pocket as the boards beside real tables show it: its number in white on
// the pocket's colour, with an optional small mark in the corner.

#include <QString>
#include <QWidget>

namespace history {

class PocketChip : public QWidget {
    Q_OBJECT
public:
    explicit PocketChip(QSize size, QWidget* parent = nullptr);

    // An empty pocket text shows nothing.
    void setPocket(const QString& pocket, const QString& mark = {});
    QString pocket() const { return pocket_; }
    QString mark() const { return mark_; }
    // The colour the chip is filled with.
    QColor fill() const;

    // Ringed, as the newest result is.
    void setRinged(bool ringed);

    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QSize size_;
    QString pocket_;
    QString mark_;
    bool ringed_ = false;
};

} // namespace history
