#include "members/MemberFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <stdexcept>

namespace members::files {
namespace {

// The message is worded when thrown, in the language in force.
[[noreturn]] void fail(const char* pattern, const QString& name)
{
    throw std::runtime_error(QCoreApplication::translate("members::files", pattern).arg(name).toStdString());
}

constexpr char kCannotOpen[] = QT_TRANSLATE_NOOP("members::files", "ファイル \"%1\" を開けません。");
constexpr char kCannotRead[] = QT_TRANSLATE_NOOP("members::files", "ファイル \"%1\" を読み込めません。");
constexpr char kCannotCreate[] = QT_TRANSLATE_NOOP("members::files", "ファイル \"%1\" を作成できません。");
constexpr char kCannotWrite[] = QT_TRANSLATE_NOOP("members::files", "ファイル \"%1\" に書き込めません。");

// A name or count is one line of its file, and the readers end a line at
// CR or LF: a name pasted with a line break would come back as two names.
// A line break is written as a space.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// The names reader ends the whole file at a NUL, so a name holding one
// would take every later name with it: a NUL is written not at all.
QString oneName(const QString& name)
{
    return oneLine(name).remove(QChar(0));
}

} // namespace

QString decodeText(const QByteArray& bytes)
{
    // Stateless: a multi-byte sequence cut off by the end of the bytes is an
    // error like any other, not kept back for more input that never comes.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Qt's ICU codec of this name is Windows code page 932 (0x5C is a
    // backslash, the NEC and IBM rows decode), not strict JIS.
    QStringDecoder cp932("Shift_JIS");
    if (!cp932.isValid())
        return text;
    // The codec keeps a lead byte at the end back for its trail byte and,
    // even when flushed, drops it without a trace. A line feed is never a
    // trail byte: it turns what is pending into the substitute character,
    // as for a lead byte without its trail inside the text, and comes off
    // again.
    text = cp932.decode(bytes + '\n');
    text.chop(1);
    return text;
}

QByteArray encodeText(const QString& text)
{
    // The reader takes a UTF-8 byte-order mark at the start as no part of
    // the text, so a text that itself begins with U+FEFF gets one more in
    // front and comes back whole.
    QByteArray out;
    if (text.startsWith(QChar(0xFEFF)))
        out = "\xEF\xBB\xBF";
    return out + text.toUtf8();
}

QByteArray encodeNames(const QStringList& names)
{
    QByteArray out;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = oneName(names[i]);
        out += i == 0 ? encodeText(name) : name.toUtf8();
        out += "\r\n";
    }
    return out;
}

QStringList decodeNames(const QByteArray& bytes)
{
    // Neither UTF-8 nor code page 932 has a zero byte inside a character,
    // so the text can be cut at the byte level.
    const qsizetype nul = bytes.indexOf('\0');
    const QString text = decodeText(nul < 0 ? bytes : bytes.left(nul));

    QStringList names;
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        names << text.mid(start, end - start);
        if (end < n && text[end] == u'\r')
            ++end;
        if (end < n && text[end] == u'\n')
            ++end;
        start = end;
    }
    return names;
}

QByteArray encodeCount(const QString& count)
{
    return encodeText(oneLine(count)) + "\r\n";
}

QString decodeCount(const QByteArray& bytes)
{
    QByteArray line;
    for (const char c : bytes) {
        if (c == '\n' || c == '\x1A')
            break;
        if (c != '\r')
            line += c;
    }
    // A line of nothing but a byte-order mark is empty too.
    const QString text = decodeText(line);
    if (text.isEmpty())
        return QStringLiteral("1");
    return text;
}

QByteArray readFile(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        fail(kCannotOpen, name);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(kCannotRead, name);
    return bytes;
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        fail(kCannotCreate, name);
    // commit() does not see an error of the last buffered write (Qt 6.4),
    // so the buffer is flushed and checked first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();  // removes the temporary file
        fail(kCannotWrite, name);
    }
    // The rename happens only here; on failure the temporary file is
    // removed and the old file is left as it was.
    if (!file.commit())
        fail(kCannotWrite, name);
}

QStringList loadNames()
{
    return decodeNames(readFile(QLatin1String(kNamesFile)));
}

void saveNames(const QStringList& names)
{
    writeFile(QLatin1String(kNamesFile), encodeNames(names));
}

QString loadCount()
{
    return decodeCount(readFile(QLatin1String(kCountFile)));
}

void saveCount(const QString& count)
{
    writeFile(QLatin1String(kCountFile), encodeCount(count));
}

} // namespace members::files
