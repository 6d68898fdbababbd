// Any bytes as a member-name file and as a member-count file: reading never
// crashes, and whatever is read (or any list of names) is written and read
// back unchanged. A name can hold any text but the line ends and NUL that
// the file uses to cut it; the count text any but its line ends and the
// end-of-file mark.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "members/MemberFiles.h"

namespace files = members::files;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool holdsLineEnd(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

void checkNamesRoundTrip(const QStringList& names)
{
    check(files::decodeNames(files::encodeNames(names)) == names);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The bytes as a names file.
    const QStringList names = files::decodeNames(bytes);
    for (const QString& name : names)
        check(!holdsLineEnd(name) && !name.contains(QChar(0)));
    checkNamesRoundTrip(names);

    // The bytes as a count file: never an empty count, one line only.
    const QString count = files::decodeCount(bytes);
    check(!count.isEmpty() && !holdsLineEnd(count));
    if (!count.contains(QChar(0x1A)))
        check(files::decodeCount(files::encodeCount(count)) == count);

    // The bytes as names typed by the players: one a line, any text in them.
    if (!bytes.isEmpty()) {
        QStringList typed = QString::fromUtf8(bytes).split(u'\n');
        for (QString& name : typed) {
            name.remove(u'\r');
            name.remove(QChar(0));
        }
        checkNamesRoundTrip(typed);
    }
    return 0;
}
