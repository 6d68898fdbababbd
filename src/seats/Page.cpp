#include "seats/Page.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "rules/CallBets.h"
#include "rules/Catalogue.h"
#include "seats/Protocol.h"

namespace seats {
namespace {

QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QByteArray resource(const char* name)
{
    QFile f(QStringLiteral(":/seats/web/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

QByteArray catalogueJson()
{
    static const QByteArray json = [] {
        constexpr rules::Wheel kWheels[] = {rules::Wheel::American, rules::Wheel::European};
        auto wheelWord = [](rules::Wheel w) {
            return w == rules::Wheel::American ? QStringLiteral("american") : QStringLiteral("european");
        };
        QJsonArray spots;
        for (const rules::Spot& s : rules::spots()) {
            QJsonArray numbers;
            for (int n : s.numbers)
                numbers.append(n);
            QJsonObject pays;
            for (rules::Wheel w : kWheels) {
                QJsonObject perPocket;
                for (std::string_view p : rules::pockets(w))
                    if (const int m = rules::multiplier(s.index, p, w); m > 0)
                        perPocket.insert(text(p), m);
                pays.insert(wheelWord(w), perPocket);
            }
            spots.append(QJsonObject{{QStringLiteral("code"), QString::fromStdString(s.code)},
                                     {QStringLiteral("family"), s.family},
                                     {QStringLiteral("numbers"), numbers},
                                     {QStringLiteral("pays"), pays}});
        }
        QJsonObject wheels;
        for (rules::Wheel w : kWheels) {
            QJsonArray order;
            for (std::string_view p : rules::wheelOrder(w))
                order.append(text(p));
            wheels.insert(wheelWord(w), order);
        }
        QJsonObject sectors;
        for (rules::Sector sector : rules::kSectors) {
            QJsonArray codes;
            for (int index : rules::sectorChips(sector, rules::Wheel::European))
                codes.append(QString::fromStdString(rules::spot(index).code));
            sectors.insert(sectorName(sector), codes);
        }
        QJsonArray red;
        QJsonArray black;
        for (int n = 1; n <= 36; ++n)
            (rules::isRed(n) ? red : black).append(n);
        const QJsonObject root{{QStringLiteral("v"), kProtocolVersion},
                               {QStringLiteral("spots"), spots},
                               {QStringLiteral("wheels"), wheels},
                               {QStringLiteral("sectors"), sectors},
                               {QStringLiteral("colours"),
                                QJsonObject{{QStringLiteral("red"), red}, {QStringLiteral("black"), black}}}};
        return QJsonDocument(root).toJson(QJsonDocument::Compact);
    }();
    return json;
}

std::optional<PageFile> pageFile(const QString& path)
{
    if (path == QLatin1String("/") || path == QLatin1String("/index.html"))
        return PageFile{resource("index.html"), "text/html; charset=utf-8"};
    if (path == QLatin1String("/app.js"))
        return PageFile{resource("app.js"), "text/javascript; charset=utf-8"};
    if (path == QLatin1String("/style.css"))
        return PageFile{resource("style.css"), "text/css; charset=utf-8"};
    if (path == QLatin1String("/catalogue.json"))
        return PageFile{catalogueJson(), "application/json"};
    return std::nullopt;
}

} // namespace seats
