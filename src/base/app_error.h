#pragma once

#include <exception>
#include <string>
#include <utility>

namespace pelorix {

// The one error type of the program. Whatever no handler catches travels as an AppError up to
// the handler boundary, which shows its message in the error box; what the handler already
// changed stays changed.
class AppError : public std::exception {
public:
    explicit AppError(std::string message) : message_(std::move(message)) {}
    // The whole text: a quoted text may hold a NUL, at which what() stops.
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A step the user can correct was refused: its message goes into the information box rather
// than the error box, and the handler ends there as with any error.
class Refusal : public AppError {
public:
    using AppError::AppError;
};

// The user answered a question that ends the action ("no" to setting a damaged file aside): the
// question said what follows, so the handler ends without a further box.
class Declined : public AppError {
public:
    using AppError::AppError;
};

} // namespace pelorix
