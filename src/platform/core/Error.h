#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

/// The base of everything that the game throws or fails a future with.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A call that the object's state does not allow.
class IllegalOperationError : public Error {
public:
    using Error::Error;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

/// A file or a request failed. The message names it.
class IoError : public Error {
public:
    using Error::Error;
};

/// Bad input. The message names the file and the place.
class FormatError : public Error {
public:
    using Error::Error;
};

/// An error as a value, to be stored and handed on.
class Failure {
public:
    template <std::derived_from<std::exception> E>
    Failure(E error) : _exception(std::make_exception_ptr(std::move(error))) {}

    /// The exception being handled; for use in a catch block.
    static Failure current() { return Failure(std::current_exception()); }

    std::string message() const;
    /// The error's class, without its namespace.
    std::string name() const;
    [[noreturn]] void rethrow() const { std::rethrow_exception(_exception); }

    /// The error as an `E`, or null. It lives as long as this failure.
    template <class E>
    const E* as() const {
        try {
            rethrow();
        } catch (const E& error) {
            return &error;
        } catch (...) {
            return nullptr;
        }
    }

    bool operator==(const Failure&) const = default;

private:
    explicit Failure(std::exception_ptr exception) : _exception(std::move(exception)) {}

    std::exception_ptr _exception;
};

}  // namespace platform
