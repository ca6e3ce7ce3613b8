/*
 * Wraps SQLite's default VFS in one that can refuse writes as if the disk were full and treat a
 * folder as read-only. Constructing a FaultVfs makes the wrapper the default, so databases opened
 * afterwards go through it; destroying it puts the real one back. Open sets up the real file right
 * behind the wrapper's own, and the other file methods, apart from Write, pass their calls on to
 * it. The switches are globals of this file, so only one FaultVfs may exist at a time.
 */
#include "fault_vfs.h"

#include <cstring>
#include <filesystem>

namespace {

sqlite3_vfs* real = nullptr;
// Static because SQLite keeps the pointer it is given at registration.
sqlite3_vfs vfs;
// failLeft above zero is the number of writes still to refuse, zero lets writes through, and a
// negative value refuses them without end.
int failLeft = 0, failed = 0;
std::string readOnlyDir;

// SQLite sees only the sqlite3_file at the front, so base must stay the first member for the casts
// to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;
};
sqlite3_file* In(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->inner;
}

bool UnderReadOnly(const char* path) {
    // SQLite passes a null name for temporary files, and an empty folder turns the check off. The
    // match is on leading characters, so the folder must be written as it begins in SQLite's full
    // paths.
    return path && !readOnlyDir.empty() &&
           std::strncmp(path, readOnlyDir.c_str(), readOnlyDir.size()) == 0;
}

int Close(sqlite3_file* f) {
    // Without a method table the real file was never opened and there is nothing to close.
    int rc = In(f)->pMethods ? In(f)->pMethods->xClose(In(f)) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    return In(f)->pMethods->xRead(In(f), p, n, off);
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    // After FailWrites(2) two writes return SQLITE_FULL while failLeft goes 2, 1, 0, and the third
    // reaches the file. A refused write stores nothing.
    if (failLeft != 0) {
        if (failLeft > 0) --failLeft;
        ++failed;
        return SQLITE_FULL;
    }
    return In(f)->pMethods->xWrite(In(f), p, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return In(f)->pMethods->xTruncate(In(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return In(f)->pMethods->xSync(In(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return In(f)->pMethods->xFileSize(In(f), size);
}
int Lock(sqlite3_file* f, int l) {
    return In(f)->pMethods->xLock(In(f), l);
}
int Unlock(sqlite3_file* f, int l) {
    return In(f)->pMethods->xUnlock(In(f), l);
}
int CheckReserved(sqlite3_file* f, int* out) {
    return In(f)->pMethods->xCheckReservedLock(In(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return In(f)->pMethods->xFileControl(In(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return In(f)->pMethods->xSectorSize(In(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return In(f)->pMethods->xDeviceCharacteristics(In(f));
}
int ShmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** out) {
    return In(f)->pMethods->xShmMap(In(f), pg, sz, extend, out);
}
int ShmLock(sqlite3_file* f, int off, int n, int flags) {
    return In(f)->pMethods->xShmLock(In(f), off, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    In(f)->pMethods->xShmBarrier(In(f));
}
int ShmUnmap(sqlite3_file* f, int del) {
    return In(f)->pMethods->xShmUnmap(In(f), del);
}
int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** pp) {
    return In(f)->pMethods->xFetch(In(f), off, n, pp);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    return In(f)->pMethods->xUnfetch(In(f), off, p);
}

// The entries are positional and must follow the order of SQLite's struct. Version 3 announces the
// shared memory and fetch methods, so the wrapped file must offer them too.
const sqlite3_io_methods methods = {3,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReserved,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    Fetch,
                                    Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose on any file whose table is set, even after a failed open, so the table
    // stays null until the real open has succeeded.
    file->base.pMethods = nullptr;
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    if (UnderReadOnly(name)) {
        // A missing file would have to be created, which a read-only folder does not allow.
        if (!std::filesystem::exists(name)) return SQLITE_CANTOPEN;
        // An existing file opens with its write and create flags swapped for the read-only one.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int rc = real->xOpen(real, name, file->inner, flags, outFlags);
    if (rc == SQLITE_OK) file->base.pMethods = &methods;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (UnderReadOnly(name)) return SQLITE_IOERR_DELETE;
    return real->xDelete(real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    int rc = real->xAccess(real, name, flags, out);
    // Overrides the real answer for the question of write access alone; whether a file exists is
    // still told truthfully.
    if (flags == SQLITE_ACCESS_READWRITE && UnderReadOnly(name)) *out = 0;
    return rc;
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return real->xFullPathname(real, name, n, out);
}

}  // namespace

FaultVfs::FaultVfs() {
    // Looked up before the wrapper is registered, or the default found could be the wrapper
    // itself.
    real = sqlite3_vfs_find(nullptr);
    // The copy brings along the methods that are not replaced below, such as those for time and
    // randomness.
    vfs = *real;
    vfs.zName = "fault";
    vfs.pNext = nullptr;
    // SQLite allocates this much per file: the wrapper's struct and, directly behind it, the real
    // file that Open places there.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    failLeft = failed = 0;
    readOnlyDir.clear();
    sqlite3_vfs_register(&vfs, 1);
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&vfs);
    // Unregistering leaves the choice of default open, so the real VFS is named again explicitly.
    sqlite3_vfs_register(real, 1);
}

void FaultVfs::FailWrites(int n) {
    failLeft = n;
}
int FaultVfs::FailedWrites() {
    // Counts from construction on; a new call of FailWrites does not reset it.
    return failed;
}
void FaultVfs::SetReadOnlyDir(const std::string& dir) {
    // Applies to later opens, deletions and access checks; files already open keep their mode.
    readOnlyDir = dir;
}
