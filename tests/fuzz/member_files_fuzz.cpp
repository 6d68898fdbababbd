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

// The entries a names file has, counted on the bytes: CR and LF are never
// part of a character in UTF-8 or code page 932, so every line, the last
// one too unless it is empty, is one entry whatever the encoding.
qsizetype linesOf(const QByteArray& bytes)
{
    const qsizetype end = bytes.contains('\0') ? bytes.indexOf('\0') : bytes.size();
    qsizetype lines = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < end; ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        ++lines;
        if (bytes[i] == '\r' && i + 1 < end && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return start < end ? lines + 1 : lines;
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
    // A byte-order mark alone on the first line makes no entry.
    const QByteArray bom = "\xEF\xBB\xBF";
    check(names.size() == linesOf(bytes)
          || (bytes.startsWith(bom) && names.size() == linesOf(bytes.mid(bom.size()))));
    for (const QString& name : names)
        check(!holdsLineEnd(name) && !name.contains(QChar(0)));
    checkNamesRoundTrip(names);

    // The bytes as a count file: never an empty count, one line only.
    const QString count = files::decodeCount(bytes);
    check(!count.isEmpty() && !holdsLineEnd(count));
    if (!count.contains(QChar(0x1A)))
        check(files::decodeCount(files::encodeCount(count)) == count);

    // The bytes as names typed or pasted by the players, one a line: any
    // text, line breaks and NULs too. Each comes back as one entry, its
    // breaks as spaces and without NULs.
    if (!bytes.isEmpty()) {
        const QStringList typed = QString::fromUtf8(bytes).split(u'|');
        QStringList expected;
        for (QString name : typed) {
            name.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            name.replace(u'\r', u' ');
            name.replace(u'\n', u' ');
            name.remove(QChar(0));
            expected << name;
        }
        check(files::decodeNames(files::encodeNames(typed)) == expected);
    }
    return 0;
}
