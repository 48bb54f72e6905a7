#pragma once
// The input callbacks through which the zip library reads an archive: every read,
// seek and tell goes to the archive's plain stream.

#include <exception>

#include <ioapi.h>

#include "platform/stream.h"

namespace assets {

struct TZLibFileFuncDef {
    ::open64_file_func open_file_func = nullptr;
    ::read_file_func read_file_func = nullptr;
    ::write_file_func write_file_func = nullptr;
    ::tell64_file_func tell_file_func = nullptr;
    ::seek64_file_func seek_file_func = nullptr;
    ::close_file_func close_file_func = nullptr;
    ::testerror_file_func testerror_file_func = nullptr;
    platform::Stream* bmxStream = nullptr;  // the archive's plain stream
    // A failure a callback met. An exception must not unwind through the C
    // library, so the callback only records it and returns an error code; the
    // zip stream raises it once the library call has returned.
    std::exception_ptr pendingError;

    // The library's table; its opaque value is this object, so it must stay put
    // while the archive is open.
    zlib_filefunc64_def toLibrary();
    // Raises the recorded failure, if any.
    void raisePendingError();
};

// A table over `stream`, with every callback filled in.
TZLibFileFuncDef makeStreamFileFuncs(platform::Stream* stream);

}  // namespace assets
