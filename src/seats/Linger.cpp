/*
 * Ends a TCP connection in two timed stages that share one timer: sending what is queued, then
 * waiting for the peer to close.
 */
#include "seats/Linger.h"

#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace seats {

void closeWhenWritten(QTcpSocket* tcp, int writeMs, int lingerMs)
{
    if (tcp->state() != QAbstractSocket::ConnectedState) {
        tcp->abort();
        return;
    }
    // The timer and the connections live as long as the socket.
    auto* timer = new QTimer(tcp);
    timer->setSingleShot(true);
    auto drop = [tcp] { tcp->skip(tcp->bytesAvailable()); };
    auto shut = [tcp, timer, lingerMs] {
        // bytesWritten can come again after the shutdown; the property keeps a repeat from
        // restarting the timer.
        if (tcp->bytesToWrite() > 0 || tcp->property("seats.shut").toBool()
            || tcp->state() != QAbstractSocket::ConnectedState)
            return;
        tcp->setProperty("seats.shut", true);
        ::shutdown(static_cast<int>(tcp->socketDescriptor()), SHUT_WR);
        timer->start(lingerMs);
    };
    QObject::connect(tcp, &QIODevice::readyRead, timer, drop);
    QObject::connect(tcp, &QIODevice::bytesWritten, timer, shut);
    QObject::connect(timer, &QTimer::timeout, tcp, [tcp] { tcp->abort(); });
    timer->start(writeMs);
    // Bytes may already be waiting, or all be sent, with no further signal to come.
    drop();
    shut();
}

} // namespace seats
