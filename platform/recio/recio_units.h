// platform/recio/recio_units.h
// An open unit and its file, shared by the parts of the layer that move
// records. Not for use outside platform/recio.
#pragma once

#include "platform/recio/recio_internal.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sys/types.h>

namespace recio::detail {

struct Unit {
    enum class Mode { None, Reading, Writing };

    std::mutex m;                // one statement at a time on the unit
    int number = 0;
    std::string path;            // as given (CP932), trailing blanks removed
    std::string os_path;         // UTF-8, as handed to the system
    std::string temp_path;       // atomic replace: the file written until close
    // Atomic replace into a file without a name: it is linked in under
    // temp_path only when close commits it, so a process that dies while
    // writing leaves nothing behind in the folder.
    bool unnamed = false;
    std::string temp_folder;     // the folder of an unnamed file, for its link
    // Atomic replace: a second descriptor of the new file that holds an
    // exclusive lock on it from the open until the rename at close is
    // done, so that remove_stale_replacements tells a replacement still
    // being written from one whose process died.
    int lock_fd = -1;
    FILE* file = nullptr;
    Form form = Form::Formatted;
    bool readable = true;
    bool writable = true;
    Mode mode = Mode::None;
    bool at_end = false;         // positioned after the last record
    bool hit_end = false;        // the last read met the end of the file
    bool failed = false;         // a write failed: an atomic file is not committed
    long record = 0;             // records read or written since open or rewind
    char* line = nullptr;        // getline buffer
    std::size_t line_cap = 0;
    // The record runs read the file by themselves, past the stream's own
    // buffer: while runs_follow holds (the unit's last statement was a
    // run), [ahead_pos, ahead_end) of `ahead` are the bytes read past the
    // records taken, ahead_at the file offset after them, and the stream's
    // position lags. Runs that follow one another read on from there in
    // large slices; any other statement first settles them (settle_ahead),
    // which places the stream at the first byte not taken.
    std::vector<unsigned char> ahead;
    std::size_t ahead_pos = 0;
    std::size_t ahead_end = 0;
    off_t ahead_at = 0;
    bool runs_follow = false;
    // A replacement's bytes written since they were last handed to the
    // disk (put), which starts writing them back at HAND_ON_BYTES.
    static constexpr std::size_t HAND_ON_BYTES = std::size_t(4) << 20;
    std::size_t not_handed = 0;

    Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;
    ~Unit();

    void check_open() const;   // Error when a close came first
    // Hands buffered records to the file; a failure is an Error and marks
    // the unit failed, as a failed write does.
    void flush_writes();
    // Ready for a read; runs_may_follow keeps the bytes read ahead (a run's
    // own call), any other read settles them first.
    void to_read(bool runs_may_follow = false);
    void settle_ahead();
    void to_write();
    // The next record without its line end (and a '\r' before it).
    bool next_line(std::string_view& record);
    // Appends whole records; `records` is how many they are.
    void put(std::string_view bytes, long records);
};

[[noreturn]] void unit_fail(const Unit& u, std::string expected);
std::shared_ptr<Unit> find_unit(int unit);
std::shared_ptr<Unit> need_unit(int unit);   // Error when not open

class FileSource : public Source {
public:
    explicit FileSource(Unit& u) : unit(u) {}
    bool next(std::string_view& record) override;
    Unit& unit;
};

}  // namespace recio::detail
