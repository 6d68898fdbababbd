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
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(7, 7, 258, 148);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(7, 7, 60, 58);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(ui::picture(ui::Picture::About));

    ProductName = textLabel(Panel1, "ProductName", {81, 15}, tr("製品名　　Orvalle Game"));
    Version = textLabel(Panel1, "Version", {81, 37}, tr("バージョン  2.0.0.1"));
    Copyright = textLabel(Panel1, "Copyright", {7, 73}, tr("Copyright (C) Orvalle Game の開発者"));
    Label1 = textLabel(Panel1, "Label1", {8, 96}, QStringLiteral("URL  https://orvalle-game.example/"));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(102, 165, 69, 23);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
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
