#pragma once
// The outermost frame of the project's command-line programs (the server, the driver, the bench): an error
// that nothing else caught is said on standard error as "program: what", and the program ends with failure.

#include <cstdio>
#include <exception>

namespace srv {

template <class Body>
int runSayingErrors(const char* program, int failure, Body&& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        std::fputs(program, stderr);
        std::fputs(": ", stderr);
        std::fputs(e.what(), stderr);
        std::fputs("\n", stderr);
        return failure;
    }
}

}  // namespace srv
