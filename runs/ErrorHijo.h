#pragma once
// A child that could not run its program writes the error number on a pipe whose other end the
// parent reads; a started program closes the pipe by running (it is closed on exec).
#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace errorhijo {

// The error number the child wrote before it gave up, read until the pipe closes; 0 when none
// came (the program runs).
inline int Leer(int lectura)
{
    int error = 0;
    std::size_t leido = 0;
    while (leido < sizeof error) {
        const ssize_t n = read(lectura, reinterpret_cast<char*>(&error) + leido, sizeof error - leido);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        leido += std::size_t(n);
    }
    return leido == sizeof error ? error : 0;
}

} // namespace errorhijo
