#include "help/Guide.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace help {

namespace {

QUrl pageUrl(const QString& page)
{
    return QUrl(QStringLiteral("qrc") + GuideWindow::folder() + QLatin1Char('/') + page + QStringLiteral(".html"));
}

// The page a URL shows, or an empty text for anything else.
QString pageOf(const QUrl& url)
{
    const QString name = url.fileName();
    return name.endsWith(QLatin1String(".html")) ? name.chopped(5) : QString();
}

} // namespace

QStringList GuideWindow::pages()
{
    return {QStringLiteral("index"),    QStringLiteral("first-round"), QStringLiteral("bets"),
            QStringLiteral("members"),  QStringLiteral("rules"),       QStringLiteral("overview"),
            QStringLiteral("wheels"),   QStringLiteral("keys"),        QStringLiteral("history"),
            QStringLiteral("racetrack"), QStringLiteral("lab")};
}

QString GuideWindow::folder()
{
    return QLocale().language() == QLocale::English ? QStringLiteral(":/help/en") : QStringLiteral(":/help/ja");
}

GuideWindow::GuideWindow(QWidget* table)
    : ui::SideWindow(table, Qt::Window)
{
    setObjectName(QStringLiteral("HelpGuide"));
    setWindowTitle(tr("Orvalle Game ヘルプ"));
    // Reading text, not the table's small fixed font.
    QFont reading = QApplication::font();
    reading.setPixelSize(14);
    setFont(reading);

    back_ = new QPushButton(tr("← 戻る"), this);
    back_->setObjectName(QStringLiteral("HelpBack"));
    forward_ = new QPushButton(tr("進む →"), this);
    forward_->setObjectName(QStringLiteral("HelpForward"));
    home_ = new QPushButton(tr("目次"), this);
    home_->setObjectName(QStringLiteral("HelpHome"));
    for (QPushButton* b : {back_, forward_, home_})
        b->setAutoDefault(false);

    contents_ = new QListWidget(this);
    contents_->setObjectName(QStringLiteral("HelpContents"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenLinks(true);
    // Links out of the guide go to the desktop's browser, not into this one.
    browser_->setOpenExternalLinks(true);

    // The contents name each page by its own title, so a writer renames a
    // page in its HTML alone.
    QTextDocument probe;
    for (const QString& page : pages()) {
        QFile file(folder() + QLatin1Char('/') + page + QStringLiteral(".html"));
        QString title = page;
        if (file.open(QIODevice::ReadOnly)) {
            probe.setHtml(QString::fromUtf8(file.readAll()));
            title = probe.metaInformation(QTextDocument::DocumentTitle);
        }
        auto* item = new QListWidgetItem(title, contents_);
        item->setData(Qt::UserRole, page);
    }
    contents_->setFixedWidth(contents_->sizeHintForColumn(0) + 24);

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(home_);
    bar->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(contents_);
    body->addWidget(browser_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(body, 1);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QPushButton::clicked, this, [this] { showPage(QStringLiteral("index")); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &GuideWindow::sourceChanged);
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            showPage(contents_->item(row)->data(Qt::UserRole).toString());
    });
    const std::pair<QKeySequence::StandardKey, std::function<void()>> keys[] = {
        {QKeySequence::Close, [this] { close(); }},
        {QKeySequence::Back, [this] { browser_->backward(); }},
        {QKeySequence::Forward, [this] { browser_->forward(); }},
    };
    for (const auto& [key, act] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, act);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    // Wide enough for a picture of the whole table beside the contents.
    resize(contents_->width() + 800, 720);
    showPage(QStringLiteral("index"));
}

void GuideWindow::showPage(const QString& page)
{
    const QUrl url = pageUrl(page);
    if (browser_->source() != url)
        browser_->setSource(url);
}

void GuideWindow::sourceChanged(const QUrl& source)
{
    // The contents follow the page shown, however it was reached.
    const QString page = pageOf(source);
    for (int row = 0; row < contents_->count(); ++row)
        if (contents_->item(row)->data(Qt::UserRole).toString() == page) {
            const QSignalBlocker quiet(contents_);
            contents_->setCurrentRow(row);
        }
}

// Beside the table where the screen has room, so a reader can try what a
// page says on the table; no larger than the screen.
void GuideWindow::prepareFirstShow()
{
    ui::SideWindow::prepareFirstShow();
    fitScreen();
}

void openHelp(QWidget* table)
{
    const QString file = QDir::current().absoluteFilePath(QLatin1String(kHelpFile));
    if (QFile::exists(file)) {
        // The desktop has no owner window to take, and what it makes of
        // the request is its own to report.
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        return;
    }
    ui::sideWindow<GuideWindow>(table);
}

} // namespace help
