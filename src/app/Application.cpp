#include "app/Application.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QFont>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/Language.h"
#include "journal/Journal.h"
#include "ui/DeferredIcons.h"
#include "ui/FittedStyle.h"
#include "ui/Pictures.h"

namespace app {
namespace {

// The options of the command line, described in the language in force.
void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("app::Application", "一つの画面を囲んで一人から五人で遊ぶルーレット"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("lang"),
                      QCoreApplication::translate(
                          "app::Application", "画面の言語: ja（日本語）または en（英語）。省略するとデスクトップの言語に従います。"),
                      QStringLiteral("ja|en")});
    parser.addOption({QStringLiteral("journal"),
                      QCoreApplication::translate("app::Application",
                                                  "ゲームの記録ファイル。省略するとユーザーのデータフォルダの journal.sqlite です。"),
                      QCoreApplication::translate("app::Application", "ファイル")});
    parser.addOption({QStringLiteral("seats"),
                      QCoreApplication::translate("app::Application", "スマホで参加を有効にして始めます。")});
    parser.addOption({QStringLiteral("seats-port"),
                      QCoreApplication::translate("app::Application", "スマホで参加のポート番号（省略時 48620）。"),
                      QCoreApplication::translate("app::Application", "ポート")});
    parser.addOption({QStringLiteral("resume"),
                      QCoreApplication::translate("app::Application", "前回のゲームの続きから始めます（「前回の続きから」と同じ）。")});
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments, Language desktop)
{
    QCommandLineParser parser;
    describeOptions(parser);
    CommandLine out;
    out.language = desktop;
    // A fault in one argument leaves the others read.
    const bool parsed = parser.parse(arguments);
    if (!parsed)
        out.complaints << parser.errorText();
    if (parser.isSet(QStringLiteral("lang"))) {
        const QString asked = parser.value(QStringLiteral("lang"));
        if (const std::optional<Language> named = languageFromName(asked))
            out.language = *named;
        else if (parsed || !asked.isEmpty())  // a missing value is told once, above
            out.complaints << QCoreApplication::translate("app::Application",
                                                          "--lang に「%1」は使えません。ja か en を指定してください。")
                                  .arg(asked);
    }
    if (parser.isSet(QStringLiteral("help")))
        out.help = parser.helpText();
    out.version = parser.isSet(QStringLiteral("version"));
    out.journal = parser.value(QStringLiteral("journal"));
    out.resume = parser.isSet(QStringLiteral("resume"));
    out.seats = parser.isSet(QStringLiteral("seats"));
    if (parser.isSet(QStringLiteral("seats-port"))) {
        bool ok = false;
        const uint port = parser.value(QStringLiteral("seats-port")).toUInt(&ok);
        if (ok && port >= 1 && port <= 65535)
            out.seatsPort = static_cast<quint16>(port);
        else
            out.complaints << QCoreApplication::translate("app::Application",
                                                          "--seats-port に「%1」は使えません。1 から 65535 のポート番号を指定してください。")
                                  .arg(parser.value(QStringLiteral("seats-port")));
    }
    return out;
}

namespace {

void nameTheProgram(QCoreApplication& app)
{
    // The application name is the class half of WM_CLASS, by which task bars
    // group the program's windows. No display name is set: Qt would append
    // it to every window title ("OrvalleGame — Orvalle Game").
    app.setApplicationName(QString::fromUtf8(kApplicationTitle));
    app.setApplicationVersion(QStringLiteral(ORVALLE_VERSION));
}

// Reads the command line in the language it asks for, tells its faults on
// standard error, and answers --help and --version on standard output.
// True when it answered: the program then ends without a window.
bool readAndAnswer(const QStringList& arguments, CommandLine* read = nullptr)
{
    // Read once for the language, then again so that complaints and help
    // speak the language chosen.
    setLanguage(readCommandLine(arguments, systemLanguage()).language);
    const CommandLine line = readCommandLine(arguments, language());
    // Told as command-line programs tell: by the name the program was started by.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    for (const QString& complaint : line.complaints)
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(complaint));
    if (read)
        *read = line;
    if (line.help.isEmpty() && !line.version)
        return false;
    std::fputs(qPrintable(line.version ? QCoreApplication::applicationName() + QLatin1Char(' ')
                                             + QCoreApplication::applicationVersion() + QLatin1Char('\n')
                                       : line.help),
               stdout);
    std::fflush(stdout);
    return true;
}

} // namespace

bool answerWithoutWindow(int argc, char** argv)
{
    bool asks = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        asks = asks || arg == "--help" || arg == "--help-all" || arg == "-h" || arg == "-?" || arg == "--version"
               || arg == "-v";
    }
    if (!asks)
        return false;
    // Help and version need no display: a core application reads them.
    QCoreApplication core(argc, argv);
    nameTheProgram(core);
    return readAndAnswer(core.arguments());
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    nameTheProgram(*this);
    setDesktopFileName(QStringLiteral("orvalle-game"));
    // The table asks for the Windows font; the proportional IPA Gothic has
    // the same metrics family and every glyph the texts need.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    if (readAndAnswer(arguments(), &line_))
        std::exit(0);
    if (!line_.journal.isEmpty())
        journal::setLocation(line_.journal);
    setStyle(new ui::FittedStyle(new ui::DeferredIconStyle(style()->name())));
}

namespace {

// Sets the icon after the paint pass that drew the window's first frame.
class IconAfterFirstFrame : public QObject {
public:
    explicit IconAfterFirstFrame(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            // Queued, so the frame reaches the screen first.
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(ui::appIcon()); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void Application::iconAfterFirstFrame(QWidget* window)
{
    new IconAfterFirstFrame(window);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ui::reportError(e);
    } catch (...) {
        ui::reportUnknownError();
    }
    return false;
}

} // namespace app
