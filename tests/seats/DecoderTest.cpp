// The message decoder: every message the protocol names reads back as what
// it says, and everything else is turned away with its reason.
#include <gtest/gtest.h>

#include "seats/Protocol.h"

namespace {

// std::get throws if decode gives back a Bad, so a message wrongly turned away fails the test at
// that line instead of being compared.
TEST(Decoder, ReadsEveryKindOfMessage)
{
    using seats::Kind;
    // The token goes in with capital hex digits and must come out in small ones, so the same token
    // typed either way compares equal.
    const auto hello = std::get<seats::Message>(seats::decode(R"({"type":"hello","v":2,"token":"3F9A0C61D2B84E7F9A10C5D3E2F4B6A8"})"));
    EXPECT_EQ(hello.kind, Kind::Hello);
    EXPECT_EQ(hello.token, QStringLiteral("3f9a0c61d2b84e7f9a10c5d3e2f4b6a8"));
    // Seat -1 is accepted and kept as it is, although it is no seat index; a seat of 5 is turned
    // away in the next test.
    const auto join = std::get<seats::Message>(seats::decode(R"({"type":"join","room":"K7M2QX","name":"Aiko","seat":-1})"));
    EXPECT_EQ(join.kind, Kind::Join);
    EXPECT_EQ(join.name, QStringLiteral("Aiko"));
    EXPECT_EQ(join.seat, -1);
    // The decoder stores the spot as an index into the rules table, so the check turns it back
    // into its code. The id and the count are plain numbers.
    const auto chips = std::get<seats::Message>(seats::decode(R"({"type":"chips","id":17,"spot":"S1_17","count":3})"));
    EXPECT_EQ(chips.kind, Kind::Chips);
    EXPECT_EQ(chips.id, 17);
    EXPECT_EQ(chips.count, 3);
    EXPECT_EQ(rules::spot(chips.spot).code, "S1_17");
    const auto off = std::get<seats::Message>(seats::decode(R"({"type":"off","id":18,"spot":"S18_R"})"));
    EXPECT_EQ(off.kind, Kind::Off);
    EXPECT_EQ(rules::spot(off.spot).code, "S18_R");
    // A call names either a pocket with its neighbours or a sector. Giving both is refused below.
    const auto call = std::get<seats::Message>(seats::decode(R"({"type":"call","id":19,"pocket":"17","neighbours":2})"));
    EXPECT_EQ(call.pocket, QStringLiteral("17"));
    EXPECT_EQ(call.neighbours, 2);
    const auto sector = std::get<seats::Message>(seats::decode(R"({"type":"call","id":20,"sector":"voisins"})"));
    EXPECT_EQ(sector.sector, rules::Sector::Voisins);
    // These four carry nothing but an id, here the largest one accepted: 2147483648 is turned away
    // below. Comparing typeName with the type sent also checks that the kind maps back to its own
    // text.
    for (const char* type : {"undo", "clear", "rebet", "double"}) {
        const auto m = seats::decode(QByteArray(R"({"type":")") + type + R"(","id":2147483647})");
        ASSERT_TRUE(std::holds_alternative<seats::Message>(m)) << type;
        EXPECT_EQ(seats::typeName(std::get<seats::Message>(m).kind), QLatin1String(type));
    }
}

TEST(Decoder, TurnsAwayWhatIsNoMessageWithItsReason)
{
    // The frame is held as raw bytes, so broken JSON can be given as easily as a well-formed
    // message with one wrong field.
    struct Case {
        QByteArray frame;
        const char* reason;
    };
    // The reason depends on how a field is wrong. A version that is another positive number gives
    // version, but 0, text or nothing gives badMessage. A name of the wrong type is badMessage,
    // while text that breaks the naming rules, such as 21 letters, is nameInvalid. A spot that is
    // text but not in the table is unknownSpot, and codes are case-sensitive, so s1_17 is unknown
    // too. Chip counts of -1, 0 and 11 are all refused.
    const Case cases[] = {
        {"", "badMessage"},
        {"[1,2]", "badMessage"},
        {"{\"type\":\"hello\",\"v\":2", "badMessage"},
        {R"({"v":2})", "badMessage"},
        {R"({"type":7})", "badMessage"},
        {R"({"type":"fly"})", "badMessage"},
        // A page of another version is told to load again.
        {R"({"type":"hello","v":1})", "version"},
        {R"({"type":"hello","v":3})", "version"},
        {R"({"type":"hello","v":0})", "badMessage"},
        {R"({"type":"hello","v":"2"})", "badMessage"},
        {R"({"type":"hello"})", "badMessage"},
        {R"({"type":"hello","v":2,"token":"xyz"})", "badMessage"},
        {R"({"type":"hello","v":2,"token":"3f9a0c61d2b84e7f9a10c5d3e2f4b6a"})", "badMessage"},
        {R"({"type":"hello","v":2,"room":5})", "badMessage"},
        {R"({"type":"join","room":"K7M2QX","name":"Aiko","seat":5})", "badMessage"},
        {R"({"type":"join","room":"K7M2QX","name":"Aiko","seat":1.5})", "badMessage"},
        {R"({"type":"join","room":"K7M2QX","name":7,"seat":0})", "badMessage"},
        {R"({"type":"join","room":"K7M2QX","name":"","seat":0})", "nameInvalid"},
        {R"({"type":"join","room":"K7M2QX","name":"abcdefghijklmnopqrstu","seat":0})", "nameInvalid"},
        {"{\"type\":\"join\",\"room\":\"K7M2QX\",\"name\":\"A\\u0007\",\"seat\":0}", "nameInvalid"},
        {"{\"type\":\"join\",\"room\":\"K7M2QX\",\"name\":\"A\\u202eB\",\"seat\":0}", "nameInvalid"},
        // Names that only look like another's, or show nothing.
        {"{\"type\":\"join\",\"room\":\"K7M2QX\",\"name\":\"Ai\\u200bko\",\"seat\":0}", "nameInvalid"},
        {"{\"type\":\"join\",\"room\":\"K7M2QX\",\"name\":\"\\u2066Aiko\\u2069\",\"seat\":0}", "nameInvalid"},
        {"{\"type\":\"join\",\"room\":\"K7M2QX\",\"name\":\"\\ufeffAiko\",\"seat\":0}", "nameInvalid"},
        {"{\"type\":\"join\",\"room\":\"K7M2QX\",\"name\":\"\\u3164\",\"seat\":0}", "nameInvalid"},
        {"{\"type\":\"join\",\"room\":\"K7M2QX\",\"name\":\"   \",\"seat\":0}", "nameInvalid"},
        {R"({"type":"chips","spot":"S1_17","count":3})", "badMessage"},
        {R"({"type":"chips","id":-1,"spot":"S1_17","count":3})", "badMessage"},
        {R"({"type":"chips","id":2147483648,"spot":"S1_17","count":3})", "badMessage"},
        {R"({"type":"chips","id":"1","spot":"S1_17","count":3})", "badMessage"},
        {R"({"type":"chips","id":1,"spot":"S1_17","count":11})", "badMessage"},
        {R"({"type":"chips","id":1,"spot":"S1_17","count":-1})", "badMessage"},
        {R"({"type":"chips","id":1,"spot":"S1_17","count":0})", "badMessage"},
        {R"({"type":"off","id":1})", "badMessage"},
        {R"({"type":"off","id":1,"spot":"S9_99"})", "unknownSpot"},
        {R"({"type":"chips","id":1,"spot":"S1_17","count":"3"})", "badMessage"},
        {R"({"type":"chips","id":1,"spot":17,"count":3})", "badMessage"},
        {R"({"type":"chips","id":1,"spot":"S1_99","count":3})", "unknownSpot"},
        {R"({"type":"chips","id":1,"spot":"s1_17","count":3})", "unknownSpot"},
        {R"({"type":"call","id":1,"pocket":"37","neighbours":2})", "badMessage"},
        {R"({"type":"call","id":1,"pocket":"17","neighbours":10})", "badMessage"},
        {R"({"type":"call","id":1,"sector":"all"})", "badMessage"},
        {R"({"type":"call","id":1,"sector":"tiers","pocket":"17","neighbours":1})", "badMessage"},
        {R"({"type":"undo"})", "badMessage"},
        {QByteArray(R"({"type":"hello","v":2,"room":")") + QByteArray(4100, 'A') + "\"}", "badMessage"},
    };
    for (const Case& c : cases) {
        const seats::Decoded d = seats::decode(c.frame);
        // ASSERT stops here because reading a Bad out of an accepted message would throw. The
        // frame is cut to 120 bytes so that the row with 4100 letters does not flood the output.
        ASSERT_TRUE(std::holds_alternative<seats::Bad>(d)) << c.frame.left(120).toStdString();
        EXPECT_EQ(std::get<seats::Bad>(d).reason.toStdString(), c.reason) << c.frame.left(120).toStdString();
    }
}

TEST(Decoder, NamesCountCharactersNotBytes)
{
    // An empty text means the name is fine. These are 20 characters but 60 bytes in UTF-8, so a
    // limit counted in bytes would refuse them; the next line adds a 21st character and must fail.
    EXPECT_TRUE(seats::nameProblem(QStringLiteral("あいうえおかきくけこさしすせそたちつてと")).isEmpty());
    EXPECT_FALSE(seats::nameProblem(QStringLiteral("あいうえおかきくけこさしすせそたちつてとな")).isEmpty());
    EXPECT_TRUE(seats::nameProblem(QStringLiteral("<b>Ben</b>")).isEmpty());  // data, shown as typed
}

// One name typed two ways (a letter and its accent composed, or apart) is
// one name; a look-alike from another script is another name, shown to
// the host with its seat's colour and the phone's address.
TEST(Decoder, NamesAreComposedAsOneText)
{
    // The doubled backslash sends the escape itself in the frame, so it is the decoder that turns
    // it into a character, here a single accented letter.
    const auto composed = std::get<seats::Message>(
        seats::decode("{\"type\":\"join\",\"room\":\"K\",\"name\":\"Jos\\u00e9\",\"seat\":0}"));
    // Here the accent is a separate combining character after a plain e, five characters in all.
    const auto apart = std::get<seats::Message>(
        seats::decode("{\"type\":\"join\",\"room\":\"K\",\"name\":\"Jose\\u0301\",\"seat\":0}"));
    EXPECT_EQ(composed.name, apart.name);
    // Equality alone would also hold if both names were split apart. A size of 4 shows that the
    // composed form is the one kept.
    EXPECT_EQ(apart.name.size(), 4);
    // The first letter is a Cyrillic capital that looks like a Latin A. Composing joins letters
    // with their accents and does not map one script to another, so the name is accepted and stays
    // different.
    const auto cyrillic = std::get<seats::Message>(
        seats::decode("{\"type\":\"join\",\"room\":\"K\",\"name\":\"\\u0410iko\",\"seat\":0}"));
    EXPECT_NE(cyrillic.name, QStringLiteral("Aiko"));
}

} // namespace
