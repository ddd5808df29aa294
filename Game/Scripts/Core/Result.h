#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Game::Scripts::Core {

/// The value of an operation that produces nothing.
struct Unit {
    static constexpr Unit Default() { return {}; }

    bool operator==(const Unit&) const = default;
};

/// A value or an error text. Expected failures and cancellation travel in it; reading the wrong side is a bug.
template <class T>
class [[nodiscard]] Result {
public:
    static Result FromValue(T value) { return Result(std::move(value), "", false); }
    static Result FromError(std::string error) { return Result(T{}, std::move(error), true); }

    /// The error of an operation whose token was cancelled.
    static Result Cancelled() { return FromError("OperationCanceledException"); }

    bool IsError() const { return _isError; }
    bool IsValue() const { return !_isError; }

    /// Throws std::logic_error for an error.
    const T& Value() const
    {
        ThrowIfError(*this);
        return _value;
    }

    /// Throws std::logic_error for a value.
    const std::string& Error() const
    {
        ThrowIfNotError(*this);
        return _error;
    }

    static void ThrowIfError(const Result& result)
    {
        if (result.IsError())
            throw std::logic_error("Trying to use value in error result!");
    }

    static void ThrowIfNotError(const Result& result)
    {
        if (result.IsValue())
            throw std::logic_error("Trying to use Error in result with value!");
    }

    bool Equals(const Result& other) const
    {
        return _isError == other._isError && (_isError ? _error == other._error : _value == other._value);
    }

    /// Nothing but a result of the same T is ever equal.
    template <class Other>
    bool Equals(const Other&) const
    {
        return false;
    }

    bool operator==(const Result& other) const { return Equals(other); }

    std::size_t GetHashCode() const { return _isError ? HashOf(_error) : HashOf(_value); }

private:
    Result(T value, std::string error, bool isError)
        : _isError(isError), _value(std::move(value)), _error(std::move(error))
    {
    }

    /// A Ref hashes as its target's address.
    template <class Hashed>
    static std::size_t HashOf(const Hashed& value)
    {
        if constexpr (std::is_same_v<Hashed, Unit>)
            return 0;
        else if constexpr (requires { value.Get(); })
            return HashOf(value.Get());
        else
            return std::hash<Hashed>{}(value);
    }

    bool _isError;
    T _value;
    std::string _error;
};

} // namespace Game::Scripts::Core
