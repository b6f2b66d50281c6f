#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

namespace pelorix {

template <class Signature> class Handler;

// A window's own handler for one event of one of its controls (a click, a change, a key): set
// once, when the window wires itself up. A second set throws, so that no later wiring can
// silently replace the first and cut its link; anyone else who wants to hear of the event
// subscribes to it instead.
template <class R, class... Args> class Handler<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    Handler() = default;
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    Handler& operator=(Function handler) {
        if (handler_) throw std::logic_error("A control's handler is set a second time");
        handler_ = std::move(handler);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }
    R operator()(Args... args) const { return handler_(std::forward<Args>(args)...); }
    // For whoever runs handlers as plain functions (the handler boundary).
    operator const Function&() const { return handler_; }

private:
    Function handler_;
};

} // namespace pelorix
