#pragma once
// A full disk, made without root: the file size limit stops a write part-way,
// and with SIGXFSZ ignored the write fails (EFBIG) instead of killing the test.

#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

// Runs `write` with files limited to `bytes` and returns what it returns.
template <class Write>
auto underFileSizeLimit(rlim_t bytes, Write write) {
    rlimit before{};
    if (getrlimit(RLIMIT_FSIZE, &before) != 0) throw std::runtime_error("no file size limit to read");
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) throw std::runtime_error("the file size limit cannot be set");
    const auto result = write();
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);
    return result;
}
