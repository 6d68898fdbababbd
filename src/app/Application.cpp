#include "app/Application.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QFont>

#include <cstdio>
#include <cstdlib>

#include "app/Dialogs.h"
#include "app/Language.h"
#include "app/Pictures.h"
#include "rules/Decimal.h"
#include "rules/Settlement.h"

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
    return out;
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The application name is the class half of WM_CLASS, by which task bars
    // group the program's windows. No display name is set: Qt would append
    // it to every window title ("OrvalleGame — Orvalle Game").
    setApplicationName(QString::fromUtf8(kApplicationTitle));
    setApplicationVersion(QStringLiteral(ORVALLE_VERSION));
    setDesktopFileName(QStringLiteral("orvalle-game"));
    // The table asks for the Windows font; the proportional IPA Gothic has
    // the same metrics family and every glyph the texts need.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    // Read once for the language, then again so that complaints and help
    // speak the language chosen.
    setLanguage(readCommandLine(arguments(), systemLanguage()).language);
    const CommandLine line = readCommandLine(arguments(), language());
    // Told as command-line programs tell: by the name the program was started by.
    const QString program = QFileInfo(applicationFilePath()).fileName();
    for (const QString& complaint : line.complaints)
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(complaint));
    if (!line.help.isEmpty() || line.version) {
        std::fputs(qPrintable(line.version ? applicationName() + QLatin1Char(' ') + applicationVersion() + QLatin1Char('\n')
                                           : line.help),
                   stdout);
        std::exit(0);
    }
    setWindowIcon(appIcon());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportError(e);
    } catch (...) {
        reportUnknownError();
    }
    return false;
}

QString errorMessage(const std::exception& e)
{
    // The rules know no Qt and word their errors in Japanese; the errors
    // carry what the message needs, so it is worded again here.
    if (const auto* c = dynamic_cast<const rules::ConversionError*>(&e))
        return QCoreApplication::translate("app::Application", "'%1' は整数ではありません").arg(QString::fromStdString(c->text()));
    if (const auto* r = dynamic_cast<const rules::BankrollRangeError*>(&e))
        return QCoreApplication::translate("app::Application", "メンバー%1の所持金が扱える範囲(-2147483648～2147483647)を超えるため、精算を中止しました。")
            .arg(r->member() + 1);
    return QString::fromUtf8(e.what());
}

void reportError(const std::exception& e)
{
    dialogs().message(QApplication::activeWindow(), errorMessage(e));
}

void reportUnknownError()
{
    dialogs().message(QApplication::activeWindow(), QCoreApplication::translate("app::Application", "予期しないエラーが発生しました。"));
}

} // namespace app
