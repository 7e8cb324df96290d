#pragma once

#include "widgets/errorbox.h"

#include <QObject>

namespace ui {

// Connects a signal to a member handler that runs inside the error-box guard.
template <class Sender, class Signal, class Receiver, class... Args>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, Receiver *receiver,
                                       void (Receiver::*handler)(Args...))
{
    return QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
        guard([&] { (receiver->*handler)(args...); });
    });
}

// The same for a handler without arguments, connected to a signal that has some.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection connectGuarded0(Sender *sender, Signal signal, Receiver *receiver,
                                        void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { guard([&] { (receiver->*handler)(); }); });
}

// The same for a callable, for handlers that take values fixed when they are connected.
template <class Sender, class Signal, class Callable>
QMetaObject::Connection connectGuardedCall(Sender *sender, Signal signal, QObject *context, Callable call)
{
    return QObject::connect(sender, signal, context, [call] { guard(call); });
}

} // namespace ui
