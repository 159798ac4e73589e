/*
 * Puts a thin layer between SQLite and its real file system. FullDisk's constructor registers the
 * layer as the default VFS, and each file opened through it carries SQLite's own file object, to
 * which its calls are passed on. Only writes and the mapping of shared memory look at gFull first
 * and fail while it is set, so reading and locking go on as before. The state is global because
 * SQLite's callbacks are plain functions.
 */
#include "FullDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>

namespace wm::test {

namespace {

// Set by the test and read inside SQLite's callbacks, on whichever thread uses the connection,
// hence atomic.
std::atomic<bool> gFull{false};
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs{};
sqlite3_io_methods gMethods{};

// A file of the full disk: SQLite's own file follows it in the same allocation.
struct File {
    // Must stay the first member: SQLite passes a sqlite3_file pointer to the callbacks, and of()
    // casts that same address to a File.
    sqlite3_file base;
    // Points just past this struct. That memory belongs to the file only because szOsFile asks
    // SQLite for the size of both.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

int closeFile(sqlite3_file* f) { return of(f)->real()->pMethods->xClose(of(f)->real()); }
int readFile(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return of(f)->real()->pMethods->xRead(of(f)->real(), out, amount, offset);
}
int writeFile(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Refused before the real file is reached, so a failed write leaves its bytes as they were.
    if (gFull) return SQLITE_FULL;
    return of(f)->real()->pMethods->xWrite(of(f)->real(), data, amount, offset);
}
int truncateFile(sqlite3_file* f, sqlite3_int64 size) {
    return of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
}
int syncFile(sqlite3_file* f, int flags) { return of(f)->real()->pMethods->xSync(of(f)->real(), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return of(f)->real()->pMethods->xFileSize(of(f)->real(), size); }
int lockFile(sqlite3_file* f, int level) { return of(f)->real()->pMethods->xLock(of(f)->real(), level); }
int unlockFile(sqlite3_file* f, int level) { return of(f)->real()->pMethods->xUnlock(of(f)->real(), level); }
int checkLock(sqlite3_file* f, int* out) { return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out); }
int control(sqlite3_file* f, int op, void* arg) {
    return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
}
int sectorSize(sqlite3_file* f) { return of(f)->real()->pMethods->xSectorSize(of(f)->real()); }
int deviceCharacteristics(sqlite3_file* f) { return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real()); }
int shmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    // Refused whether or not `extend` asks for new pages, so a connection that needs the index of
    // a write-ahead log cannot get it while the disk is full.
    if (gFull) return SQLITE_IOERR_SHMSIZE;
    return of(f)->real()->pMethods->xShmMap(of(f)->real(), page, pageSize, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return of(f)->real()->pMethods->xShmLock(of(f)->real(), offset, n, flags);
}
void shmBarrier(sqlite3_file* f) { of(f)->real()->pMethods->xShmBarrier(of(f)->real()); }
int shmUnmap(sqlite3_file* f, int deleteFlag) { return of(f)->real()->pMethods->xShmUnmap(of(f)->real(), deleteFlag); }

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* wrapped = of(file);
    // The result is held back until the method table is set, because SQLite looks at pMethods even
    // when opening fails.
    int rc = gReal->xOpen(gReal, name, wrapped->real(), flags, outFlags);
    // SQLite closes a file whose methods are set, and only then.
    wrapped->base.pMethods = wrapped->real()->pMethods ? &gMethods : nullptr;
    return rc;
}
int deleteFile(sqlite3_vfs*, const char* name, int syncDir) { return gReal->xDelete(gReal, name, syncDir); }
int access(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int fullPath(sqlite3_vfs*, const char* name, int size, char* out) {
    return gReal->xFullPathname(gReal, name, size, out);
}
int randomness(sqlite3_vfs*, int size, char* out) { return gReal->xRandomness(gReal, size, out); }
int sleepFor(sqlite3_vfs*, int microseconds) { return gReal->xSleep(gReal, microseconds); }
int currentTime(sqlite3_vfs*, double* out) { return gReal->xCurrentTime(gReal, out); }
int lastError(sqlite3_vfs*, int size, char* out) { return gReal->xGetLastError(gReal, size, out); }
int currentTime64(sqlite3_vfs*, sqlite3_int64* out) { return gReal->xCurrentTimeInt64(gReal, out); }

} // namespace

FullDisk::FullDisk() {
    // Must be looked up before ours is registered as the default. Afterwards this would find gVfs
    // itself, and each call passed on would come straight back.
    gReal = sqlite3_vfs_find(nullptr);
    // Version 2 is the one that adds the shared-memory calls a write-ahead log needs. The two null
    // entries belong to version 3, and SQLite does not call them at version 2.
    gMethods = sqlite3_io_methods{
        2,          closeFile, readFile, writeFile,  truncateFile,          syncFile, fileSize, lockFile,
        unlockFile, checkLock, control,  sectorSize, deviceCharacteristics, shmMap,   shmLock,  shmBarrier,
        shmUnmap,   nullptr,   nullptr};
    gVfs = sqlite3_vfs{};
    gVfs.iVersion = 2;
    gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    gVfs.mxPathname = gReal->mxPathname;
    gVfs.zName = "full-disk";
    gVfs.xOpen = openFile;
    gVfs.xDelete = deleteFile;
    gVfs.xAccess = access;
    gVfs.xFullPathname = fullPath;
    gVfs.xRandomness = randomness;
    gVfs.xSleep = sleepFor;
    gVfs.xCurrentTime = currentTime;
    gVfs.xGetLastError = lastError;
    gVfs.xCurrentTimeInt64 = currentTime64;
    // The 1 makes this the default, so a database opened without naming a VFS goes through it. If
    // that fails, a test would run on the real disk and prove nothing, so the program ends here.
    if (sqlite3_vfs_register(&gVfs, 1) != SQLITE_OK) std::abort();
}

FullDisk::~FullDisk() {
    // The flag is global, so it is cleared for the next FullDisk. Databases still open on this one
    // should be closed before it goes, as SQLite picks another default only for those opened
    // later.
    gFull = false;
    sqlite3_vfs_unregister(&gVfs);
}

void FullDisk::setFull(bool full) { gFull = full; }

} // namespace wm::test
