#pragma once

#include <exception>

// Thrown from deep inside a drawing run to end that run only (for instance when the
// macro variables run out): the run catches it, tidies up and returns to the editor,
// whose unsaved text stays untouched.
class RunEnded : public std::exception {
public:
    const char *what() const noexcept override { return "drawing run ended"; }
};
