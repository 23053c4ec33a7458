#include "support/DiskWithoutLinks.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
std::atomic<bool> withoutLinks{false};
std::atomic<int> refusedCalls{0};

template <typename Call>
Call next(const char* name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}
}  // namespace

// The test program's own definitions come before the C library's: each passes the call on
// unless the disk of the test lacks it.
extern "C" int renameat2(int oldDir, const char* oldPath, int newDir, const char* newPath, unsigned int flags) noexcept
{
    if (withoutLinks && (flags & RENAME_NOREPLACE)) {
        ++refusedCalls;
        errno = EINVAL;
        return -1;
    }
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(oldDir, oldPath, newDir, newPath, flags);
}

extern "C" int link(const char* from, const char* to) noexcept
{
    if (withoutLinks) {
        ++refusedCalls;
        errno = EPERM;
        return -1;
    }
    static const auto real = next<int (*)(const char*, const char*)>("link");
    return real(from, to);
}

namespace disk {

WithoutLinks::WithoutLinks()
{
    refusedCalls = 0;
    withoutLinks = true;
}

WithoutLinks::~WithoutLinks() { withoutLinks = false; }

int WithoutLinks::refused() const { return refusedCalls; }

}  // namespace disk
