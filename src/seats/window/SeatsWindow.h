#pragma once
// The seats window (frmSeats): the join address as a QR code and as text,
// the room code, and each seat with its member's name and colour, where
// its phone stands, and the host's buttons to accept, refuse or free it.
// It owns the seats server: seats stay on while it exists.

#include <QWidget>

#include <array>

#include "seats/Server.h"
#include "ui/SideWindow.h"

class QAction;
class QLabel;
class QPushButton;

namespace seats {

// The join address as a QR code, drawn module by module on whole pixels,
// as large as the widget allows.
class QrCode : public QWidget {
    Q_OBJECT
public:
    explicit QrCode(QWidget* parent = nullptr);
    void setText(const QString& text);
    // How many modules a side has (the quiet zone not counted); 0 when none.
    int modules() const { return size_; }
    QSize sizeHint() const override { return {320, 320}; }
    QSize minimumSizeHint() const override { return {200, 200}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QByteArray dots_;
    int size_ = 0;
};

class SeatsWindow : public ui::SideWindow {
    Q_OBJECT
public:
    SeatsWindow(QWidget* table, game::Table& game);
    Server& server() { return server_; }
    // Listens on the port; false when it could not.
    bool start(quint16 port);

protected:
    void changeEvent(QEvent* e) override;

private:
    void refresh();
    void retranslate();

    game::Table& game_;
    Server server_;
    QrCode* qr_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* room_ = nullptr;
    QLabel* hint_ = nullptr;
    QAction* fullScreen_ = nullptr;
    struct Row {
        QLabel* colour = nullptr;
        QLabel* name = nullptr;
        QLabel* status = nullptr;
        QPushButton* accept = nullptr;
        QPushButton* refuse = nullptr;
        QPushButton* free = nullptr;
    };
    std::array<Row, kSeats> rows_;
};

} // namespace seats
