// The two member files as bytes: what is written for a list of names and a
// count, how every kind of byte input reads back, and how the files behave
// on disk when they are missing or the disk fails.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

#include "member_support.h"
#include "members/MemberFiles.h"

namespace {

namespace files = members::files;
using member_support::readBytes;
using member_support::WorkDir;
using member_support::writeBytes;

QByteArray bytes(const char* s, qsizetype n)
{
    return QByteArray(s, n);
}

// ---- writing: golden bytes ----------------------------------------------

TEST(MemberFilesWrite, NamesAreUtf8EachFollowedByCrLf)
{
    struct Case {
        QStringList names;
        QByteArray want;
    };
    const Case cases[] = {
        {{}, QByteArray()},
        {{QStringLiteral("a")}, "a\r\n"},
        {{QStringLiteral("太郎"), QStringLiteral("花子")},
         "\xE5\xA4\xAA\xE9\x83\x8E\r\n\xE8\x8A\xB1\xE5\xAD\x90\r\n"},
        // Empty entries and duplicates are kept; nothing is trimmed.
        {{QString(), QStringLiteral(" x "), QStringLiteral(" x ")}, "\r\n x \r\n x \r\n"},
        {{QString(), QString()}, "\r\n\r\n"},
        // A first name that begins with U+FEFF gets a byte-order mark in
        // front, which the reader takes off; later names need none.
        {{QStringLiteral("\uFEFFa"), QStringLiteral("\uFEFFb")},
         "\xEF\xBB\xBF\xEF\xBB\xBF" "a\r\n\xEF\xBB\xBF" "b\r\n"},
        // A name pasted with line breaks stays one name, and a NUL cuts off
        // no later name.
        {{QStringLiteral("a\r\nb"), QStringLiteral("c\rd\ne"), QString::fromUtf16(u"f\0g", 3), QStringLiteral("h")},
         "a b\r\nc d e\r\nfg\r\nh\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::encodeNames(c.names), c.want) << c.names.join('|').toStdString();
}

TEST(MemberFilesWrite, CountIsTheTextFollowedByCrLf)
{
    EXPECT_EQ(files::encodeCount(QStringLiteral("3")), QByteArray("3\r\n"));
    EXPECT_EQ(files::encodeCount(QString()), QByteArray("\r\n"));
    EXPECT_EQ(files::encodeCount(QStringLiteral("abc")), QByteArray("abc\r\n"));
    EXPECT_EQ(files::encodeCount(QStringLiteral("５")), QByteArray("\xEF\xBC\x95\r\n"));
    EXPECT_EQ(files::encodeCount(QStringLiteral("\uFEFF3")), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "3\r\n"));
    EXPECT_EQ(files::encodeCount(QStringLiteral("2\r\n3")), QByteArray("2 3\r\n"));
}

// ---- reading names: a table of byte inputs ------------------------------

TEST(MemberFilesRead, NamesFromEveryKindOfInput)
{
    struct Case {
        const char* what;
        QByteArray in;
        QStringList want;
    };
    const QString taro = QStringLiteral("太郎");
    const QString hanako = QStringLiteral("花子");
    const Case cases[] = {
        {"empty file", QByteArray(), {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF only", "a\nb\n", {"a", "b"}},
        {"CR only", "a\rb\r", {"a", "b"}},
        {"mixed line ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"no line end after the last", "a\r\nb", {"a", "b"}},
        {"trailing empty line", "a\r\n\r\n", {"a", ""}},
        {"empty line between", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"LF then CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"a lone line end", "\r\n", {""}},
        {"blanks kept", " a \r\n\tb\r\n", {" a ", "\tb"}},
        {"NUL ends the text", bytes("a\r\nb\0c\r\nd\r\n", 11), {"a", "b"}},
        {"NUL first", bytes("\0a\r\n", 4), {}},
        {"UTF-8", "\xE5\xA4\xAA\xE9\x83\x8E\r\n\xE8\x8A\xB1\xE5\xAD\x90\r\n", {taro, hanako}},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" "a\r\n", {"a"}},
        {"code page 932", "\x91\xBE\x98\x59\r\n\x89\xD4\x8E\x71\r\n", {taro, hanako}},
        // 0x5C as a second byte is part of the character, not a backslash.
        {"code page 932 with 0x5C trail bytes", "\x83\x5C\x83\x6A\x81\x5B\r\n\x95\x5C\r\n",
         {QStringLiteral("ソニー"), QStringLiteral("表")}},
        {"code page 932 vendor rows and half-width kana", "\x87\x40\r\n\xB1\xB2\r\n\x81\x60\r\n",
         {QStringLiteral("①"), QStringLiteral("ｱｲ"), QStringLiteral("～")}},
        {"code page 932 with a NUL", bytes("\x91\xBE\0\x98\x59", 5), {QStringLiteral("太")}},
        // An incomplete character at the end is not dropped: cut-off UTF-8
        // is no UTF-8, so the whole file is code page 932 ...
        {"UTF-8 cut off at the end", "\xE6\x9D\xB1\r\n\xE3\x81",
         {QStringLiteral("譚ｱ"), QStringLiteral("縺")}},
        {"UTF-8 cut off after a line end", "a\r\n\xE3", {"a", QString(QChar(0x1A))}},
        // ... and a lead byte cut off there reads as the substitute character.
        {"code page 932 lead byte at the end", "\x91\xBE\x8A", {QStringLiteral("太\x1A")}},
        {"code page 932 lead byte before a line end", "\x91\xBE\x8A\r\nb", {QStringLiteral("太\x1A"), "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::decodeNames(c.in), c.want) << c.what;
}

TEST(MemberFilesRead, InvalidUtf8IsReadAsCodePage932)
{
    // One stray byte makes the whole file code page 932: "あ" then "ｱ".
    EXPECT_EQ(files::decodeNames("\x82\xA0\r\n\xB1\r\n"), (QStringList{QStringLiteral("あ"), QStringLiteral("ｱ")}));
    // Bytes that are neither lose no entry: every line still comes back.
    const QStringList odd = files::decodeNames("\xFF\xFE\r\nok\r\n");
    ASSERT_EQ(odd.size(), 2);
    EXPECT_EQ(odd[1], "ok");
}

TEST(MemberFilesRead, WrittenNamesReadBackUnchanged)
{
    const QStringList cases[] = {
        {QStringLiteral("太郎"), QString(), QStringLiteral(" 花子 "), QStringLiteral("①～ソ"), QStringLiteral("太郎"),
         QStringLiteral("6th"), QStringLiteral("7th")},
        {QString()},
        {QStringLiteral("\uFEFF"), QStringLiteral("\uFEFF")},
        {QStringLiteral("\uFEFF\uFEFFx")},
        {QString(QChar(0x1A)), QStringLiteral("\uFFFD"), QStringLiteral("😀")},
    };
    for (const QStringList& names : cases)
        EXPECT_EQ(files::decodeNames(files::encodeNames(names)), names) << names.join('|').toStdString();
}

TEST(MemberFilesRead, WrittenCountsReadBackUnchanged)
{
    const QString cases[] = {QStringLiteral("3"), QStringLiteral("abc"), QStringLiteral("５"), QStringLiteral("\uFEFF"),
                             QStringLiteral("\uFEFF2"), QStringLiteral(" 2 ")};
    for (const QString& count : cases)
        EXPECT_EQ(files::decodeCount(files::encodeCount(count)), count) << count.toStdString();
}

TEST(MemberFilesRead, TenMegabyteFiles)
{
    // Many short names.
    QByteArray many;
    int lines = 0;
    while (many.size() < 10 * 1024 * 1024) {
        many += "\xE5\x90\x8D" + QByteArray::number(lines) + "\r\n";  // 名N
        ++lines;
    }
    const QStringList names = files::decodeNames(many);
    ASSERT_EQ(names.size(), lines);
    EXPECT_EQ(names.front(), QStringLiteral("名0"));
    EXPECT_EQ(names.back(), QStringLiteral("名%1").arg(lines - 1));

    // One long line, in code page 932.
    const QByteArray longLine = QByteArray("\x91\xBE").repeated(5 * 1024 * 1024);
    const QStringList one = files::decodeNames(longLine);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.front().size(), 5 * 1024 * 1024);
    EXPECT_EQ(one.front().back(), QChar(0x592A));
}

// ---- reading the count: first-line rules --------------------------------

TEST(MemberFilesRead, CountFromEveryKindOfInput)
{
    struct Case {
        const char* what;
        QByteArray in;
        QString want;
    };
    const Case cases[] = {
        {"CR LF", "3\r\n", "3"},
        {"no line end", "3", "3"},
        {"LF only", "4\n", "4"},
        {"only the first line counts", "2\r\n5\r\n", "2"},
        {"empty file", QByteArray(), "1"},
        {"empty first line", "\r\n3\r\n", "1"},
        {"empty first line, LF", "\n3\n", "1"},
        {"a lone CR is dropped and ends nothing", "3\r4\r\n", "34"},
        {"CR only file", "\r", "1"},
        {"CRs before the LF", "5\r\r\n", "5"},
        {"0x1A ends the line", "3\x1A" "4\r\n", "3"},
        {"0x1A first", "\x1A" "3\r\n", "1"},
        {"a word", "abc\r\n", "abc"},
        {"blanks kept", " 3 \r\n", " 3 "},
        {"more than one digit", "12\r\n", "12"},
        {"UTF-8 full-width", "\xEF\xBC\x95\r\n", QStringLiteral("５")},
        {"code page 932 full-width", "\x82\x54\r\n", QStringLiteral("５")},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" "3\r\n", "3"},
        {"a byte-order mark alone is an empty line", "\xEF\xBB\xBF\r\n3\r\n", "1"},
        // A lead byte whose trail byte never comes is not an empty line.
        {"a lone code page 932 lead byte", "\x8A", QString(QChar(0x1A))},
        {"a lead byte, then the end mark", "\x91\x1A", QString(QChar(0x1A))},
        {"UTF-8 cut off at the end", "5\xE3\x81", QStringLiteral("5縺")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::decodeCount(c.in), c.want) << c.what;
}

// ---- on disk -------------------------------------------------------------

TEST(MemberFilesDisk, SavedFilesHoldExactlyTheBytes)
{
    WorkDir dir;
    files::saveNames({QStringLiteral("太郎"), QString()});
    files::saveCount(QStringLiteral("2"));
    EXPECT_EQ(readBytes("SetData.txt"), QByteArray("\xE5\xA4\xAA\xE9\x83\x8E\r\n\r\n"));
    EXPECT_EQ(readBytes("SetCnt.txt"), QByteArray("2\r\n"));
    EXPECT_EQ(files::loadNames(), (QStringList{QStringLiteral("太郎"), QString()}));
    EXPECT_EQ(files::loadCount(), "2");
    // A save replaces the whole file: a shorter list leaves nothing behind.
    files::saveNames({QStringLiteral("a")});
    EXPECT_EQ(readBytes("SetData.txt"), QByteArray("a\r\n"));
    files::saveNames({});
    EXPECT_EQ(readBytes("SetData.txt"), QByteArray());
    EXPECT_EQ(dir.entries(), (QStringList{"SetCnt.txt", "SetData.txt"}));
}

TEST(MemberFilesDisk, MissingOrUnreadableFilesThrowNamingTheFile)
{
    WorkDir dir;
    try {
        files::loadNames();
        FAIL() << "no error for a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("ファイル \"SetData.txt\" を開けません。"));
    }
    EXPECT_THROW(files::loadCount(), std::runtime_error);
    // A directory in the file's place cannot be read either.
    ASSERT_TRUE(QDir().mkdir("SetCnt.txt"));
    try {
        files::loadCount();
        FAIL() << "no error for a directory";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("SetCnt.txt")) << e.what();
    }
}

TEST(MemberFilesDisk, AFileThatCannotBeReplacedThrowsNamingTheFile)
{
    WorkDir dir;
    ASSERT_TRUE(QDir().mkdir("SetData.txt"));
    try {
        files::saveNames({QStringLiteral("a")});
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        const QString what = QString::fromUtf8(e.what());
        EXPECT_TRUE(what.contains("\"SetData.txt\"")) << e.what();
        EXPECT_TRUE(what.contains(QStringLiteral("できません")) || what.contains(QStringLiteral("書き込めません")))
            << e.what();
    }
    EXPECT_EQ(dir.entries(), QStringList{"SetData.txt"});
}

// A full disk while saving: the file size limit makes the writes fail the
// same way, and the old file must come through whole.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit old_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(MemberFilesDisk, AFailedSaveLeavesTheOldFileWhole)
{
    WorkDir dir;
    writeBytes("SetData.txt", "old\r\nnames\r\n");
    writeBytes("SetCnt.txt", "3\r\n");
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many << QStringLiteral("メンバー%1").arg(i);
    {
        FileSizeLimit limit(64);
        EXPECT_THROW(files::saveNames(many), std::runtime_error);
        EXPECT_THROW(files::saveCount(QString(100, QLatin1Char('9'))), std::runtime_error);
    }
    EXPECT_EQ(readBytes("SetData.txt"), QByteArray("old\r\nnames\r\n"));
    EXPECT_EQ(readBytes("SetCnt.txt"), QByteArray("3\r\n"));
    // No temporary file is left beside them.
    EXPECT_EQ(dir.entries(), (QStringList{"SetCnt.txt", "SetData.txt"}));
}

} // namespace
