// Five scripted phones play 500 rounds of random bets on one table. At
// every settlement each seat's bankroll moves by exactly what the chips
// the table took for it (as its last answer showed them) won and lost:
// no accepted bet is lost, none is counted twice, none is another seat's.
#include <QRandomGenerator>

#include "Phones.h"
#include "rules/Catalogue.h"

namespace {

using seatstest::Phone;
using SeatsSoak = seatstest::SeatsFixture;

TEST_F(SeatsSoak, FivePhonesFiveHundredRoundsEveryNetIsItsAcceptedBets)
{
    qint64 now = 0;
    server->setClock([&now] { return now; });
    std::vector<std::unique_ptr<Phone>> phones;
    for (int k = 0; k < seats::kSeats; ++k)
        phones.push_back(seated(k, QStringLiteral("P%1").arg(k)));
    for (auto& p : phones)
        p->drop();
    QRandomGenerator random(20261217);
    int id = 0;
    for (int round = 0; round < 500; ++round) {
        now += 1000;  // each round is a second of the phones' limit
        std::array<QJsonObject, seats::kSeats> last;
        for (int k = 0; k < seats::kSeats; ++k) {
            Phone& p = *phones[static_cast<std::size_t>(k)];
            const int messages = random.bounded(1, 5);
            for (int m = 0; m < messages; ++m) {
                const int what = random.bounded(10);
                ++id;
                if (what == 0) {
                    const auto& spot = rules::spot(random.bounded(rules::kSpotCount));
                    p.send({{"type", "off"}, {"id", id}, {"spot", spot.code.c_str()}});
                } else if (what < 7) {
                    const auto& spot = rules::spot(random.bounded(rules::kSpotCount));
                    p.chips(id, spot.code.c_str(), random.bounded(1, 11));
                } else if (what == 7) {
                    p.send({{"type", "undo"}, {"id", id}});
                } else if (what == 8) {
                    p.send({{"type", "call"}, {"id", id}, {"sector", "orphelins"}});
                } else {
                    p.send({{"type", "rebet"}, {"id", id}});
                }
                const QJsonObject answer = p.answer(id);
                ASSERT_FALSE(answer.isEmpty()) << "round " << round << " seat " << k;
                if (answer.value("type").toString() == QLatin1String("seat"))
                    last[static_cast<std::size_t>(k)] = answer;
            }
            if (last[static_cast<std::size_t>(k)].isEmpty()) {
                // Nothing taken this round: the seat's chips as they stand.
                ++id;
                p.chips(id, "S1_01", 1);
                last[static_cast<std::size_t>(k)] = p.answer(id);
            }
        }
        // Never zero: the table's own stake rule after a zero is not what
        // this counts.
        const QString pocket = QString::number(random.bounded(1, 37));
        std::array<qint64, seats::kSeats> before{};
        for (int k = 0; k < seats::kSeats; ++k)
            before[static_cast<std::size_t>(k)] = table.bankroll(k).toLongLong();
        seatstest::spin(table, pocket);
        for (int k = 0; k < seats::kSeats; ++k) {
            qint64 expected = 0;
            for (const QJsonValue v : last[static_cast<std::size_t>(k)].value("chips").toArray()) {
                const QJsonObject c = v.toObject();
                const int spot = rules::spotByCode(c.value("spot").toString().toStdString())->index;
                const qint64 count = c.value("count").toInteger();
                expected += count * rules::multiplier(spot, pocket.toStdString(), rules::Wheel::European) - count;
            }
            // A seat with no chip down sat the spin out: no result of its own.
            if (last[static_cast<std::size_t>(k)].value("chips").toArray().isEmpty()) {
                ASSERT_EQ(table.bankroll(k).toLongLong(), before[static_cast<std::size_t>(k)]);
                continue;
            }
            const QJsonObject result = phones[static_cast<std::size_t>(k)]->next(QStringLiteral("result"));
            ASSERT_EQ(result.value("net").toInteger(), expected)
                << "round " << round << " seat " << k << " pocket " << pocket.toStdString() << " drawn " << result.value("pocket").toString().toStdString() << " chips "
                << QJsonDocument(last[static_cast<std::size_t>(k)]).toJson(QJsonDocument::Compact).toStdString();
            ASSERT_EQ(table.bankroll(k).toLongLong() - before[static_cast<std::size_t>(k)], expected);
            ASSERT_EQ(result.value("bankroll").toString(), table.bankroll(k));
        }
    }
}

} // namespace
