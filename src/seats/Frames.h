#pragma once
// WebSocket framing (RFC 6455) as plain functions of bytes: what the table
// reads from a phone and what it writes back. No socket and no clock, so
// the fuzzer and the tests drive it byte by byte; seats/Socket.h puts it on
// a connection.

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace seats {

// The close codes the table sends (RFC 6455, 7.4.1).
enum CloseCode : quint16 {
    CloseNormal = 1000,
    CloseGoingAway = 1001,
    CloseProtocolError = 1002,
    CloseNoCode = 1005,  // only ever read: a close frame that carried no code
    CloseBadData = 1007,
    ClosePolicy = 1008,
    CloseTooBig = 1009,
};

namespace frames {

enum class Opcode : quint8 { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

inline constexpr qsizetype kMaxControlPayload = 125;
inline constexpr qsizetype kMaxMessage = 64 * 1024;

// One whole thing read: a message with its fragments joined, or a control
// frame.
struct Event {
    enum class Kind { Text, Binary, Ping, Pong, Close };
    Kind kind = Kind::Text;
    QByteArray payload;  // the message, the ping's or pong's data, or the close's reason
    quint16 code = 0;    // a close's code (CloseNoCode when it carried none)
    friend bool operator==(const Event&, const Event&) = default;
};

// The connection must fail: the code and reason to close it with.
struct Failure {
    quint16 code = CloseProtocolError;
    const char* reason = "";
    friend bool operator==(const Failure& a, const Failure& b)
    {
        return a.code == b.code && std::string_view(a.reason) == std::string_view(b.reason);
    }
};

// Every byte given was taken and nothing is whole yet.
struct NeedMore {
    friend bool operator==(NeedMore, NeedMore) { return true; }
};

using Read = std::variant<NeedMore, Event, Failure>;

// Who wrote the frames read: a client's must be masked, a server's must not.
enum class From { Client, Server };

// Reads frames as their bytes come, in pieces of any size. It keeps no
// more than one frame head and the message being put together (at most
// maxMessage bytes, refused as soon as a frame's head announces more), so
// what a peer sends never piles up here.
class Reader {
public:
    explicit Reader(From from = From::Client, qsizetype maxMessage = kMaxMessage);

    // Takes bytes off the front of `bytes` up to the end of the first whole
    // event and gives it; NeedMore once `bytes` is used up with nothing
    // whole. After a failure it takes nothing and gives the failure again.
    Read read(QByteArrayView& bytes);
    bool failed() const { return failure_.has_value(); }

private:
    Read fail(quint16 code, const char* reason);
    std::optional<Failure> checkFirstBytes() const;
    Read frameDone();

    From from_;
    qsizetype maxMessage_;
    std::optional<Failure> failure_;
    // The frame head being read.
    std::array<quint8, 14> head_{};
    int headHave_ = 0;
    // The frame whose payload is being read.
    bool inPayload_ = false;
    bool fin_ = false;
    Opcode opcode_ = Opcode::Continuation;
    quint64 left_ = 0;
    std::array<quint8, 4> mask_{};
    bool masked_ = false;
    quint64 at_ = 0;  // payload bytes of this frame read so far, for the mask
    // The message whose fragments are being joined, and the control frame.
    std::optional<Opcode> message_;
    QByteArray data_;
    QByteArray control_;
};

// A frame as the table writes it: whole and unmasked.
QByteArray frame(Opcode opcode, QByteArrayView payload);
// A close frame with the code and a reason cut to fit its 123 bytes (at a
// character's edge).
QByteArray closeFrame(quint16 code, QByteArrayView reason);

// A frame with every part chosen: masked when a key is given, as a client
// writes it, or broken on purpose.
struct Head {
    bool fin = true;
    quint8 rsv = 0;  // the three reserved bits, 0..7
    quint8 opcode = 0x1;
    std::optional<std::array<quint8, 4>> mask;
};
QByteArray encode(const Head& head, QByteArrayView payload);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing past U+10FFFF).
bool validUtf8(QByteArrayView bytes);

} // namespace frames
} // namespace seats
