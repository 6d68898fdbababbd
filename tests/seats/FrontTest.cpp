// The table's front door from the outside, over raw TCP on loopback: every
// request is answered and closed or closed, the page is served with its
// headers, WebSockets open only on /seats from the table's own page, and
// every frame RFC 6455 forbids closes the socket with its code.
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "Raw.h"
#include "seats/Front.h"
#include "seats/Page.h"
#include "seats/Socket.h"

namespace {

using seatstest::Raw;
using seatstest::waitFor;
using Kind = seats::frames::Event::Kind;

QHostAddress loopback(int n)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(n));
}

// A front on loopback whose WebSockets echo every text message back.
class SeatsFront : public ::testing::Test {
protected:
    // The limits are cut to fractions of a second before start() hands them to the front, so that
    // the deadline tests end quickly. The signals are connected here and not in start(), because
    // tests call start() again and a second connection would record and echo everything twice.
    void SetUp() override
    {
        limits.headMs = 400;
        limits.lingerMs = 300;
        limits.closeMs = 300;
        start();
        // The receiver of opened() owns the socket: this handler keeps only a QPointer and lets
        // closed() delete the object later, after the signal has returned. Tests must therefore
        // expect an entry to turn null once its socket has closed.
        QObject::connect(&front, &seats::Front::opened, &front, [this](seats::Socket* s) {
            sockets.push_back(s);
            QObject::connect(s, &seats::Socket::textReceived, s, [s](const QByteArray& t) { s->sendText(t); });
            QObject::connect(s, &seats::Socket::binaryReceived, s, [this] { ++binaries; });
            QObject::connect(s, &seats::Socket::closed, s, [this, s] {
                ++closed;
                s->deleteLater();
            });
        });
    }
    // Listens again with the limits as they are now.
    void start()
    {
        // The old listener goes first, then the limits are set, then a new port is taken. Port 0
        // lets the system choose a free one, so the number may differ after each call, and a test
        // must build its Raw clients after start(), not before.
        front.close();
        front.setLimits(limits);
        port = front.listen(0);
        ASSERT_NE(port, 0);
    }
    // Uses EXPECT because an ASSERT cannot leave a function that returns a value; a failed
    // handshake is recorded and the client is returned all the same. The client may see its
    // handshake done before the fixture has heard opened(), so tests that need the front's side
    // wait for sockets to grow.
    std::unique_ptr<Raw> upgraded()
    {
        auto raw = std::make_unique<Raw>(port);
        EXPECT_TRUE(raw->upgrade(port));
        return raw;
    }
    // Until the connections the front still holds are gone.
    bool settled() { return waitFor([this] { return front.connections() == 0; }); }

    // A change here reaches the front only through start().
    seats::FrontLimits limits;
    seats::Front front;
    quint16 port = 0;
    // In the order opened() told of them. Entries are never removed, so the size counts the
    // sockets opened so far, not those still open, and an index stays valid after its socket has
    // gone.
    std::vector<QPointer<seats::Socket>> sockets;
    int binaries = 0;
    // Counts closed() signals and not sockets, so a socket that told of its end twice would show
    // up as one too many.
    int closed = 0;
};

// Whatever is passed in more must be whole field lines, each ending in CRLF, since the last CRLF
// added here is the blank line that ends the head. It comes after the Host field, which is how a
// second Host is made below.
QByteArray get(const QByteArray& path, const QByteArray& more = {})
{
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + more + "\r\n";
}

