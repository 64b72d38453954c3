#pragma once

namespace kolvanti {

// Run-time error numbers as the user sees them at the start of a message.
enum class ErrorCode : int {
    None = 0,
    InvalidArgument = 5, // sqrt of a negative, log of a non-positive, arc function outside -1...1
    Overflow = 6,        // a result or a typed number beyond the double range
    DivisionByZero = 11, // x / 0, 0 / 0 included
    TypeMismatch = 13,   // empty or non-numeric text where a number is wanted; also numbers that
                         // make no figure (no ellipse, a = b = 0, two equal points)
};

// Thrown to end a calculation; the caller turns it into the window reporter's message.
struct RuntimeError {
    ErrorCode code;
};

[[noreturn]] inline void Raise(ErrorCode code) { throw RuntimeError{code}; }

} // namespace kolvanti
