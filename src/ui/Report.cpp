#include "ui/Report.h"

#include <QApplication>
#include <QCoreApplication>

#include "rules/Decimal.h"
#include "ui/Dialogs.h"

namespace ui {

QString errorMessage(const std::exception& e)
{
    // The rules know no Qt and word their errors in Japanese; the errors
    // carry what the message needs, so it is worded again here.
    if (const auto* c = dynamic_cast<const rules::ConversionError*>(&e))
        return faultMessage({game::Fault::Kind::NotWholeNumber, c->text(), 0});
    if (const auto* stopped = dynamic_cast<const Stopped*>(&e))
        return faultMessage(stopped->fault());
    return QString::fromUtf8(e.what());
}

QString faultMessage(const game::Fault& fault)
{
    switch (fault.kind) {
    case game::Fault::Kind::NotWholeNumber:
        return QCoreApplication::translate("ui::Report", "'%1' は整数ではありません").arg(QString::fromStdString(fault.text));
    case game::Fault::Kind::BankrollOutOfRange:
        return QCoreApplication::translate("ui::Report", "メンバー%1の所持金が扱える範囲(-2147483648～2147483647)を超えるため、精算を中止しました。")
            .arg(fault.member + 1);
    }
    return {};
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