// Each row of the table is one connection with one request, and every answer, good or bad, must
// carry Connection: close and a body as long as its Content-Length says.
TEST_F(SeatsFront, EveryRequestIsAnsweredAndClosed)
{
    const QByteArray upgradeFields = "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    // A head of exactly the limit is taken; one byte more is not.
    const QByteArray shortest = get("/", "X: \r\n");
    // The shortest head already holds the X field with an empty value, so the fill is just what is
    // missing to the limit. With a limit of 8192 bytes the shortest is 16 + 17 + 5 + 2 = 40, and
    // 8152 letters make the head exactly full; the next case adds one more letter.
    const QByteArray fill(limits.maxHead - shortest.size(), 'a');
    struct Case {
        const char* what;
        QByteArray request;
        qint64 streamed;  // bytes more sent after the request, while the answer comes
        int status;
        QByteArray header;  // "Name: value" the answer must carry, if any
    };
    // A header with a colon must match in value, one without need only be present. The NUL case
    // gives its length, 8, because a plain literal would end at the NUL. The body case announces
    // 8388608 bytes, which is the 8 << 20 then streamed, so its length is honest and only its
    // being a body is refused.
    const Case cases[] = {
        {"the page", get("/"), 0, 200, "Connection: close"},
        {"a query is left off", get("/index.html?room=K7M2QX"), 0, 200, "Content-Type: text/html; charset=utf-8"},
        {"a head of exactly 8 KiB", get("/", "X: " + fill + "\r\n"), 0, 200, {}},
        {"a head one byte over", get("/", "X: " + fill + "a\r\n"), 0, 431, {}},
        {"a head that never ends", "GET / HTTP/1.1\r\nHost: h\r\nX: ", 8 << 20, 431, "Connection: close"},
        {"a request line that never ends", "GET /", 8 << 20, 431, {}},
        {"a body", "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 8388608\r\n\r\n", 8 << 20, 413, {}},
        {"a body on a GET", get("/", "Content-Length: 5\r\n") + "hello", 0, 413, {}},
        {"a chunked body", get("/", "Transfer-Encoding: chunked\r\n") + "5\r\nhello\r\n0\r\n\r\n", 0, 413, {}},
        {"an empty body", get("/", "Content-Length: 0\r\n"), 0, 200, {}},
        {"a length that is no number", get("/", "Content-Length: 5x\r\n"), 0, 400, {}},
        {"TLS", QByteArray::fromHex("16030100a5010000a10303"), 0, 400, {}},
        {"garbage", "HELLO\r\n\r\n", 0, 400, {}},
        {"HTTP/1.0", "GET / HTTP/1.0\r\nHost: h\r\n\r\n", 0, 400, {}},
        {"no Host", "GET / HTTP/1.1\r\n\r\n", 0, 400, {}},
        {"two Hosts", get("/", "Host: other\r\n"), 0, 400, {}},
        {"bare line feeds", "GET / HTTP/1.1\nHost: h\n\n", 0, 400, {}},
        {"a folded field", get("/", "X: a\r\n b\r\n"), 0, 400, {}},
        {"white space before a colon", get("/", "X : a\r\n"), 0, 400, {}},
        {"a NUL byte", get("/", QByteArray("X: a\0b\r\n", 8)), 0, 400, {}},
        {"an absolute target", get("http://127.0.0.1/"), 0, 400, {}},
        {"an unknown path", get("/nothing"), 0, 404, {}},
        {"a path outside the page", get("/../etc/passwd"), 0, 404, {}},
        {"another method", "POST / HTTP/1.1\r\nHost: h\r\n\r\n", 0, 405, "Allow: GET, HEAD"},
        {"an Upgrade on the page", get("/", upgradeFields), 0, 200, "Content-Security-Policy"},
        {"an Upgrade on another path", get("/other", upgradeFields), 0, 404, {}},
        {"/seats with no Upgrade", get("/seats"), 0, 426, "Upgrade: websocket"},
        {"/seats with version 8", get("/seats", QByteArray(upgradeFields).replace("13", "8")), 0, 426, "Sec-WebSocket-Version: 13"},
        {"/seats with a short key", get("/seats", QByteArray(upgradeFields).replace("dGhlIHNhbXBsZSBub25jZQ==", "c2hvcnQ=")), 0, 400, {}},
        {"/seats with no Connection: upgrade", get("/seats", QByteArray(upgradeFields).replace("Connection: Upgrade", "Connection: keep-alive")), 0, 426, {}},
        {"/seats with POST", QByteArray(get("/seats", upgradeFields)).replace("GET", "POST"), 0, 405, "Allow: GET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Raw raw(port);
        ASSERT_TRUE(raw.connected());
        raw.send(c.request);
        // Streams in pieces of 64 KiB, up to 128 of them for 8 MiB. The front may cut the sender
        // off on the way, so what counts is the answer received, not that all of it was sent.
        if (c.streamed > 0)
            raw.stream(QByteArray(64 * 1024, 'a'), c.streamed);
        EXPECT_TRUE(raw.waitClosed());
        EXPECT_EQ(raw.status(), c.status) << raw.received().left(200).toStdString();
        EXPECT_EQ(raw.header("Connection"), "close");
        if (!c.header.isEmpty()) {
            // Splits at the first colon only, so a value may hold colons of its own.
            const qsizetype colon = c.header.indexOf(':');
            if (colon < 0)
                EXPECT_FALSE(raw.header(c.header).isEmpty());
            else
                EXPECT_EQ(raw.header(c.header.left(colon)), c.header.mid(colon + 1).trimmed());
        }
        // Nothing of the streamed megabytes is kept: the front read and
        // dropped them, or cut the sender off.
        EXPECT_EQ(raw.body().size(), raw.header("Content-Length").toInt());
    }
    // The client seeing the close does not mean the front has let go of its side yet, hence the
    // wait.
    EXPECT_TRUE(settled());
    // The refused upgrades must not have reached opened(), nor the Upgrade on the page, which is
    // answered as a plain GET.
    EXPECT_TRUE(sockets.empty());
}

TEST_F(SeatsFront, ThePageAndTheCatalogueAreServedWithTheirHeaders)
{
    for (const char* path : {"/", "/index.html", "/app.js", "/style.css", "/catalogue.json"}) {
        for (const QByteArray method : {QByteArray("GET"), QByteArray("HEAD")}) {
            SCOPED_TRACE(std::string(method.constData()) + " " + path);
            // The expected bytes and type come from pageFile() itself, so the test compares what
            // goes over the wire with the page's own files. The check for an empty body keeps a
            // lost file from passing as a correct answer of length 0.
            const std::optional<seats::PageFile> file = seats::pageFile(QString::fromLatin1(path));
            ASSERT_TRUE(file);
            ASSERT_FALSE(file->body.isEmpty());
            Raw raw(port);
            raw.send(method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            ASSERT_TRUE(raw.waitClosed());
            EXPECT_EQ(raw.status(), 200);
            EXPECT_EQ(raw.header("Content-Type"), file->contentType);
            // The same for both methods: HEAD announces the length of the body GET would bring,
            // while the last check wants no body after it.
            EXPECT_EQ(raw.header("Content-Length").toLongLong(), file->body.size());
            EXPECT_EQ(raw.header("Content-Security-Policy"), seats::kContentSecurityPolicy);
            EXPECT_EQ(raw.header("X-Content-Type-Options"), "nosniff");
            EXPECT_EQ(raw.header("Cache-Control"), "no-store");
            EXPECT_EQ(raw.header("Connection"), "close");
            EXPECT_EQ(raw.body(), method == "GET" ? file->body : QByteArray());
        }
    }
}

TEST_F(SeatsFront, EveryAddressOfTheMachineIsListenedOn)
{
    Raw v4(port, QHostAddress(QHostAddress::LocalHost));
    v4.send(get("/"));
    ASSERT_TRUE(v4.waitClosed());
    EXPECT_EQ(v4.status(), 200);
    Raw v6(port, QHostAddress(QHostAddress::LocalHostIPv6));
    // Skips only once the IPv4 half has been checked, so a machine without IPv6 still tests that
    // much.
    if (!v6.connected())
        GTEST_SKIP() << "no IPv6 loopback here";
    v6.send(get("/"));
    ASSERT_TRUE(v6.waitClosed());
    EXPECT_EQ(v6.status(), 200);
}

TEST_F(SeatsFront, AHeadNotWholeByItsDeadlineIsClosed)
{
    // Half a head, then nothing.
    Raw half(port);
    half.send("GET / HTTP/1.1\r\nHost: h\r\n");
    // A byte at a time, each in time for a per-byte deadline but never
    // the whole head in time for the one the front keeps.
    Raw dribble(port);
    // This head is 240 bytes long, and at 10 ms or more a byte it takes at least 2.4 seconds,
    // against a deadline of 400 ms. The front should cut it after some 40 bytes, far from the end,
    // so a slow machine does not change the result.
    const QByteArray slow = get("/", "X: " + QByteArray(200, 'a') + "\r\n");
    qsizetype sent = 0;
    while (!dribble.closed() && sent < slow.size()) {
        dribble.send(slow.mid(sent++, 1));
        // qWait runs the event loop, without which the front could neither read the byte nor
        // notice its deadline.
        QTest::qWait(10);
    }
    EXPECT_TRUE(dribble.closed());
    EXPECT_LT(sent, slow.size());
    EXPECT_TRUE(half.waitClosed());
    // A late head is closed with no answer at all, not even a status line.
    EXPECT_EQ(half.received(), QByteArray());
    EXPECT_EQ(dribble.received(), QByteArray());
    EXPECT_TRUE(settled());
}

TEST_F(SeatsFront, ConnectionsAreCappedPerAddressAndInAll)
{
    limits.perAddress = 3;
    limits.overall = 5;
    // The fixture's 400 ms would cut the idle connections and free their places while the test
    // still counts on them.
    limits.headMs = 60'000;
    start();
    // Idle connections hold their places.
    std::vector<std::unique_ptr<Raw>> idle;
    for (int i = 0; i < 3; ++i)
        idle.push_back(std::make_unique<Raw>(port, QHostAddress(QHostAddress::LocalHost), loopback(1)));
    // Connecting succeeds in the kernel before the front accepts, so the test waits for the
    // front's own count before it tries the cap.
    ASSERT_TRUE(waitFor([this] { return front.connections() == 3; }));
    // The fourth from the same address is cut at once; another address is
    // still served.
    Raw fourth(port, QHostAddress(QHostAddress::LocalHost), loopback(1));
    EXPECT_TRUE(fourth.waitClosed());
    EXPECT_EQ(fourth.received(), QByteArray());
    Raw other(port, QHostAddress(QHostAddress::LocalHost), loopback(2));
    other.send(get("/"));
    EXPECT_TRUE(other.waitClosed());
    EXPECT_EQ(other.status(), 200);
    // Five in all, from any addresses.
    idle.push_back(std::make_unique<Raw>(port, QHostAddress(QHostAddress::LocalHost), loopback(2)));
    idle.push_back(std::make_unique<Raw>(port, QHostAddress(QHostAddress::LocalHost), loopback(3)));
    ASSERT_TRUE(waitFor([this] { return front.connections() == 5; }));
    Raw sixth(port, QHostAddress(QHostAddress::LocalHost), loopback(4));
    EXPECT_TRUE(sixth.waitClosed());
    // Places come back as connections end.
    idle.front()->abort();
    ASSERT_TRUE(waitFor([this] { return front.connections() == 4; }));
    Raw again(port, QHostAddress(QHostAddress::LocalHost), loopback(1));
    again.send(get("/"));
    EXPECT_TRUE(again.waitClosed());
    EXPECT_EQ(again.status(), 200);
}

TEST_F(SeatsFront, OnlyTheTablesOwnPageOpensAWebSocket)
{
    const QByteArray p = QByteArray::number(port);
    struct Case {
        QByteArray origin;
        bool opens;
    };
    // The origin must be http, one of the three loopback names and the port listened on, with
    // nothing before or after: another port, a missing port, a user, a query or even a closing
    // slash is refused.
    const Case cases[] = {
        {"http://127.0.0.1:" + p, true},
        {"http://localhost:" + p, true},
        {"http://[::1]:" + p, true},
        {"http://127.0.0.1:" + QByteArray::number(port + 1), false},
        {"http://127.0.0.1", false},
        {"https://127.0.0.1:" + p, false},
        {"http://evil.example:" + p, false},
        {"http://127.0.0.1:" + p + "/", false},
        {"http://user@127.0.0.1:" + p, false},
        {"http://127.0.0.1:" + p + "?x", false},
        {"null", false},
        {"", false},  // none at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin.toStdString());
        // The list keeps the sockets of earlier cases, so each case compares with the size it
        // found.
        const std::size_t before = sockets.size();
        Raw raw(port);
        // Either way the handshake completes: the page is told by the close.
        ASSERT_TRUE(raw.upgrade(port, c.origin.isEmpty() ? QByteArray("") : c.origin));
        if (c.opens) {
            ASSERT_TRUE(waitFor([&] { return sockets.size() == before + 1; }));
            // The echo shows that the socket works both ways, not merely that opened() was told.
            raw.send(Raw::frame(0x1, "hi"));
            ASSERT_TRUE(waitFor([&] { return raw.events().size() == 1; }));
            EXPECT_EQ(raw.events()[0].payload, "hi");
            EXPECT_FALSE(raw.closed());
        } else {
            ASSERT_TRUE(raw.waitClosed());
            // 1008 is the code for a policy violation; the word in the close frame tells the page
            // which one.
            EXPECT_EQ(raw.closeCode(), std::optional<quint16>(1008));
            EXPECT_EQ(raw.events().at(0).payload, "origin");
            // A refused page's socket never reaches the receiver, so no code behind opened() has
            // to check the origin again.
            EXPECT_EQ(sockets.size(), before);
        }
    }
}

TEST_F(SeatsFront, FramesRfc6455ForbidsCloseTheSocketWithTheirCode)
{
    // Exactly the largest message allowed, so one more letter is the first size refused.
    const QByteArray big(64 * 1024, 'a');
    const QByteArray ping = Raw::frame(0x9, "p");
    // A frame head announcing 2^40 bytes: refused on the head alone.
    const QByteArray huge("\x81\xFF\x00\x00\x01\x00\x00\x00\x00\x00\x37\xfa\x21\x3d", 14);
    struct Case {
        const char* what;
        QByteArray bytes;
        quint16 close;     // the code the table closes with, 0 when it stays open
        QByteArray echoed; // for one that stays open: the text that comes back
    };
    // The arguments of Raw::frame after the payload are the final flag, the mask and the reserved
    // bits. In the case of the long length, 5f 93 under the mask 37 fa is "hi", so the 16-bit form
    // for a length of 2 is its only error. Two fragments of 40,000 bytes are each under 65,536 but
    // make 80,000 together, so the limit must hold for the whole message.
    const Case cases[] = {
        {"a text message", Raw::frame(0x1, "héllo"), 0, "héllo"},
        {"an unmasked frame", Raw::frame(0x1, "hi", true, false), 1002, {}},
        {"a reserved bit", Raw::frame(0x1, "hi", true, true, 4), 1002, {}},
        {"an unknown data opcode", Raw::frame(0x3, "hi"), 1002, {}},
        {"an unknown control opcode", Raw::frame(0xB, "hi"), 1002, {}},
        {"a fragmented ping", Raw::frame(0x9, "hi", false), 1002, {}},
        {"a ping of 126 bytes", Raw::frame(0x9, QByteArray(126, 'p')), 1002, {}},
        {"a continuation first", Raw::frame(0x0, "hi"), 1002, {}},
        {"a new message inside one", Raw::frame(0x1, "a", false) + Raw::frame(0x1, "b"), 1002, {}},
        {"a length in more bytes than it needs", QByteArray("\x81\xFE\x00\x02\x37\xfa\x21\x3d", 8) + "\x5f\x93", 1002, {}},
        {"a close of one byte", Raw::frame(0x8, "\x03"), 1002, {}},
        {"a close with code 1005", Raw::frame(0x8, "\x03\xED"), 1002, {}},
        {"text that is not UTF-8", Raw::frame(0x1, "\xC3\x28"), 1007, {}},
        {"an overlong form", Raw::frame(0x1, "\xC0\xAF"), 1007, {}},
        {"a surrogate", Raw::frame(0x1, "\xED\xA0\x80"), 1007, {}},
        {"a character across fragments", Raw::frame(0x1, "h\xC3", false) + Raw::frame(0x0, "\xA9!"), 0, "h\xC3\xA9!"},
        {"a ping between fragments", Raw::frame(0x1, "ab", false) + ping + Raw::frame(0x0, "cd"), 0, "abcd"},
        {"a message of exactly 64 KiB", Raw::frame(0x1, big), 0, big},
        {"a message one byte over", Raw::frame(0x1, big + "a"), 1009, {}},
        {"fragments over 64 KiB", Raw::frame(0x1, big.left(40'000), false) + Raw::frame(0x0, big.left(40'000)), 1009, {}},
        {"a head announcing a terabyte", huge, 1009, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new socket for each case, as most of them end it.
        auto raw = upgraded();
        raw->send(c.bytes);
        if (c.close != 0) {
            ASSERT_TRUE(raw->waitClosed());
            EXPECT_EQ(raw->closeCode(), std::optional<quint16>(c.close));
        } else {
            // Stops at a close as well as at a text, so a case wrongly refused fails at once
            // instead of waiting out the time.
            ASSERT_TRUE(waitFor([&] {
                for (const auto& e : raw->events())
                    if (e.kind == Kind::Text)
                        return true;
                return raw->closed();
            }));
            EXPECT_FALSE(raw->closed());
            // Only texts are compared, since the ping between fragments also brings a pong. The
            // list must hold exactly one: fragments echoed one by one would fail.
            std::vector<QByteArray> texts;
            for (const auto& e : raw->events())
                if (e.kind == Kind::Text)
                    texts.push_back(e.payload);
            EXPECT_EQ(texts, std::vector<QByteArray>{c.echoed});
        }
    }
    // Every one of them ends, its TCP connection included.
    EXPECT_TRUE(waitFor([this] { return front.sockets() == 0; }));
}

// A client may send frames right behind its head without waiting for the 101, so bytes read past
// the blank line must reach the socket. The request is written out by hand to put all of it in one
// send.
TEST_F(SeatsFront, FramesSentWithTheHandshakeAreRead)
{
    Raw raw(port);
    raw.send("GET /seats HTTP/1.1\r\nHost: h\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\nOrigin: http://127.0.0.1:"
             + QByteArray::number(port) + "\r\n\r\n" + Raw::frame(0x1, "first") + Raw::frame(0x1, "second"));
    // The front's frames are not masked, so the echoed words can be found in the raw bytes
    // received.
    ASSERT_TRUE(waitFor([&] { return raw.received().count("first") + raw.received().count("second") == 2; }));
    EXPECT_EQ(raw.status(), 101);
    EXPECT_FALSE(raw.closed());
}

TEST_F(SeatsFront, PingsArePongedBinaryIsToldAndACloseIsAnswered)
{
    auto raw = upgraded();
    ASSERT_TRUE(waitFor([this] { return sockets.size() == 1; }));
    raw->send(Raw::frame(0x9, "are you there"));
    raw->send(Raw::frame(0x2, "\x01\x02"));
    // 03 E8 is 1000, the normal close, and the answer must carry the same code.
    raw->send(Raw::frame(0x8, QByteArray("\x03\xE8", 2) + "bye"));
    ASSERT_TRUE(raw->waitClosed());
    const auto events = raw->events();
    // The pong and the close only: the fixture counts a binary message but does not echo it.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::Pong);
    EXPECT_EQ(events[0].payload, "are you there");
    EXPECT_EQ(events[1].kind, Kind::Close);
    EXPECT_EQ(events[1].code, 1000);
    EXPECT_EQ(binaries, 1);
    ASSERT_TRUE(waitFor([this] { return closed == 1; }));
    // One more turn of the event loop, so that a second closed() still waiting there would be
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(closed, 1);  // once
}

TEST_F(SeatsFront, TheTableSendsTextAndClosesWithItsOwnCode)
{
    auto raw = upgraded();
    ASSERT_TRUE(waitFor([this] { return sockets.size() == 1; }));
    QPointer<seats::Socket> s = sockets[0];
    EXPECT_EQ(s->peerAddress(), QHostAddress(QHostAddress::LocalHost));  // not ::ffff:127.0.0.1
    s->sendText(R"({"type":"table"})");
    s->close(4000, "bye");
    s->sendText("after the close: never sent");
    // The socket counts as closed from the call to close(), before the phone has answered; the
    // text sent after it is dropped, as the two events below show.
    EXPECT_FALSE(s->isOpen());
    ASSERT_TRUE(raw->waitClosed());
    const auto events = raw->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::Text);
    EXPECT_EQ(events[0].payload, R"({"type":"table"})");
    EXPECT_EQ(events[1].kind, Kind::Close);
    EXPECT_EQ(events[1].code, 4000);
    EXPECT_EQ(events[1].payload, "bye");
    EXPECT_TRUE(waitFor([this] { return closed == 1; }));

    // A phone that just goes away is told of as well.
    auto gone = upgraded();
    // Two, although the first has closed, because its entry stays in the list.
    ASSERT_TRUE(waitFor([this] { return sockets.size() == 2; }));
    // Ends the TCP connection with no close frame, and closed() must be told all the same.
    gone->abort();
    EXPECT_TRUE(waitFor([this] { return closed == 2; }));
}

TEST_F(SeatsFront, ASilentPhoneIsPingedThenClosedAndOneThatAnswersStays)
{
    // A ping every 100 ms leaves room for about three or four before the 400 ms of silence are
    // over. The test asks for two, so that a late timer does not fail it.
    limits.pingMs = 100;
    limits.silenceMs = 400;
    start();
    auto silent = upgraded();
    auto answering = upgraded();
    answering->answerPings = true;
    ASSERT_TRUE(waitFor([this] { return sockets.size() == 2; }));
    ASSERT_TRUE(silent->waitClosed());
    EXPECT_EQ(silent->closeCode(), std::optional<quint16>(1008));
    int pings = 0;
    for (const auto& e : silent->events())
        pings += e.kind == Kind::Ping;
    EXPECT_GE(pings, 2);
    // Twice the silence allowed, answering every ping.
    waitFor([&] {
        answering->events();
        return answering->closed();
    }, 2 * limits.silenceMs);
    // The wait above is meant to run out: after 800 ms an answering phone must still be connected.
    EXPECT_FALSE(answering->closed());
    EXPECT_GE(answering->events().size(), 2u);
}

TEST_F(SeatsFront, APhoneThatTakesNothingIsDroppedAndOneThatReadsIsNot)
{
    auto stalled = upgraded();
    auto reading = upgraded();
    ASSERT_TRUE(waitFor([this] { return sockets.size() == 2; }));
    stalled->stopReading();
    reading->countOnly();
    // Relies on the order of opening: the stalled phone finished its handshake before the other
    // began.
    QPointer<seats::Socket> toStalled = sockets[0];
    QPointer<seats::Socket> toReading = sockets[1];
    const QByteArray message(1024, 'm');
    // Far more than the kernel's buffers on both sides hold, at a pace a
    // reading phone keeps up with.
    qint64 sent = 0;
    // Each round sends 32 messages of 1 KiB, and the event loop runs between rounds so the reading
    // phone can catch up. 48 MiB take 1536 rounds. Only what goes to the reading phone is counted;
    // if that one were dropped, the count would stop and the check after the loop would fail.
    waitFor([&] {
        for (int i = 0; i < 32 && toReading && toReading->isOpen(); ++i) {
            toReading->sendText(message);
            if (toStalled)
                toStalled->sendText(message);
            sent += message.size();
        }
        return sent >= (48 << 20);
    }, 60'000);
    EXPECT_GE(sent, 48 << 20);
    // A null pointer means dropped as well, because the fixture deletes a socket once it has
    // closed.
    EXPECT_TRUE(!toStalled || !toStalled->isOpen());
    EXPECT_TRUE(toReading && toReading->isOpen());
    // The reading phone has every message (a head of 4 bytes each).
    EXPECT_TRUE(waitFor([&] { return reading->counted() == sent / message.size() * (message.size() + 4); }));
    EXPECT_FALSE(reading->closed());
    // (The stalled phone, reading nothing, cannot see it.)
    EXPECT_TRUE(waitFor([this] { return closed == 1; }));
}

TEST_F(SeatsFront, ClosingStopsListeningAndCutsWhatIsNotYetAWebSocket)
{
    auto open = upgraded();
    ASSERT_TRUE(waitFor([this] { return sockets.size() == 1; }));
    // A foreign page's socket still closing, and an answer still going out.
    Raw foreign(port);
    ASSERT_TRUE(foreign.upgrade(port, "http://evil.example"));
    Raw idle(port);
    // Makes sure the front has accepted the idle connection, so that close() has one to cut and
    // not one still in the kernel's queue.
    ASSERT_TRUE(waitFor([this] { return front.connections() == 1; }));
    front.close();
    EXPECT_TRUE(idle.waitClosed());
    EXPECT_TRUE(foreign.waitClosed());
    // Closing the front must not cost the foreign page its close frame with the reason.
    EXPECT_EQ(foreign.closeCode(), std::optional<quint16>(1008));
    Raw refused(port);
    EXPECT_FALSE(refused.connected());
    // The WebSocket is its receiver's: it goes on.
    ASSERT_TRUE(sockets[0]);
    sockets[0]->sendText("still here");
    ASSERT_TRUE(waitFor([&] { return !open->events().empty(); }));
    EXPECT_EQ(open->events()[0].payload, "still here");
}

// Through the seats server: what the front hands it keeps its meaning.
using SeatsServerFront = seatstest::SeatsFixture;

// The front only tells of a binary message; the server behind it turns that into a refusal in
// JSON, sent as text, and keeps the socket open so that the phone can still greet.
TEST_F(SeatsServerFront, ABinaryMessageIsRefusedAndTheSocketStays)
{
    Raw raw(port);
    ASSERT_TRUE(raw.upgrade(port));
    raw.send(Raw::frame(0x2, "\x01\x02"));
    ASSERT_TRUE(waitFor([&] { return !raw.events().empty(); }));
    const seats::frames::Event refusal = raw.events()[0];
    EXPECT_EQ(refusal.kind, Kind::Text);
    const QJsonObject o = QJsonDocument::fromJson(refusal.payload).object();
    EXPECT_EQ(o.value("reason").toString(), QStringLiteral("badMessage"));
    EXPECT_EQ(o.value("detail").toString(), QStringLiteral("binary"));
    EXPECT_FALSE(raw.closed());
    // Not greeted yet, it holds no place.
    EXPECT_EQ(server->watchers(), 0);
}

} // namespace
