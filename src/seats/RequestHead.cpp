#include "seats/RequestHead.h"

#include <algorithm>

namespace seats {
namespace {

// RFC 9110 5.6.2: the characters of a token (a method, a field's name).
bool tokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+':
    case '-': case '.': case '^': case '_': case '`': case '|': case '~':
        return true;
    default:
        return false;
    }
}

bool token(QByteArrayView s)
{
    if (s.isEmpty())
        return false;
    for (char c : s)
        if (!tokenChar(c))
            return false;
    return true;
}

// A request target in origin form: a path and a query of visible ASCII.
bool originForm(QByteArrayView s)
{
    if (s.isEmpty() || s.front() != '/')
        return false;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || c == '#')
            return false;
    }
    return true;
}

QByteArrayView trimmed(QByteArrayView s)
{
    while (!s.isEmpty() && (s.front() == ' ' || s.front() == '\t'))
        s = s.sliced(1);
    while (!s.isEmpty() && (s.back() == ' ' || s.back() == '\t'))
        s.chop(1);
    return s;
}

} // namespace

HeadScan scanHead(QByteArrayView bytes, qsizetype scanned, qsizetype maxHead)
{
    const qsizetype n = bytes.size();
    // The last byte seen before is seen again: a CR there is judged by the
    // byte after it.
    for (qsizetype i = std::max<qsizetype>(scanned - 1, 0); i < n; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            // Lines end in CR LF and nothing else.
            if (i == 0 || bytes[i - 1] != '\r')
                return {0, 400};
            if (i >= 3 && bytes[i - 2] == '\n' && bytes[i - 3] == '\r') {
                if (i + 1 > maxHead)
                    return {0, 431};
                return {i + 1, 0};
            }
        } else if (c == '\r') {
            if (i + 1 < n && bytes[i + 1] != '\n')
                return {0, 400};
        } else if ((c < 0x20 && c != '\t') || c == 0x7F) {
            return {0, 400};
        }
    }
    if (n > maxHead)
        return {0, 431};
    return {};
}

std::variant<RequestHead, int> parseHead(QByteArrayView head)
{
    if (!head.endsWith("\r\n\r\n"))
        return 400;
    head.chop(4);
    RequestHead r;
    qsizetype lineStart = 0;
    bool first = true;
    int hosts = 0;
    while (lineStart <= head.size()) {
        qsizetype end = head.indexOf(QByteArrayView("\r\n"), lineStart);
        if (end < 0)
            end = head.size();
        const QByteArrayView line = head.sliced(lineStart, end - lineStart);
        lineStart = end + 2;
        if (first) {
            first = false;
            // method SP request-target SP HTTP-version, one space each.
            const qsizetype a = line.indexOf(' ');
            const qsizetype b = a < 0 ? -1 : line.indexOf(' ', a + 1);
            if (a < 0 || b < 0 || line.indexOf(' ', b + 1) >= 0)
                return 400;
            const QByteArrayView method = line.first(a);
            const QByteArrayView target = line.sliced(a + 1, b - a - 1);
            if (!token(method) || !originForm(target) || line.sliced(b + 1) != QByteArrayView("HTTP/1.1"))
                return 400;
            r.method = method.toByteArray();
            r.target = target.toByteArray();
            const qsizetype q = target.indexOf('?');
            r.path = (q < 0 ? target : target.first(q)).toByteArray();
            continue;
        }
        // name ":" OWS value OWS; a line that goes on from the one before
        // (obsolete folding) and white space before the colon are refused.
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !token(line.first(colon)))
            return 400;
        const QByteArray name = line.first(colon).toByteArray().toLower();
        if (name == "host")
            ++hosts;
        r.fields.append({name, trimmed(line.sliced(colon + 1)).toByteArray()});
    }
    if (first || hosts != 1)
        return 400;
    return r;
}

QList<QByteArray> RequestHead::values(QByteArrayView name) const
{
    QList<QByteArray> out;
    for (const auto& [n, v] : fields)
        if (n == name)
            out.append(v);
    return out;
}

bool RequestHead::hasToken(QByteArrayView name, QByteArrayView wanted) const
{
    for (const auto& [n, v] : fields) {
        if (n != name)
            continue;
        for (const QByteArray& part : v.split(','))
            if (trimmed(part).compare(wanted, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

} // namespace seats
