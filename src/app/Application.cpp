#include "app/Application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/Dialogs.h"
#include "app/Pictures.h"

namespace app {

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
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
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

void reportError(const std::exception& e)
{
    dialogs().message(QApplication::activeWindow(), QString::fromUtf8(e.what()));
}

void reportUnknownError()
{
    dialogs().message(QApplication::activeWindow(), QStringLiteral("予期しないエラーが発生しました。"));
}

} // namespace app
