// A flood on the table's port from many addresses of this machine at once:
// heads and bodies of megabytes, frames sent as fast as the kernel takes
// them by peers that never read an answer, messages far over the limit,
// and idle connections. The table's resident memory stays within a bound
// all along, and it still serves the page and its phones afterwards.
//
// The flooders are bare POSIX sockets: unlike a QTcpSocket they go on
// sending after the table has answered and shut its side, as a hostile
// peer would, until the table cuts them off.
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Raw.h"

namespace {

using seatstest::Phone;
using seatstest::Raw;
using seatstest::waitFor;

qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

class Flooder {
public:
    // From 127.0.0.`host`: `prefix`, then `pattern` over and over up to
    // `total` bytes, never reading a byte of the answer while it sends.
    // Done once all is sent, or the table cut it off; with `untilClosed`,
    // only once the table has closed the connection too (until then what
    // was sent may still wait in the kernel, unread).
    Flooder(quint16 port, int host, QByteArray prefix, QByteArray pattern, qint64 total, bool untilClosed = true)
        : prefix_(std::move(prefix))
        , pattern_(std::move(pattern))
        , left_(total)
        , untilClosed_(untilClosed)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(0x7F000000u | static_cast<quint32>(host));
        sockaddr_in to = from;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port);
        // Not blocking, even to connect: the table accepts only while the
        // test's event loop runs.
        if (fd_ < 0 || ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK) != 0
            || ::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0
            || (::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS))
            done_ = true;
    }
    ~Flooder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Flooder(const Flooder&) = delete;
    Flooder& operator=(const Flooder&) = delete;

    // Sends what the kernel takes now.
    void pump()
    {
        while (!done_) {
            const bool head = !prefix_.isEmpty();
            if (!head && left_ <= 0) {
                done_ = !untilClosed_ || closedByTable();
                return;
            }
            const QByteArray& from = head ? prefix_ : pattern_;
            const qint64 n = head ? from.size() : std::min<qint64>(left_, from.size());
            const ssize_t sent = ::send(fd_, from.constData(), static_cast<std::size_t>(n), MSG_NOSIGNAL);
            if (sent < 0) {
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    done_ = true;  // cut off by the table
                return;
            }
            sent_ += sent;
            if (head)
                prefix_.remove(0, sent);
            else
                left_ -= sent;
        }
    }
    bool done() const { return done_; }
    // Reads (and drops) the answer: whether the table has closed.
    bool closedByTable()
    {
        char scratch[4096];
        for (;;) {
            const ssize_t n = ::recv(fd_, scratch, sizeof scratch, MSG_DONTWAIT);
            if (n > 0)
                continue;
            return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        }
    }
    qint64 sent() const { return sent_; }

private:
    int fd_ = -1;
    QByteArray prefix_;
    QByteArray pattern_;
    qint64 left_ = 0;
    qint64 sent_ = 0;
    bool untilClosed_ = true;
    bool done_ = false;
};

QByteArray upgradeHead(quint16 port)
{
    return "GET /seats HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
           "Origin: http://127.0.0.1:"
        + QByteArray::number(port) + "\r\n\r\n";
}

using SeatsFlood = seatstest::SeatsFixture;

