/*
 * Builds the standard message boxes and hands out whichever answerer is current. Calls go through
 * dialogs(), which falls back to the built-in boxes while setDialogs has installed nothing; an
 * installed answerer must outlive its use, since only its pointer is kept.
 */
#include "ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace app {
namespace {

class MessageBoxes : public Dialogs {
public:
    void message(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok, parent);
        box.exec();
    }

    bool question(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape or closing the box counts as No, so only a definite Yes returns true.
        return box.exec() == QMessageBox::Yes;
    }
};

MessageBoxes boxes;
Dialogs* current = nullptr;

} // namespace

QString Dialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, caption, QDir(folder).filePath(suggested), filter);
}

Dialogs& dialogs()
{
    return current ? *current : boxes;
}

void setDialogs(Dialogs* d)
{
    current = d;
}

} // namespace app
