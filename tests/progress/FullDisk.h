#pragma once

namespace wm::test {

// A disk that fills up, for SQLite: while an object of this class lives, SQLite's default
// file system is one that passes everything to the real one, except that while `full`
// is set nothing can be written (SQLITE_FULL) and no index of a write-ahead log can be
// made (SQLITE_IOERR_SHMSIZE, as the real one says when a full disk refuses the index's
// pages). One at a time.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void setFull(bool full);
};

} // namespace wm::test
