/*
 * Checks the order in which a signal calls its handlers and what happens when a handler changes
 * the subscriptions, or destroys a subscriber or the signal itself, in the middle of an emit. A
 * subscription ends with its Connection, so the tests keep these in variables.
 */
#include "engine/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Connection;
using engine::Signal;

TEST(Signal, HandlersRunInSubscriptionOrderWithBoundValuesLast) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Connection a = signal.connect([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Connection b = signal.connect(
        [&](int v, const std::string& tag) { calls.push_back(tag + std::to_string(v)); }, std::string("b"));
    signal.emit(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(Signal, DisconnectAndConnectDuringEmit) {
    Signal<> signal;
    std::vector<int> calls;
    // Declared ahead of the handlers, which capture them by reference.
    Connection first, second, late;
    first = signal.connect([&] {
        calls.push_back(1);
        second.disconnect();                                 // not called in this emit
        late = signal.connect([&] { calls.push_back(3); });  // first runs at the next emit
    });
    second = signal.connect([&] { calls.push_back(2); });
    signal.emit();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // Without this, the first handler would run again and subscribe another one. Now only the
    // handler held by `late` is left.
    first.disconnect();
    signal.emit();
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST(Signal, SubscriberDestroyedDuringEmitIsNeverCalled) {
    struct Subscriber {
        int calls = 0;
        Connection connection;
    };
    Signal<> signal;
    auto victim = std::make_unique<Subscriber>();
    Connection killer = signal.connect([&] { victim.reset(); });
    victim->connection = signal.connect([v = victim.get()] { ++v->calls; });  // would be a use after free
    signal.emit();
    EXPECT_EQ(victim, nullptr);
    // Only the killer's handler remains: destroying the subscriber destroyed its Connection, which
    // unsubscribed it.
    EXPECT_EQ(signal.handler_count(), 1u);
}

TEST(Signal, SignalDestroyedByItsHandlerStopsTheEmit) {
    auto signal = std::make_unique<Signal<>>();
    int later = 0;
    // The signal goes away while its own emit is still running, so emit must not touch its members
    // after this handler returns.
    Connection a = signal->connect([&] { signal.reset(); });
    Connection b = signal->connect([&] { ++later; });
    signal->emit();
    EXPECT_EQ(later, 0);
    a.disconnect();  // the signal is gone: a no-op
    EXPECT_FALSE(b.connected());
}
