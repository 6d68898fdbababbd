/*
 * Shows the host how phones join the table and lets the host decide on each seat. The constructor
 * builds and wires every widget once; start() then brings the server up and, only if that worked,
 * puts the join address into the QR code and the label. The server holds the state of the seats:
 * button presses go straight to it, and on its seatsChanged signal refresh() rereads every row
 * from it. A language change runs through retranslate(), which ends in refresh() because some
 * texts mix translated words with the server's values.
 */
#include "seats/window/SeatsWindow.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <qrencode.h>

#include <cmath>

#include "ui/Colours.h"
#include "ui/Fit.h"
#include "ui/MemberLabel.h"

namespace seats {

// ---- the QR code ---------------------------------------------------------------------------

namespace {
constexpr int kQuietZone = 4;  // modules of white round the code, as scanners need
constexpr QSize kNormalSize(560, 720);
constexpr int kSwatch = 20;  // a seat's colour, at the window's normal size
}

QrCode::QrCode(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("seatsQr"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Keeps the code as one byte per module, row after row, 1 for dark: a code 25 modules wide fills
// 625 bytes. Version 0 lets the library pick the smallest code that holds the text, and the last
// argument keeps upper and lower case apart.
void QrCode::setText(const QString& text)
{
    // Emptied first, so a text that cannot be encoded leaves no code rather than the previous one.
    dots_.clear();
    size_ = 0;
    if (QRcode* code = QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1)) {
        size_ = code->width;
        dots_.resize(size_ * size_);
        // Only the lowest bit of a library byte says dark or light; the others describe the
        // module's role in the code.
        for (int i = 0; i < size_ * size_; ++i)
            dots_[i] = static_cast<char>(code->data[i] & 1);
        QRcode_free(code);
    }
    setAccessibleName(text);
    update();
}

void QrCode::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (size_ == 0)
        return;
    // Whole pixels per module, so every module is as sharp as the screen.
    const int side = size_ + 2 * kQuietZone;
    // With 25 modules in a 320 by 320 widget, side is 33 and scale 9, so 297 pixels are drawn and
    // the first module starts at 11 + 36 = 47. The floor of 1 keeps a very small widget from
    // getting scale 0, which would paint no modules.
    const int scale = std::max(1, std::min(width(), height()) / side);
    const int drawn = side * scale;
    const int x0 = (width() - drawn) / 2 + kQuietZone * scale;
    const int y0 = (height() - drawn) / 2 + kQuietZone * scale;
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x)
            if (dots_[y * size_ + x])
                p.fillRect(x0 + x * scale, y0 + y * scale, scale, scale, Qt::black);
}

// ---- the window ------------------------------------------------------------------------------

