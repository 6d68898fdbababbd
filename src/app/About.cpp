#include "app/About.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "ui/Pictures.h"

namespace {

QLabel* textLabel(QWidget* parent, const char* name, QPoint at, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->move(at);
    l->adjustSize();
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , owner_(owner)
{
    setObjectName(QStringLiteral("AboutBox"));
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    setWindowTitle(tr("バージョン情報"));
    setModal(false);
    setFixedSize(273, 195);
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(12);
    setFont(f);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    // A groove: a lowered outer bevel around a raised inner one.
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Panel1"));
    frame->setGeometry(7, 7, 258, 148);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setMidLineWidth(0);

    icon = new QLabel(frame);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(7, 7, 60, 58);
    icon->setScaledContents(true);
    // The box is made with the table but seldom opened: its picture is
    // decoded when it first shows, not at the table's start.
    ui::pictureOnShow(icon, [] { return ui::Picture::About; });

    productName = textLabel(frame, "ProductName", {81, 15}, tr("製品名　　Orvalle Game"));
    version = textLabel(frame, "Version", {81, 37}, tr("バージョン  2.0.0.1"));
    copyright = textLabel(frame, "Copyright", {7, 73}, tr("Copyright (C) Orvalle Game の開発者"));
    address = textLabel(frame, "Label1", {8, 96}, QStringLiteral("URL  https://orvalle-game.example/"));

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setGeometry(102, 165, 69, 23);
    okButton->setDefault(true);
    okButton->setFocus();
    connect(okButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::showInFront()
{
    // Qt sets a transient parent only for windows with a parent widget; the
    // owner's window may have been made since the last show, so tie the two
    // every time.
    if (owner_) {
        winId();
        windowHandle()->setTransientParent(owner_->window()->windowHandle());
    }
    if (!isVisible()) {
        if (QScreen* s = screen()) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
}

void TAboutBox::OKButtonClick()
{
    close();
}

void TAboutBox::keyPressEvent(QKeyEvent* e)
{
    // A dialog closes on Escape by default; this box closes only by OK or
    // its frame.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
