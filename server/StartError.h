#pragma once

#include <stdexcept>

namespace srv {

/// The server cannot start; the message is one line that says what to do.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace srv
