#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace engine {

namespace detail {

// What a Connection needs to reach its slot without knowing the signal's argument types.
class SlotList {
  public:
    virtual ~SlotList() = default;
    virtual void disconnect(std::uint64_t id) = 0;
};

}  // namespace detail

// A subscription. Disconnects when destroyed; safe to outlive its signal.
class [[nodiscard]] Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SlotList> slots, std::uint64_t id) : slots_(std::move(slots)), id_(id) {}
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            slots_ = std::move(other.slots_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto slots = slots_.lock()) slots->disconnect(id_);
        slots_.reset();
        id_ = 0;
    }
    bool connected() const { return !slots_.expired() && id_ != 0; }

  private:
    std::weak_ptr<detail::SlotList> slots_;
    std::uint64_t id_ = 0;
};

// A typed event. Handlers run at once, in subscription order. During an emit a handler may connect
// (the new handler first runs at the next emit), disconnect any handler (it is not called again),
// or destroy the signal itself (the emit stops).
template <typename... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    Signal() : slots_(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { slots_->closed = true; }

    // Extra values given here reach the handler after the event's own arguments.
    template <typename F, typename... Bound>
    Connection connect(F&& handler, Bound&&... bound) {
        const std::uint64_t id = ++slots_->next_id;
        if constexpr (sizeof...(Bound) == 0) {
            slots_->entries.push_back({id, Handler(std::forward<F>(handler)), true});
        } else {
            slots_->entries.push_back(
                {id,
                 Handler([fn = std::forward<F>(handler),
                          extra = std::make_tuple(std::forward<Bound>(bound)...)](Args... args) {
                     std::apply([&](const auto&... values) { fn(args..., values...); }, extra);
                 }),
                 true});
        }
        return Connection(slots_, id);
    }

    void emit(Args... args) const {
        std::shared_ptr<Slots> slots = slots_;  // survives the signal's destruction inside a handler
        const std::size_t count = slots->entries.size();
        ++slots->emitting;
        for (std::size_t i = 0; i < count && !slots->closed; ++i) {
            // A deque keeps entries in place when a handler connects; removal waits for the emit's end.
            const Entry& entry = slots->entries[i];
            if (entry.alive) entry.handler(args...);
        }
        if (--slots->emitting == 0) slots->compact();
    }

    void operator()(Args... args) const { emit(args...); }

    std::size_t handler_count() const {
        std::size_t n = 0;
        for (const auto& entry : slots_->entries) n += entry.alive ? 1 : 0;
        return n;
    }

  private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };

    struct Slots final : detail::SlotList {
        std::deque<Entry> entries;
        std::uint64_t next_id = 0;
        int emitting = 0;
        bool closed = false;

        void disconnect(std::uint64_t id) override {
            for (auto& entry : entries) {
                if (entry.id == id) entry.alive = false;
            }
            if (emitting == 0) compact();
        }
        void compact() {
            std::erase_if(entries, [](const Entry& entry) { return !entry.alive; });
        }
    };

    std::shared_ptr<Slots> slots_;
};

}  // namespace engine
