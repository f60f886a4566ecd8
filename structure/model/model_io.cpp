/*
 * Reads text lines and counted integer lists from unit 5 and keeps the wording of the last
 * refusal. Each read notes its starting record before it touches the unit, and note_refusal joins
 * that record with the path of the unit. Both are single values shared by the callers, so the next
 * read or refusal replaces them.
 */
#include "structure/model/model_io.h"

#include "structure/casefiles/message_log.h"
#include "platform/text/text.h"

namespace dyn::model_io {

int refuse_non_finite()
{
    casehub::log_non_finite(kUnit);
    return kBad;
}

namespace {
std::string refusal;
long entry_start = 0;
}  // namespace

// Must run before the read: an entry may span several lines, and afterwards the record number no
// longer tells where it began.
void mark_entry_start() { entry_start = recio::record_of(kUnit) + 1; }

void note_refusal(const std::string& what) { note_refusal(what, entry_start); }

void note_refusal(const std::string& what, long record)
{
    refusal = std::string(text::trim(recio::path_of(kUnit))) + ", record " + std::to_string(record) + ": " + what;
    log_text(" " + refusal);
}

const std::string& last_refusal() { return refusal; }

void clear_refusal() { refusal.clear(); }

int text_line(std::string& line, std::size_t width)
{
    std::string raw;
    mark_entry_start();
    const int o = outcome(recio::try_read_line(kUnit, raw));
    // On an end of file or an error the caller's line keeps its old content.
    if (o == kRead) line = text::fixed(raw, width);
    return o;
}

int counted_list(int32_t& n, std::vector<int32_t>& list, int32_t max_n)
{
    // The count decides how many values the entry holds, so the entry is
    // gathered line by line until the count and all its values are there.
    std::string acc;
    bool have_count = false;
    mark_entry_start();
    for (;;) {
        std::string line;
        const int o = outcome(recio::try_read_line(kUnit, line));
        if (o != kRead) return o;
        if (!acc.empty()) acc += '\n';
        acc += line;
        if (!have_count) {
            int32_t count = 0;
            const recio::Result r = recio::try_read_string(acc, "*", count);
            // The text ran out before a count appeared, as after a blank line, so another line is
            // added.
            if (r.end()) continue;
            if (!r.ok()) return kBad;
            // Checked before the count sizes the vector below.
            if (count < 0 || count > max_n) return kBad;
            n = count;
            have_count = true;
        }
        int32_t count = 0;
        std::vector<int32_t> values(static_cast<std::size_t>(n), 0);
        // Parses the gathered text again from its start, count included. With "3 11 12" followed
        // by "13", the first pass runs out of values and the second delivers 11, 12, 13. The list
        // is replaced only once it is complete.
        const recio::Result r = recio::try_read_string(acc, "*", count, values);
        if (r.end()) continue;
        if (!r.ok()) return kBad;
        list = std::move(values);
        return kRead;
    }
}

}  // namespace dyn::model_io
