#pragma once
// The help item and the guide: the help file of the working directory is
// opened by the desktop as before; without one, the table's own guide opens,
// a browser over HTML pages compiled into the program.

#include <QStringList>

#include "ui/SideWindow.h"

class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace help {

// The help file, looked for in the working directory.
inline constexpr const char* kHelpFile = "ORVALLEGM.HLP";

// The help item: asks the desktop to open the help file when the working
// directory holds one (whatever comes of that request is the desktop's),
// else shows the guide.
void openHelp(QWidget* table);

// The guide: one window, made on first use and owned by the table, which
// never blocks the table. Closing it hides it.
class GuideWindow : public ui::SideWindow {
    Q_OBJECT
public:
    explicit GuideWindow(QWidget* table);

    // Opens a page by its name without ".html" ("index", "bets", ...).
    void showPage(const QString& page);

    // The pages in the order of the contents, and the folder of the
    // language the guide is read in (":/help/en" under English, else
    // ":/help/ja").
    static QStringList pages();
    static QString folder();

    QTextBrowser* browser() const { return browser_; }
    QListWidget* contents() const { return contents_; }

protected:
    void prepareFirstShow() override;

private:
    void sourceChanged(const QUrl& source);

    QListWidget* contents_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* home_ = nullptr;
};

} // namespace help
