/*
 * Lets the zip library read an archive from a platform::Stream. makeStreamFileFuncs fills a
 * TZLibFileFuncDef with the callbacks below, and toLibrary hands them over with the object itself
 * as the opaque value, which the library passes back to every callback. Because openFile returns
 * bmxStream, the library's stream handle in each later call is that Stream pointer. A failure in
 * the stream is caught inside the callback and kept in pendingError, and the caller raises it with
 * raisePendingError once the library call has returned.
 */
#include "assets/zlib_file_funcs.h"

#include <stdexcept>

namespace assets {

namespace {

// Valid only while the TZLibFileFuncDef whose address toLibrary stored as opaque still exists at
// that address.
TZLibFileFuncDef& table(voidpf opaque) { return *static_cast<TZLibFileFuncDef*>(opaque); }

// The file name is not used: the archive stream is already open.
voidpf ZCALLBACK openFile(voidpf opaque, const void* /*filename*/, int /*mode*/) {
    return table(opaque).bmxStream;
}

uLong ZCALLBACK readFile(voidpf opaque, voidpf stream, void* buf, uLong size) {
    try {
        const int64_t n = static_cast<platform::Stream*>(stream)->Read(buf, static_cast<int64_t>(size));
        // A zero or negative count from the stream is reported as 0 bytes read, which the library
        // takes as a short read.
        return n > 0 ? static_cast<uLong>(n) : 0;
    } catch (...) {
        table(opaque).pendingError = std::current_exception();
        return 0;
    }
}

// Nothing is ever written: every write reports 0 bytes.
uLong ZCALLBACK writeFile(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK tellFile(voidpf opaque, voidpf stream) {
    try {
        return static_cast<ZPOS64_T>(static_cast<platform::Stream*>(stream)->Pos());
    } catch (...) {
        table(opaque).pendingError = std::current_exception();
        // All bits set is the value the library gets as the failed position.
        return static_cast<ZPOS64_T>(-1);
    }
}

// The new position is worked out here and handed to Seek as an absolute offset, so the stream
// needs no notion of origin. For example, SEEK_END with offset 0 on a 5000-byte archive gives a
// target of 5000.
long ZCALLBACK seekFile(voidpf opaque, voidpf stream, ZPOS64_T offset, int origin) {
    auto* archive = static_cast<platform::Stream*>(stream);
    const auto delta = static_cast<int64_t>(offset);
    try {
        int64_t target = 0;
        switch (origin) {
            case ZLIB_FILEFUNC_SEEK_SET: target = delta; break;
            case ZLIB_FILEFUNC_SEEK_CUR: target = archive->Pos() + delta; break;
            case ZLIB_FILEFUNC_SEEK_END: target = archive->Size() + delta; break;
            default:
                table(opaque).pendingError =
                    std::make_exception_ptr(std::runtime_error("Invalid seek origin"));
                return -1;
        }
        // Success only when Seek lands exactly on the target; a shorter landing, such as past the
        // end, reports -1.
        return archive->Seek(target) == target ? 0 : -1;
    } catch (...) {
        table(opaque).pendingError = std::current_exception();
        return -1;
    }
}

int ZCALLBACK closeFile(voidpf opaque, voidpf stream) {
    try {
        static_cast<platform::Stream*>(stream)->Close();
    } catch (...) {
        table(opaque).pendingError = std::current_exception();
    }
    // Reports success even when Close raised; the failure waits in pendingError.
    return 0;
}

int ZCALLBACK testErrorFile(voidpf, voidpf) { return 0; }

}  // namespace

// The returned table holds this object's address, so the object must not be moved or destroyed
// while the library uses the table.
zlib_filefunc64_def TZLibFileFuncDef::toLibrary() {
    zlib_filefunc64_def def{};
    def.zopen64_file = open_file_func;
    def.zread_file = read_file_func;
    def.zwrite_file = write_file_func;
    def.ztell64_file = tell_file_func;
    def.zseek64_file = seek_file_func;
    def.zclose_file = close_file_func;
    def.zerror_file = testerror_file_func;
    def.opaque = this;
    return def;
}

void TZLibFileFuncDef::raisePendingError() {
    // The error is cleared before it is rethrown, so each recorded failure is raised only once.
    if (!pendingError) return;
    std::exception_ptr error = pendingError;
    pendingError = nullptr;
    std::rethrow_exception(error);
}

TZLibFileFuncDef makeStreamFileFuncs(platform::Stream* stream) {
    TZLibFileFuncDef def;
    def.open_file_func = openFile;
    def.read_file_func = readFile;
    def.write_file_func = writeFile;
    def.tell_file_func = tellFile;
    def.seek_file_func = seekFile;
    def.close_file_func = closeFile;
    def.testerror_file_func = testErrorFile;
    def.bmxStream = stream;
    return def;
}

}  // namespace assets
