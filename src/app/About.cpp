#include "app/About.h"

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("バージョン情報"));
}

void TAboutBox::showInFront()
{
    show();
    raise();
    activateWindow();
}

namespace app {
void openHelp(QWidget*) {}
}
