#include "ui/Report.h"

#include <QApplication>
#include <QCoreApplication>

#include "rules/Decimal.h"
#include "rules/Settlement.h"
#include "ui/Dialogs.h"

namespace ui {

QString errorMessage(const std::exception& e)
{
    // The rules know no Qt and word their errors in Japanese; the errors
    // carry what the message needs, so it is worded again here.
    if (const auto* c = dynamic_cast<const rules::ConversionError*>(&e))
        return QCoreApplication::translate("ui::Report", "'%1' は整数ではありません").arg(QString::fromStdString(c->text()));
    if (const auto* r = dynamic_cast<const rules::BankrollRangeError*>(&e))
        return QCoreApplication::translate("ui::Report", "メンバー%1の所持金が扱える範囲(-2147483648～2147483647)を超えるため、精算を中止しました。")
            .arg(r->member() + 1);
    return QString::fromUtf8(e.what());
}

void reportError(const std::exception& e)
{
    app::dialogs().message(QApplication::activeWindow(), errorMessage(e));
}

void reportUnknownError()
{
    app::dialogs().message(QApplication::activeWindow(),
                           QCoreApplication::translate("ui::Report", "予期しないエラーが発生しました。"));
}

} // namespace ui