SeatsWindow::SeatsWindow(QWidget* table, game::Table& game)
    : ui::SideWindow(table, Qt::Window)
    , game_(game)
    , server_(game)
{
    setObjectName(QStringLiteral("frmSeats"));
    auto* layout = new QVBoxLayout(this);
    qr_ = new QrCode(this);
    layout->addWidget(qr_, 1);
    address_ = new QLabel(this);
    address_->setObjectName(QStringLiteral("seatsAddress"));
    address_->setTextFormat(Qt::PlainText);
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address_->setAlignment(Qt::AlignCenter);
    QFont big = address_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    address_->setFont(big);
    layout->addWidget(address_);
    room_ = new QLabel(this);
    room_->setObjectName(QStringLiteral("seatsRoom"));
    room_->setTextFormat(Qt::PlainText);
    room_->setAlignment(Qt::AlignCenter);
    // The factor comes on top of the address's, so the room code is 1.96 times the base size: 10
    // points give 14 and then 19.6.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    room_->setFont(big);
    layout->addWidget(room_);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("seatsHint"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    layout->addWidget(hint_);

    auto* grid = new QGridLayout;
    for (int k = 0; k < kSeats; ++k) {
        Row& r = rows_[static_cast<std::size_t>(k)];
        const QString n = QString::number(k);
        r.colour = new QLabel(this);
        r.colour->setObjectName(QStringLiteral("seatColour") + n);
        r.colour->setFixedSize(kSwatch, kSwatch);
        // A label does not fill its own background by default, and the seat's colour is set as
        // exactly that.
        r.colour->setAutoFillBackground(true);
        QPalette pal = r.colour->palette();
        pal.setColor(QPalette::Window, colours::kMember[k]);
        r.colour->setPalette(pal);
        r.colour->setFrameShape(QFrame::Box);
        r.name = new QLabel(this);
        r.name->setObjectName(QStringLiteral("seatName") + n);
        // The name may be one typed on a phone, so markup in it has to appear as plain characters.
        r.name->setTextFormat(Qt::PlainText);
        r.name->setMinimumWidth(160);
        r.status = new QLabel(this);
        r.status->setObjectName(QStringLiteral("seatStatus") + n);
        r.status->setTextFormat(Qt::PlainText);
        r.status->setMinimumWidth(120);
        r.accept = new QPushButton(this);
        r.accept->setObjectName(QStringLiteral("seatAccept") + n);
        r.refuse = new QPushButton(this);
        r.refuse->setObjectName(QStringLiteral("seatRefuse") + n);
        r.free = new QPushButton(this);
        r.free->setObjectName(QStringLiteral("seatFree") + n);
        // The seat number is captured by value, since k changes with the loop and is gone when a
        // button is clicked.
        connect(r.accept, &QPushButton::clicked, this, [this, k] { server_.accept(k); });
        connect(r.refuse, &QPushButton::clicked, this, [this, k] { server_.refuse(k); });
        connect(r.free, &QPushButton::clicked, this, [this, k] { server_.free(k); });
        grid->addWidget(r.colour, k, 0);
        grid->addWidget(r.name, k, 1);
        grid->addWidget(r.status, k, 2);
        grid->addWidget(r.accept, k, 3);
        grid->addWidget(r.refuse, k, 4);
        grid->addWidget(r.free, k, 5);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    connect(&server_, &Server::seatsChanged, this, &SeatsWindow::refresh);

    // Full screen (F11, or the window's own menu) the code is scanned and
    // the room code read from across a room: the window's text and marks
    // grow with the screen, as the table's do, and the code fills the rest.
    fullScreen_ = new QAction(this);
    fullScreen_->setObjectName(QStringLiteral("Act_SeatsFullScreen"));
    fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    fullScreen_->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works, and the context menu lists the action, only once the window itself holds
    // it.
    addAction(fullScreen_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* fit = new ui::ScaledArea(this, kNormalSize);
    connect(new ui::FullScreenSwitch(this, fullScreen_), &ui::FullScreenSwitch::changed, fit,
            &ui::ScaledArea::setFitting);
    // The swatches have a fixed pixel size that no layout or font changes, so they are resized by
    // hand: a factor of 1.5 makes 20 pixels 30.
    connect(fit, &ui::ScaledArea::rescaled, this, [this](double s) {
        const int side = static_cast<int>(std::lround(kSwatch * s));
        for (Row& r : rows_)
            r.colour->setFixedSize(side, side);
    });
    // Needs every row, label and action in place, as it writes to them all.
    retranslate();
    resize(kNormalSize);
}

bool SeatsWindow::start(quint16 port)
{
    if (server_.start(port) == 0)
        return false;
    qr_->setText(server_.joinAddress());
    address_->setText(server_.joinAddress());
    // The constructor filled the rows before the server was started, so they are read again now.
    refresh();
    return true;
}

void SeatsWindow::retranslate()
{
    setWindowTitle(tr("スマホで参加"));
    fullScreen_->setText(tr("全画面"));
    hint_->setText(tr("同じネットワークのスマホでコードを読み取り、名前と席を選んでください。"));
    for (Row& r : rows_) {
        r.accept->setText(tr("受け入れる"));
        r.refuse->setText(tr("断る"));
        r.free->setText(tr("解放"));
    }
    refresh();
}

void SeatsWindow::refresh()
{
    room_->setText(tr("ルームコード %1").arg(server_.room()));
    for (int k = 0; k < kSeats; ++k) {
        Row& r = rows_[static_cast<std::size_t>(k)];
        const SeatStatus status = server_.status(k);
        // A waiting phone's name is only what it typed: the host sees it
        // with the seat's colour and the phone's address before accepting.
        const QString name = status == SeatStatus::Waiting
                                 ? tr("%1（%2）").arg(server_.waitingName(k), server_.waitingAddress(k))
                                 : ui::memberLabel(server_.seatName(k), k);
        r.name->setText(name);
        switch (status) {
        case SeatStatus::Free: r.status->setText(tr("空き")); break;
        case SeatStatus::Waiting: r.status->setText(tr("承認待ち")); break;
        case SeatStatus::Connected: r.status->setText(tr("接続中")); break;
        case SeatStatus::Away: r.status->setText(tr("離席中")); break;
        case SeatStatus::None: r.status->setText(tr("テーブルで参加")); break;
        }
        // A seat that is Free or None leaves all three buttons off.
        r.accept->setEnabled(status == SeatStatus::Waiting);
        r.refuse->setEnabled(status == SeatStatus::Waiting);
        r.free->setEnabled(status == SeatStatus::Connected || status == SeatStatus::Away);
    }
}

void SeatsWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    ui::SideWindow::changeEvent(e);
}

} // namespace seats
