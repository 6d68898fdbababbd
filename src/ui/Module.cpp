#include "ui/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace ui {

QObject* loadModule(const char* file, QString* why)
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const char* dir : kModuleDirs) {
        const QFileInfo module(here.filePath(QLatin1String(dir) + QLatin1Char('/') + QLatin1String(file)));
        if (!module.isFile())
            continue;
        QPluginLoader loader(module.absoluteFilePath());
        // Every symbol bound at load: a module that does not fit the program
        // fails here, with a reason, rather than at its first call.
        loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (QObject* root = loader.instance())
            return root;
        if (why)
            *why = loader.errorString();
        return nullptr;
    }
    if (why)
        *why = QStringLiteral("%1 not found").arg(QLatin1String(file));
    return nullptr;
}

} // namespace ui
