#pragma once

#include <stdexcept>
#include <string>

namespace sinuet {

// The one exception type of the program: a value that cannot be read or stored.
// Only handlers that are meant to recover from it catch it.
class RuntimeError : public std::runtime_error {
public:
    enum class Kind { TypeMismatch, Overflow, DivisionByZero };

    RuntimeError(Kind kind, const std::string &what) : std::runtime_error(what), kind_(kind) {}

    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

} // namespace sinuet
