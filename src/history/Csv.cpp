/*
 * Turns the happenings into one CSV text in a single pass and encodes it at the end. Words and
 * names go through csvText, which defuses formulas and then quotes; numbers and times are written
 * directly. Each row must fill the same eleven columns as the header, so a change to the columns
 * touches the header and both kinds of row.
 */
#include "history/Csv.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/MemberLabel.h"

namespace history {
namespace {

// Quotes only where needed: ab stays ab, while a"b becomes "a""b". Inner quotes are doubled before
// the outer pair is added, or that pair would be doubled too.
QString quoted(const QString& field)
{
    static const QString special = QStringLiteral(",\"\r\n");
    bool needs = false;
    for (QChar c : field)
        needs = needs || special.contains(c);
    if (!needs)
        return field;
    QString out = field;
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// No wheel choice gives an empty field.
QString wheelName(game::WheelChoice wheel)
{
    if (!wheel)
        return {};
    return *wheel == rules::Wheel::American ? QCoreApplication::translate("history::Csv", "アメリカ式")
                                            : QCoreApplication::translate("history::Csv", "ヨーロッパ式");
}

} // namespace

QString csvText(const QString& text)
{
    static const QString formula = QStringLiteral("=+-@\t\r");
    // The apostrophe goes in before quoting so that it lands inside the quotes: =A1,B1 becomes
    // "'=A1,B1". Only the first character counts, and a leading tab or carriage return is treated
    // the same way.
    if (!text.isEmpty() && formula.contains(text.front()))
        return quoted(QLatin1Char('\'') + text);
    return quoted(text);
}

QByteArray csv(const game::Happenings& happenings, const QTimeZone& zone)
{
    const QStringList header = {
        QCoreApplication::translate("history::Csv", "ゲーム"),
        QCoreApplication::translate("history::Csv", "手順"),
        QCoreApplication::translate("history::Csv", "日時"),
        QCoreApplication::translate("history::Csv", "種類"),
        QCoreApplication::translate("history::Csv", "出目"),
        QCoreApplication::translate("history::Csv", "ホイール"),
        QCoreApplication::translate("history::Csv", "メンバー"),
        QCoreApplication::translate("history::Csv", "名前"),
        QCoreApplication::translate("history::Csv", "精算前"),
        QCoreApplication::translate("history::Csv", "精算後"),
        QCoreApplication::translate("history::Csv", "損益"),
    };
    const QString spin = QCoreApplication::translate("history::Csv", "回転");
    const QString settlement = QCoreApplication::translate("history::Csv", "精算");

    QString text;
    auto line = [&text](const QStringList& fields) {
        text += fields.join(QLatin1Char(','));
        text += QLatin1String("\r\n");
    };
    QStringList head;
    for (const QString& h : header)
        head << csvText(h);
    line(head);
    for (const game::Happening& h : happenings) {
        const QStringList when = {QString::number(h.game), QString::number(h.step),
                                  h.at.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
        switch (h.kind) {
        case game::Happening::Kind::Spin:
            // Three leading fields, three for the spin and five empty ones make up the eleven
            // columns.
            line(when + QStringList{csvText(spin), csvText(h.result), csvText(wheelName(h.wheel)), {}, {}, {}, {}, {}});
            break;
        case game::Happening::Kind::Settlement:
            // A settlement without seats writes no row. Members count from 0 in the data and from
            // 1 in the file. The amounts bypass csvText, which would turn a loss of -50 into the
            // text '-50.
            for (const game::Seat& s : h.seats)
                line(when + QStringList{csvText(settlement), csvText(h.result), csvText(wheelName(h.wheel)),
                                        QString::number(s.member + 1), csvText(ui::memberLabel(s.name, s.member)),
                                        QString::number(s.before), QString::number(s.after), QString::number(s.gain())});
            break;
        case game::Happening::Kind::NewGame: break;
        }
    }
    // The mark is added as raw bytes after encoding, once, ahead of the header.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace history
