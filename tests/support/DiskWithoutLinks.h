#pragma once
// A data folder on a file system that offers neither renameat2's RENAME_NOREPLACE nor hard
// links (a virtual machine's shared folder, some network and FUSE disks): while one of these
// is alive, both calls fail in this process as such a disk fails them (EINVAL, EPERM).
namespace disk {

class WithoutLinks {
public:
    WithoutLinks();
    ~WithoutLinks();
    WithoutLinks(const WithoutLinks&) = delete;
    WithoutLinks& operator=(const WithoutLinks&) = delete;
    // How often the program asked for either call meanwhile.
    int refused() const;
};

}  // namespace disk
