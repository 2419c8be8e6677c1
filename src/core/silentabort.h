#pragma once
// The silent abort: a routine that has already told the user why an
// operation cannot go on throws SilentAbort; the screen's handler stops the
// operation and shows nothing more (the global error dialog ignores it).
#include <exception>

namespace lavrix::core {

class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "operação abandonada"; }
};

} // namespace lavrix::core
