// casehub/case_lock.h
// One writer at a time for a case control file. A program that loads the
// file in order to rewrite it (stamps, marks, names, a registered wave)
// holds a CaseControlHold from before that load until the rewrite: an
// advisory lock (flock) on the file itself. Two writers that load, change
// and rewrite the file side by side would otherwise each write back what
// it loaded, and the one that writes last drops what the other stamped.
//
// The hold ends at the rewrite: write_case_control_file replaces the file
// by a new one, whose lock is free as soon as it is in place, so the old
// file's lock is let go with it; a second rewrite under the same hold takes
// the new file's lock for its own write. A writer that waits on the old
// file finds it replaced once it gets its lock, and waits on the new one.
//
// Within one process the holds of one file nest (the outermost one locks),
// so that a routine that holds the file may call one that holds it too.
// Readers that rewrite nothing take no hold: the file is replaced whole, so
// a reader sees the old file or the new one, never a part of either.
//
// A file system that keeps no locks (flock fails, as on an NFS share
// without its lock daemon) gets a lock file instead: ".NAME.lock" beside
// the case control file NAME, created exclusively by the writer and removed
// at the end of its hold, naming the process that made it (its number, the
// time it started and the machine), so that one left by a process that has
// ended is recognised and taken over. The name is written before the file
// takes the lock file's name (a file of its own, linked into place), so
// that no lock file is ever empty; an empty one (made where the file system
// has no links, by a writer that ended before it wrote) is taken over once
// it is older than half the wait, and never before a second. A writer killed
// before its own file took the name leaves that file, which the next writer
// of the machine to take the lock file removes. Every writer on such a file system
// finds flock failing alike, so they all meet at the lock file.
#pragma once

#include <string>

#include "platform/recio/recio.h"

namespace casehub {

// How long a writer waits for another one by default [ms]: a load, stamp
// and rewrite takes milliseconds, so a hold kept this long belongs to a
// program that hangs, and the user is better told than kept waiting.
inline constexpr int CASE_HOLD_WAIT_MS = 10000;

class CaseControlHold {
public:
    // Takes the lock of the case control file `path` (blank-padded or not),
    // waiting up to `wait_ms` for a writer that holds it. Nothing to hold
    // when the path is blank or names no file that can be opened (a new
    // case, or one the load that follows will refuse): the hold is then
    // ok, and the write of a new file takes the lock of nothing.
    // Refused (ok() false) when another process kept the lock longer than
    // the wait: the message names the file, the holder's program and
    // process number (as the system's lock table tells them) and the wait.
    // On a file system without locks, also when the lock file cannot be
    // made: the message names the file system's limit and the lock file.
    explicit CaseControlHold(const std::string& path, int wait_ms = CASE_HOLD_WAIT_MS);
    ~CaseControlHold();
    CaseControlHold(const CaseControlHold&) = delete;
    CaseControlHold& operator=(const CaseControlHold&) = delete;

    bool ok() const { return result_.ok(); }
    explicit operator bool() const { return ok(); }
    const recio::Result& result() const { return result_; }

    // The file this hold locks has been replaced by a rewrite: the process
    // lets go its lock of the old file, which ends the holds around this
    // one as well. write_case_control_file calls it; nobody else needs to.
    void replaced();

private:
    // The hold where flock failed (`why`): by the lock file beside the
    // case control file `os`. False while another writer has it and the
    // wait goes on; true when done (held, refused or nothing to hold).
    bool hold_by_lock_file(const std::string& path, const std::string& os, const std::string& why, long deadline,
                           int wait_ms);

    recio::Result result_;
    long serial_ = 0;   // the process-wide lock this hold takes part in; 0 none
};

// The points a writer passes while it makes its lock file (where flock
// fails), for the tests that end a writer at each of them: made, the file
// exists (empty); named, it holds the owner line; linked, it is in place as
// the lock file. The hook is null in the programs.
enum class LockFileStep { made, named, linked };
extern void (*lock_file_step_hook)(LockFileStep);

// Whether this process holds the lock of the case control file `path`.
bool holds_case_control_file(const std::string& path);

// The hold mark of a case (column 3 of its "S_Cont" record) says that a
// Casehub holds it, not which one, nor whether that one still runs. A
// Casehub keeps the case it holds for as long as it holds it: a lock of
// its own on the keep file ".NAME.held" beside the case control file NAME,
// which goes with the process however it ends (where the file system keeps
// no locks, the file names the process, as a lock file does). A hold mark
// that no process keeps was left by a Casehub that ended without clearing
// it (a crash, a close on a full disk).
//
// keep_case: this process keeps the case of `path` (again: nothing more).
// Refused, with the reason (the keeper named), when another live process
// keeps it, or when the keep file cannot be made.
recio::Result keep_case(const std::string& path);
// let_case_go: this process keeps the case no more; the keep file goes.
void let_case_go(const std::string& path);

// Who keeps the case of `path`.
struct CaseKeeper {
    bool kept = false;   // a live process keeps it
    bool self = false;   // this process
    std::string who;     // "Casehub (process 1234)"; "" when not kept
};
CaseKeeper case_keeper(const std::string& path);

}  // namespace casehub