TEST_F(SeatsFlood, ManyConnectionsSendingMegabytesLeaveTheTableFlat)
{
    constexpr qint64 kEach = 4 << 20;
    constexpr qint64 kBound = 20 << 20;
    // What the table allocates once (the page, a phone's first welcome) is
    // not the flood's.
    {
        Raw page(port);
        page.send("GET /app.js HTTP/1.1\r\nHost: h\r\n\r\n");
        ASSERT_TRUE(page.waitClosed());
        Phone phone(port);
        ASSERT_FALSE(phone.hello(server->room()).isEmpty());
    }
    waitFor([] { return false; }, 200);
    const qint64 before = residentBytes();
    ASSERT_GT(before, 0);

    QByteArray pings;
    while (pings.size() < 64 * 1024)
        pings += Raw::frame(0x9, QByteArray(125, 'p'));
    QByteArray fragments = Raw::frame(0x1, QByteArray(16 * 1024, 'f'), false);
    for (int i = 0; i < 7; ++i)
        fragments += Raw::frame(0x0, QByteArray(16 * 1024, 'f'), false);
    // A text frame's head announcing 4 MiB, masked.
    QByteArray bigHead("\x81\xFF\x00\x00\x00\x00\x00\x40\x00\x00\x37\xfa\x21\x3d", 14);
    const QByteArray fill(64 * 1024, 'a');

    std::vector<std::unique_ptr<Flooder>> floods;
    std::vector<std::unique_ptr<Flooder>> idle;
    // Twelve addresses, ten connections from each: more than the caps let in.
    for (int host = 2; host < 14; ++host) {
        for (int k = 0; k < 10; ++k) {
            switch ((host + k) % 6) {
            case 0:  // a head that never ends
                floods.push_back(std::make_unique<Flooder>(port, host, "GET / HTTP/1.1\r\nHost: h\r\nX-Pad: ", fill, kEach));
                break;
            case 1:  // a body
                floods.push_back(std::make_unique<Flooder>(
                    port, host, "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: " + QByteArray::number(kEach) + "\r\n\r\n", fill, kEach));
                break;
            case 2:  // pings, their pongs never read
                floods.push_back(std::make_unique<Flooder>(port, host, upgradeHead(port), pings, kEach, false));
                break;
            case 3:  // one message of megabytes
                floods.push_back(std::make_unique<Flooder>(port, host, upgradeHead(port) + bigHead, fill, kEach));
                break;
            case 4:  // fragments that never end
                floods.push_back(std::make_unique<Flooder>(port, host, upgradeHead(port), fragments, kEach));
                break;
            case 5:  // idle: half a head, or a WebSocket that says nothing
                idle.push_back(std::make_unique<Flooder>(port, host, k % 2 ? QByteArray("GET / HT") : upgradeHead(port), QByteArray(), 0));
                break;
            }
        }
    }
    qint64 peak = before;
    const bool finished = waitFor([&] {
        bool all = true;
        for (auto& f : floods) {
            f->pump();
            all = all && f->done();
        }
        for (auto& f : idle)
            f->pump();
        peak = std::max(peak, residentBytes());
        return all;
    }, 120'000);
    EXPECT_TRUE(finished);
    qint64 sent = 0;
    for (const auto& f : floods)
        sent += f->sent();
    RecordProperty("sentMiB", static_cast<int>(sent >> 20));
    RecordProperty("peakGrowthKiB", static_cast<int>((peak - before) >> 10));
    std::printf("flood: %lld MiB sent by %zu connections; resident memory %lld MiB before, at most +%lld KiB\n",
                static_cast<long long>(sent >> 20), floods.size(), static_cast<long long>(before >> 20),
                static_cast<long long>((peak - before) >> 10));
    EXPECT_GT(sent, 64 * kEach / 4);  // the table took megabytes before it cut them off
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory out of use for a while, so the
    // process grows with what passed through, kept or not: only the
    // flood's memory errors are looked for here.
    (void)kBound;
#else
    EXPECT_LT(peak - before, kBound);
#endif

    // The table still serves, from an address the flood did not use.
    idle.clear();
    Raw page(port, QHostAddress(QHostAddress::LocalHost), QHostAddress(QStringLiteral("127.0.0.100")));
    page.send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
    ASSERT_TRUE(page.waitClosed());
    EXPECT_EQ(page.status(), 200);
    EXPECT_TRUE(waitFor([this] { return server->watchers() == 0; }, 10'000));
    Phone phone(port);
    EXPECT_EQ(phone.hello(server->room()).value("role").toString(), QStringLiteral("watcher"));
}

} // namespace
