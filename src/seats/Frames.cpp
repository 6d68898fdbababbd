/*
 * Turns a byte stream into WebSocket messages and builds frames to send. Reader::read() collects a
 * head, checks it, unmasks the payload and hands the finished frame to frameDone(), which joins
 * fragments into one message. All progress is kept in the Reader, so bytes may arrive cut at any
 * point. The first failure is final. In the other direction, frame() and closeFrame() both build
 * on encode().
 */
#include "seats/Frames.h"

#include <algorithm>
#include <utility>

namespace seats::frames {
namespace {

bool isControl(Opcode op)
{
    return (static_cast<quint8>(op) & 0x8) != 0;
}

// 0x3 to 0x7 and 0xB to 0xF are reserved by the protocol and so refused.
bool knownOpcode(quint8 op)
{
    return op <= 0x2 || (op >= 0x8 && op <= 0xA);
}

// The codes a peer may put in a close frame (RFC 6455 7.4, and the ones
// registered since: 1012 to 1014).
bool sendableCloseCode(quint16 code)
{
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

} // namespace

Reader::Reader(From from, qsizetype maxMessage)
    : from_(from)
    , maxMessage_(maxMessage)
{
}

Read Reader::fail(quint16 code, const char* reason)
{
    // Kept so that every later read() returns the same failure: after a broken frame, the start of
    // the next one can't be trusted.
    failure_ = Failure{code, reason};
    data_.clear();
    control_.clear();
    return *failure_;
}

// What the first two bytes alone break, so a frame that can never be good
// is refused before its length and payload are waited for.
std::optional<Failure> Reader::checkFirstBytes() const
{
    const quint8 b0 = head_[0];
    const quint8 b1 = head_[1];
    const quint8 op = b0 & 0x0F;
    if (b0 & 0x70)
        return Failure{CloseProtocolError, "reserved bit"};
    if (!knownOpcode(op))
        return Failure{CloseProtocolError, "unknown opcode"};
    const bool masked = (b1 & 0x80) != 0;
    // The protocol has clients mask every frame and servers none, so the expected bit depends on
    // who is sending.
    if (from_ == From::Client && !masked)
        return Failure{CloseProtocolError, "unmasked frame"};
    if (from_ == From::Server && masked)
        return Failure{CloseProtocolError, "masked frame"};
    const auto opcode = static_cast<Opcode>(op);
    if (isControl(opcode)) {
        if (!(b0 & 0x80))
            return Failure{CloseProtocolError, "fragmented control frame"};
        // The seven bits are enough to judge by, since 126 and 127 only announce a longer length
        // field.
        if ((b1 & 0x7F) > kMaxControlPayload)
            return Failure{CloseProtocolError, "control frame too long"};
    } else if (opcode == Opcode::Continuation) {
        // Control frames never reach this test or change message_, so a ping may come between two
        // fragments.
        if (!message_)
            return Failure{CloseProtocolError, "continuation without a message"};
    } else if (message_) {
        return Failure{CloseProtocolError, "message not finished"};
    }
    return std::nullopt;
}

Read Reader::read(QByteArrayView& bytes)
{
    // Each call returns at most one event and moves the view past the bytes used. The caller reads
    // again with the rest until it gets NeedMore.
    if (failure_)
        return *failure_;
    for (;;) {
        if (!inPayload_) {
            if (bytes.isEmpty())
                return NeedMore{};
            // The head: two bytes, then the length's and the mask's.
            while (headHave_ < 2 && !bytes.isEmpty()) {
                // Head bytes are stored across calls, so a head split between two arrivals resumes
                // where it stopped.
                head_[static_cast<std::size_t>(headHave_++)] = static_cast<quint8>(bytes.front());
                bytes = bytes.sliced(1);
            }
            if (headHave_ < 2)
                return NeedMore{};
            if (headHave_ == 2)
                if (const auto f = checkFirstBytes())
                    return fail(f->code, f->reason);
            const quint8 len7 = head_[1] & 0x7F;
            const bool masked = (head_[1] & 0x80) != 0;
            const int lengthBytes = len7 == 126 ? 2 : len7 == 127 ? 8 : 0;
            // A masked frame with a two-byte length needs 2 + 2 + 4 = 8 bytes of head; the longest
            // head is 2 + 8 + 4 = 14.
            const int need = 2 + lengthBytes + (masked ? 4 : 0);
            while (headHave_ < need && !bytes.isEmpty()) {
                head_[static_cast<std::size_t>(headHave_++)] = static_cast<quint8>(bytes.front());
                bytes = bytes.sliced(1);
            }
            if (headHave_ < need)
                return NeedMore{};
            quint64 length = len7;
            if (lengthBytes > 0) {
                length = 0;
                // The length comes high byte first: 0x01 0x00 is 256.
                for (int i = 0; i < lengthBytes; ++i)
                    length = (length << 8) | head_[static_cast<std::size_t>(2 + i)];
                // The protocol requires the top bit to be zero, which also keeps the length within
                // a signed 64-bit number.
                if (lengthBytes == 8 && (length >> 63) != 0)
                    return fail(CloseProtocolError, "length too large");
                // The shortest form of the length is the only one allowed.
                if ((lengthBytes == 2 && length < 126) || (lengthBytes == 8 && length <= 0xFFFF))
                    return fail(CloseProtocolError, "length not minimal");
            }
            fin_ = (head_[0] & 0x80) != 0;
            opcode_ = static_cast<Opcode>(head_[0] & 0x0F);
            masked_ = masked;
            if (masked)
                for (int i = 0; i < 4; ++i)
                    mask_[static_cast<std::size_t>(i)] = head_[static_cast<std::size_t>(2 + lengthBytes + i)];
            // Everything needed has been copied out of the head, so the count can start over for
            // the next frame.
            headHave_ = 0;
            if (!isControl(opcode_)) {
                // Refused on the head's word, before a byte of it is kept.
                if (length > static_cast<quint64>(maxMessage_ - data_.size()))
                    return fail(CloseTooBig, "message too big");
                // A continuation leaves the kind alone, since the message keeps that of its first
                // frame.
                if (opcode_ != Opcode::Continuation)
                    message_ = opcode_;
            }
            control_.clear();
            left_ = length;
            at_ = 0;
            inPayload_ = true;
        }
        // The payload, unmasked as it comes.
        const qsizetype n = static_cast<qsizetype>(std::min<quint64>(left_, static_cast<quint64>(bytes.size())));
        if (n > 0) {
            // Control payloads have a buffer of their own, so a ping between fragments leaves the
            // half-built message intact.
            QByteArray& into = isControl(opcode_) ? control_ : data_;
            const qsizetype start = into.size();
            into.append(bytes.first(n));
            if (masked_) {
                char* p = into.data() + start;
                // The mask runs on from at_, the payload bytes already seen in this frame. If five
                // came in an earlier call, the next uses mask_[5 & 3], which is mask_[1].
                for (qsizetype i = 0; i < n; ++i)
                    p[i] = static_cast<char>(static_cast<quint8>(p[i]) ^ mask_[static_cast<std::size_t>((at_ + static_cast<quint64>(i)) & 3)]);
            }
            bytes = bytes.sliced(n);
            left_ -= static_cast<quint64>(n);
            at_ += static_cast<quint64>(n);
        }
        // An empty payload passes straight through, so a frame of length 0 is finished as soon as
        // its head is read.
        if (left_ > 0)
            return NeedMore{};
        inPayload_ = false;
        Read done = frameDone();
        // NeedMore here means a fragment ended but its message did not, so the loop goes on to the
        // next head.
        if (!std::holds_alternative<NeedMore>(done))
            return done;
    }
}

// A frame's payload is all in: a control frame is an event of its own; a
// data frame ends its message when it is the last fragment.
Read Reader::frameDone()
{
    switch (opcode_) {
    case Opcode::Ping: return Event{Event::Kind::Ping, std::exchange(control_, {}), 0};
    case Opcode::Pong: return Event{Event::Kind::Pong, std::exchange(control_, {}), 0};
    case Opcode::Close: {
        QByteArray body = std::exchange(control_, {});
        // A close frame may lack a code; CloseNoCode tells the caller so.
        if (body.isEmpty())
            return Event{Event::Kind::Close, {}, CloseNoCode};
        if (body.size() == 1)
            return fail(CloseProtocolError, "close frame of one byte");
        // High byte first: 0x03 0xE8 is 1000.
        const auto code = static_cast<quint16>((static_cast<quint8>(body[0]) << 8) | static_cast<quint8>(body[1]));
        if (!sendableCloseCode(code))
            return fail(CloseProtocolError, "bad close code");
        QByteArray reason = body.sliced(2);
        if (!validUtf8(reason))
            return fail(CloseBadData, "close reason not UTF-8");
        return Event{Event::Kind::Close, std::move(reason), code};
    }
    case Opcode::Continuation:
    case Opcode::Text:
    case Opcode::Binary:
        break;
    }
    if (!fin_)
        return NeedMore{};
    // Holds a value here: the first data frame sets it, and a continuation without one was refused
    // at the head.
    const Opcode kind = *message_;
    message_.reset();
    QByteArray message = std::exchange(data_, {});
    if (kind == Opcode::Text) {
        // Checked on the whole message, since a character may be split between two fragments.
        if (!validUtf8(message))
            return fail(CloseBadData, "text not UTF-8");
        return Event{Event::Kind::Text, std::move(message), 0};
    }
    return Event{Event::Kind::Binary, std::move(message), 0};
}

// Writes the head as given without checking it, so the caller answers for valid opcodes and bits.
QByteArray encode(const Head& head, QByteArrayView payload)
{
    QByteArray out;
    const auto size = static_cast<quint64>(payload.size());
    out.reserve(14 + payload.size());
    out.append(static_cast<char>((head.fin ? 0x80 : 0) | ((head.rsv & 0x7) << 4) | (head.opcode & 0x0F)));
    const char maskBit = head.mask ? static_cast<char>(0x80) : 0;
    // Picks the shortest length form, the only one Reader accepts: 125 fits the second byte, 126
    // takes two more bytes, and 65,536 takes eight.
    if (size < 126) {
        out.append(static_cast<char>(maskBit | static_cast<char>(size)));
    } else if (size <= 0xFFFF) {
        out.append(static_cast<char>(maskBit | 126));
        out.append(static_cast<char>(size >> 8));
        out.append(static_cast<char>(size & 0xFF));
    } else {
        out.append(static_cast<char>(maskBit | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            out.append(static_cast<char>((size >> shift) & 0xFF));
    }
    if (head.mask) {
        for (quint8 b : *head.mask)
            out.append(static_cast<char>(b));
        const qsizetype start = out.size();
        out.append(payload);
        // The mask is applied to the copy in the output, so the caller's payload is unchanged.
        for (qsizetype i = 0; i < payload.size(); ++i)
            out[start + i] = static_cast<char>(static_cast<quint8>(out[start + i]) ^ (*head.mask)[static_cast<std::size_t>(i & 3)]);
    } else {
        out.append(payload);
    }
    return out;
}

QByteArray frame(Opcode opcode, QByteArrayView payload)
{
    // Always a single, final, unmasked frame, the form a Reader expects from a server.
    return encode(Head{true, 0, static_cast<quint8>(opcode), std::nullopt}, payload);
}

QByteArray closeFrame(quint16 code, QByteArrayView reason)
{
    // Two bytes of the control payload go to the code. If the cut falls before the second byte of
    // a two-byte character, the loop steps back once and drops its first byte too.
    qsizetype keep = std::min<qsizetype>(reason.size(), kMaxControlPayload - 2);
    // Never half a character: back off over continuation bytes.
    if (keep < reason.size())
        while (keep > 0 && (static_cast<quint8>(reason[keep]) & 0xC0) == 0x80)
            --keep;
    QByteArray body;
    body.reserve(2 + keep);
    body.append(static_cast<char>(code >> 8));
    body.append(static_cast<char>(code & 0xFF));
    body.append(reason.first(keep));
    return frame(Opcode::Close, body);
}

bool validUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const quint8*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const quint8 c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        quint32 cp = 0;
        // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so starting at 0xC2 spares
        // two-byte characters a later check.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // Tested before the continuation bytes are read, so a character cut off at the end fails
        // without reading past the view.
        if (n - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            const quint8 b = p[i + k];
            if ((b & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Refuses overlong forms and surrogates: 0xE0 0x80 0x80 decodes to 0, which belongs in one
        // byte.
        if (length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)))
            return false;
        // 0xF4 may begin a valid character, but 0xF4 0x90 0x80 0x80 gives 0x110000, just past the
        // last code point.
        if (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace seats::frames
