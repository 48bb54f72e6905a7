/*
 * Decides whether a file can be made at a path by creating it exclusively and removing it again.
 * When creation reports the name exists, it inspects whatever holds it. An empty problem means
 * yes.
 */
#include "platform/file_probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace platform {

bool fileCanBeCreated(const std::string& path, std::string* why) {
    std::string problem;
    const std::string native = nativePath(path);
    // O_EXCL: a file that is there already is never opened, let alone removed.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(native.c_str());
    } else if (errno != EEXIST) {
        problem = std::strerror(errno);
    } else {
        struct stat status {};
        // stat follows links, so a name that exists yet fails stat is a link to nothing.
        if (::stat(native.c_str(), &status) != 0) problem = "a broken link has its name";
        else if (S_ISDIR(status.st_mode)) problem = "a folder has its name";
        else if (!S_ISREG(status.st_mode)) problem = "something other than a file has its name";
    }
    if (why) *why = problem;
    return problem.empty();
}

}  // namespace platform
