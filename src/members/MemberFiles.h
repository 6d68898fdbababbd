#pragma once
// The two member files, "SetData.txt" (names) and "SetCnt.txt" (member
// count), in the working directory. The byte-level halves are pure and work
// on byte strings; the file halves read and write them on disk and throw
// std::runtime_error with a message that names the file, worded in the
// language in force.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace members::files {

inline constexpr char kNamesFile[] = "SetData.txt";
inline constexpr char kCountFile[] = "SetCnt.txt";

// Every name in UTF-8 followed by CR LF, the last one too; no byte-order
// mark (but see encodeText), nothing trimmed or escaped. A line break inside
// a name (CR LF, CR or LF) is written as one space and a NUL is left out, so
// every name reads back as one entry and none is cut off. An empty list
// gives no bytes.
QByteArray encodeNames(const QStringList& names);

// The entries of a names file: the text ends at the first NUL byte and is
// split at CR LF, a lone CR and a lone LF; the line end after the last line
// gives no extra entry. Bytes that are not valid UTF-8 are read as Windows
// code page 932, the encoding such files have when written on a Japanese
// Windows system.
QStringList decodeNames(const QByteArray& bytes);

// The count text followed by CR LF; a line break in it as for a name.
QByteArray encodeCount(const QString& count);

// The first line of a count file: it ends at the first LF or at a 0x1A
// byte; every CR in it is dropped. An empty line, or one that decodes to
// no text, stands for "1". Decoded as decodeNames does.
QString decodeCount(const QByteArray& bytes);

// UTF-8 when the bytes are valid UTF-8, code page 932 otherwise. A UTF-8
// byte-order mark at the start is dropped. Bytes that are no character in
// code page 932, a lead byte cut off by the end among them, each read as
// the substitute character U+001A; nothing is dropped silently.
QString decodeText(const QByteArray& bytes);

// The text in UTF-8, as encodeNames and encodeCount write it: a text that
// begins with U+FEFF gets a byte-order mark in front, which decodeText
// takes off again.
QByteArray encodeText(const QString& text);

// The whole file; throws when it cannot be opened or read.
QByteArray readFile(const QString& name);

// Writes a temporary file beside the target and renames it over the old
// one, so a crash or a full disk never leaves a half-written file; throws
// when the file cannot be created or written, and the old file stays.
void writeFile(const QString& name, const QByteArray& bytes);

QStringList loadNames();                  // throws, see readFile
void saveNames(const QStringList& names);  // throws, see writeFile
QString loadCount();                      // throws, see readFile
void saveCount(const QString& count);      // throws, see writeFile

} // namespace members::files
