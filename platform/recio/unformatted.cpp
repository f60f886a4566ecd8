// platform/recio/unformatted.cpp
// Unformatted sequential records, each framed by its byte length as a
// 4-byte little-endian integer before and after, and backspace over either
// kind of record.
#include "platform/recio/recio_units.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <unistd.h>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace recio {

using detail::Unit;

namespace {

std::size_t element_size(Kind k)
{
    switch (k) {
    case Kind::I32:
    case Kind::F32:
    case Kind::Bool: return 4;   // a logical is stored as a 4-byte integer
    case Kind::I64:
    case Kind::F64: return 8;
    case Kind::F128: return 16;
    case Kind::Text: return 0;
    }
    return 0;
}

std::size_t item_bytes(const Item& it)
{
    if (it.kind != Kind::Text) return element_size(it.kind) * it.count;
    std::size_t n = 0;
    for (std::size_t k = 0; k < it.count; ++k) n += detail::text_of(it, k).size();
    return n;
}

void put_marker(unsigned char* p, std::uint32_t n)
{
    p[0] = static_cast<unsigned char>(n);
    p[1] = static_cast<unsigned char>(n >> 8);
    p[2] = static_cast<unsigned char>(n >> 16);
    p[3] = static_cast<unsigned char>(n >> 24);
}

std::uint32_t get_marker(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void need_unformatted(Unit& u)
{
    if (u.form != Form::Unformatted) detail::unit_fail(u, "an unformatted unit (opened formatted)");
}

constexpr const char* RECORD_LIMIT = "a record below 2 GB";

std::size_t record_bytes(std::span<const Item> items)
{
    std::size_t n = 0;
    for (const Item& it : items) n += item_bytes(it);
    return n;
}

bool within_limit(std::size_t n) { return n <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()); }

// Appends the record of `items`, n bytes of them, framed by its length.
void append_record(std::span<const Item> items, std::size_t n, std::string& out)
{
    const std::size_t at = out.size();
    out.resize(at + n + 8);
    unsigned char* p = reinterpret_cast<unsigned char*>(out.data()) + at;
    put_marker(p, static_cast<std::uint32_t>(n));
    p += 4;
    for (const Item& it : items) {
        if (it.kind == Kind::Text) {
            for (std::size_t k = 0; k < it.count; ++k) {
                std::string_view s = detail::text_of(it, k);
                std::memcpy(p, s.data(), s.size());
                p += s.size();
            }
        } else if (it.kind == Kind::Bool) {
            for (std::size_t k = 0; k < it.count; ++k) {
                const std::int32_t v = static_cast<const bool*>(it.data)[k] ? 1 : 0;
                std::memcpy(p, &v, 4);
                p += 4;
            }
        } else {
            const std::size_t b = element_size(it.kind) * it.count;
            if (b) std::memcpy(p, it.data, b);
            p += b;
        }
    }
    put_marker(p, static_cast<std::uint32_t>(n));
}

}  // namespace

void write_record_items(int unit, std::span<const Item> items)
{
    auto u = detail::need_unit(unit);
    std::lock_guard<std::mutex> g(u->m);
    need_unformatted(*u);
    const std::size_t n = record_bytes(items);
    if (!within_limit(n)) detail::unit_fail(*u, RECORD_LIMIT);
    thread_local std::string buf;
    buf.clear();
    append_record(items, n, buf);
    u->put(buf, 1);
}

void RecordBlock::add_items(std::span<const Item> items)
{
    const std::size_t n = record_bytes(items);
    if (!within_limit(n)) throw Error(0, "", 0, RECORD_LIMIT);
    append_record(items, n, bytes_);
    ++records_;
}

RecordBlock& thread_record_block()
{
    thread_local RecordBlock block;
    block.clear();
    return block;
}

void write_record_block(int unit, RecordBlock& block)
{
    // No records, no write: as many write_record calls, none at all.
    if (block.records_ == 0) return;
    auto u = detail::need_unit(unit);
    std::lock_guard<std::mutex> g(u->m);
    need_unformatted(*u);
    u->put(block.bytes_, block.records_);
    block.clear();
}

namespace {

void read_bytes(Unit& u, void* dst, std::size_t n, long record)
{
    if (n == 0) return;
    if (std::fread(dst, 1, n, u.file) != n) {
        std::clearerr(u.file);
        throw Error(u.number, u.path, record, "a complete record (the file ends inside record " + std::to_string(record) + ")");
    }
}

// Reads one record into the items; false at the end of the file.
bool read_record(Unit& u, std::span<const Item> items)
{
    need_unformatted(u);
    u.to_read();
    const long record = u.record + 1;
    unsigned char m[4];
    const std::size_t got = std::fread(m, 1, 4, u.file);
    if (got == 0) {
        if (std::ferror(u.file)) {
            std::clearerr(u.file);
            detail::unit_fail(u, "a readable file");
        }
        std::clearerr(u.file);
        u.hit_end = true;
        u.at_end = true;
        return false;
    }
    if (got != 4) {
        std::clearerr(u.file);
        throw Error(u.number, u.path, record, "a record length marker (the file ends inside it)");
    }
    const std::uint32_t len = get_marker(m);
    if (len > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        throw Error(u.number, u.path, record, "a record length marker (found " + std::to_string(len) + ")");
    std::size_t need = 0;
    for (const Item& it : items) {
        if (it.kind == Kind::Text && it.text_view)
            throw Error(u.number, u.path, record, "a text variable to read into");
        need += item_bytes(it);
    }
    if (need > len) {
        // Step over the record so that the file stays in step, then say so.
        std::fseek(u.file, static_cast<long>(len) + 4, SEEK_CUR);
        u.record = record;
        throw Error(u.number, u.path, record, std::to_string(need) + " bytes in the record, found " + std::to_string(len));
    }
    for (const Item& it : items) {
        if (it.kind == Kind::Text) {
            for (std::size_t k = 0; k < it.count; ++k) {
                std::string& s = static_cast<std::string*>(it.data)[k];
                read_bytes(u, s.data(), s.size(), record);
            }
        } else if (it.kind == Kind::Bool) {
            for (std::size_t k = 0; k < it.count; ++k) {
                std::int32_t v = 0;
                read_bytes(u, &v, 4, record);
                static_cast<bool*>(it.data)[k] = v != 0;
            }
        } else {
            read_bytes(u, it.data, element_size(it.kind) * it.count, record);
        }
    }
    if (len > need && std::fseek(u.file, static_cast<long>(len - need), SEEK_CUR) != 0)
        throw Error(u.number, u.path, record, "a complete record");
    unsigned char t[4];
    read_bytes(u, t, 4, record);
    if (get_marker(t) != len)
        throw Error(u.number, u.path, record, "matching record length markers (found " + std::to_string(len) + " and " +
                    std::to_string(get_marker(t)) + ")");
    u.record = record;
    return true;
}

}  // namespace

Result try_read_record_items(int unit, std::span<const Item> items)
{
    auto u = detail::find_unit(unit);
    if (!u) return Result{IoStat::Error, Error(unit, "", 0, "an open unit (unit " + std::to_string(unit) + " is not open)").what()};
    std::lock_guard<std::mutex> g(u->m);
    try {
        if (!read_record(*u, items))
            return Result{IoStat::End, Error(unit, u->path, u->record + 1, "a record (end of file)").what()};
    } catch (const Error& e) {
        return Result{IoStat::Error, e.what()};
    }
    return {};
}

void read_record_items(int unit, std::span<const Item> items)
{
    auto u = detail::need_unit(unit);
    std::lock_guard<std::mutex> g(u->m);
    if (!read_record(*u, items)) throw Error(unit, u->path, u->record + 1, "a record (end of file)");
}

void backspace(int unit)
{
    auto u = detail::need_unit(unit);
    std::lock_guard<std::mutex> g(u->m);
    u->check_open();
    u->flush_writes();
    u->settle_ahead();
    const bool was_end = u->hit_end;
    u->mode = Unit::Mode::None;
    u->hit_end = false;
    // After the end of the file was met, backspace steps back over that
    // end only: the next read reads the end again unless records follow.
    if (was_end) return;
    off_t pos = ftello(u->file);
    if (pos <= 0) return;
    off_t start = 0;
    if (u->form == Form::Unformatted) {
        unsigned char m[4];
        if (pos < 8 || ::pread(fileno(u->file), m, 4, pos - 4) != 4)
            detail::unit_fail(*u, "a record before the position to step back over");
        start = pos - 8 - static_cast<off_t>(get_marker(m));
        if (start < 0) detail::unit_fail(*u, "a record length marker");
    } else {
        // The record ends at pos - 1 ('\n'); its start follows the '\n' before.
        // A file that cannot be read back (opened write-only) gives no record
        // start: stepping to the file's start instead would let the next write
        // cut off every record before it.
        auto unreadable = [&] {
            detail::unit_fail(*u, std::string("a file that can be read to step back a record (") +
                                      std::strerror(errno) + ")");
        };
        off_t end = pos;
        unsigned char c = 0;
        if (::pread(fileno(u->file), &c, 1, end - 1) != 1) unreadable();
        if (c == '\n') --end;
        char buf[4096];
        start = 0;
        while (end > 0) {
            const off_t from = end > static_cast<off_t>(sizeof buf) ? end - static_cast<off_t>(sizeof buf) : 0;
            const ssize_t n = ::pread(fileno(u->file), buf, static_cast<std::size_t>(end - from), from);
            if (n < 0) unreadable();
            if (n == 0) break;
            const void* nl = ::memrchr(buf, '\n', static_cast<std::size_t>(n));
            if (nl) {
                start = from + (static_cast<const char*>(nl) - buf) + 1;
                break;
            }
            end = from;
        }
    }
    fseeko(u->file, start, SEEK_SET);
    u->at_end = false;
    if (u->record > 0) --u->record;
}

}  // namespace recio

namespace recio {

namespace {

// The check of the runs read on this thread, while one lives.
thread_local RunMagnitudeCheck* current_check = nullptr;

// Whether every one of the n values lies below `bound` in magnitude: one
// pass without a branch per value.
bool values_below(const float* v, std::size_t n, float bound)
{
    int fails = 0;
    for (std::size_t k = 0; k < n; ++k) fails |= !(std::fabs(v[k]) < bound);
    return fails == 0;
}

// Copies the payloads of `count` framed records of `payload` bytes to out;
// returns the records copied before the first whose markers differ.
template <std::size_t PAYLOAD> std::size_t copy_run(const unsigned char* p, std::size_t count, float* out)
{
    for (std::size_t r = 0; r < count; ++r, p += PAYLOAD + 8) {
        if (get_marker(p) != PAYLOAD || get_marker(p + 4 + PAYLOAD) != PAYLOAD) return r;
        std::memcpy(reinterpret_cast<unsigned char*>(out) + r * PAYLOAD, p + 4, PAYLOAD);
    }
    return count;
}

#if defined(__SSE2__)
// Two markers side by side as one little-endian word (the first in the low
// half), and the word two markers of twelve bytes make.
std::uint64_t marker_pair(const unsigned char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}
constexpr std::uint64_t TWELVES = 12 | std::uint64_t(12) << 32;

#if defined(__GNUC__) && defined(__x86_64__)
#define RECIO_RUNS_AVX2 1
// Whether the processor (and the system) run AVX2 instructions.
bool avx2()
{
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

// The three-real records eight at a time with AVX2: the 160 framed bytes
// give 96 payload bytes as three 32-byte stores past the cache, each loaded
// 32 bytes at a time and moved into place within the register. As the
// SSE2 loop below; `out` must be 32-byte aligned. Returns the records
// copied, a multiple of eight, stopping before a group that holds a record
// of another length.
template <bool Check>
__attribute__((target("avx2"))) std::size_t copy_run_3_avx2(const unsigned char* p, std::size_t count, float* out,
                                                             float bound, bool& below)
{
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256 limit = _mm256_set1_ps(bound);
    // A load at a record's first payload byte holds its three reals at 0-2
    // and the next record's at 5-7; these pick them for the three stores.
    const __m256i a0 = _mm256_setr_epi32(0, 1, 2, 5, 6, 7, 0, 1), b0 = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 0, 1);
    const __m256i b1 = _mm256_setr_epi32(2, 5, 6, 7, 0, 0, 0, 0), c1 = _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 2, 5);
    const __m256i c2 = _mm256_setr_epi32(6, 7, 0, 0, 0, 0, 0, 0), d2 = _mm256_setr_epi32(0, 0, 0, 1, 2, 5, 6, 7);
    __m256 passed = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
    std::size_t r = 0;
    for (; r + 8 <= count; r += 8, p += 160, out += 24) {
        const std::uint64_t off = (get_marker(p) ^ 12) | (marker_pair(p + 16) ^ TWELVES) |
                                  (marker_pair(p + 36) ^ TWELVES) | (marker_pair(p + 56) ^ TWELVES) |
                                  (marker_pair(p + 76) ^ TWELVES) | (marker_pair(p + 96) ^ TWELVES) |
                                  (marker_pair(p + 116) ^ TWELVES) | (marker_pair(p + 136) ^ TWELVES) |
                                  (get_marker(p + 156) ^ 12);
        if (off != 0) break;
        const __m256 la = _mm256_loadu_ps(reinterpret_cast<const float*>(p + 4));
        const __m256 lb = _mm256_loadu_ps(reinterpret_cast<const float*>(p + 44));
        const __m256 lc = _mm256_loadu_ps(reinterpret_cast<const float*>(p + 84));
        const __m256 ld = _mm256_loadu_ps(reinterpret_cast<const float*>(p + 124));
        const __m256 o0 = _mm256_blend_ps(_mm256_permutevar8x32_ps(la, a0), _mm256_permutevar8x32_ps(lb, b0), 0xc0);
        const __m256 o1 = _mm256_blend_ps(_mm256_permutevar8x32_ps(lb, b1), _mm256_permutevar8x32_ps(lc, c1), 0xf0);
        const __m256 o2 = _mm256_blend_ps(_mm256_permutevar8x32_ps(lc, c2), _mm256_permutevar8x32_ps(ld, d2), 0xfc);
        if constexpr (Check) {
            const __m256 t0 = _mm256_cmp_ps(_mm256_and_ps(o0, magnitude), limit, _CMP_LT_OQ);
            const __m256 t1 = _mm256_cmp_ps(_mm256_and_ps(o1, magnitude), limit, _CMP_LT_OQ);
            const __m256 t2 = _mm256_cmp_ps(_mm256_and_ps(o2, magnitude), limit, _CMP_LT_OQ);
            passed = _mm256_and_ps(passed, _mm256_and_ps(_mm256_and_ps(t0, t1), t2));
        }
        _mm256_stream_ps(out, o0);
        _mm256_stream_ps(out + 8, o1);
        _mm256_stream_ps(out + 16, o2);
    }
    if constexpr (Check) below = _mm256_movemask_ps(passed) == 0xff;
    return r;
}
#endif

// Twelve reals at a time as three 16-byte stores past the cache at `out`
// (16-byte aligned). With Check, each value's magnitude is tested against
// the bound on the way, and `passed` keeps, lane by lane, whether all were
// below: a NaN compares false, as the rule wants. The three tests of a
// store are joined before they join `passed`, which then waits on one step
// a store.
template <bool Check>
struct StreamedStores {
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));   // clears the sign
    const __m128 limit;
    __m128 passed = _mm_castsi128_ps(_mm_set1_epi32(-1));

    explicit StreamedStores(float bound) : limit(_mm_set1_ps(bound)) {}
    void store(float* out, __m128 a, __m128 b, __m128 c)
    {
        if constexpr (Check) {
            const __m128 ta = _mm_cmplt_ps(_mm_and_ps(a, magnitude), limit);
            const __m128 tb = _mm_cmplt_ps(_mm_and_ps(b, magnitude), limit);
            const __m128 tc = _mm_cmplt_ps(_mm_and_ps(c, magnitude), limit);
            passed = _mm_and_ps(passed, _mm_and_ps(_mm_and_ps(ta, tb), tc));
        }
        _mm_stream_ps(out, a);
        _mm_stream_ps(out + 4, b);
        _mm_stream_ps(out + 8, c);
    }
    bool all_below() const { return _mm_movemask_ps(passed) == 0xf; }
};

// The three-real records of the node step files, four at a time: the 80
// framed bytes give 48 payload bytes as three 16-byte stores. A long run is
// part of a load far larger than the cache (a whole displacement history),
// so its stores bypass the cache: they then write whole lines without first
// reading them, which otherwise costs as much again as the writes. With
// Check, each store's four values are tested against `bound` on the way
// (below: all were); the values never need reading back. `out` must be
// 16-byte aligned.
template <bool Check>
std::size_t copy_run_3_stream(const unsigned char* p, std::size_t count, float* out, float bound, bool& below)
{
    StreamedStores<Check> stores(bound);
    std::size_t r = 0;
    // Groups of four up to `until`; false when a group held a record of
    // another length (r is then at that group).
    auto groups = [&](std::size_t until) {
        for (; r + 4 <= until; r += 4, p += 80, out += 12) {
            // The eight markers tested together, one branch for the group:
            // the end of a record and the start of the next lie side by
            // side and are loaded as one 8-byte word.
            const std::uint64_t off = (get_marker(p) ^ 12) | (marker_pair(p + 16) ^ TWELVES) |
                                      (marker_pair(p + 36) ^ TWELVES) | (marker_pair(p + 56) ^ TWELVES) |
                                      (get_marker(p + 76) ^ 12);
            if (off != 0) return false;
            const __m128 l0 = _mm_loadu_ps(reinterpret_cast<const float*>(p + 4));
            const __m128 l1 = _mm_loadu_ps(reinterpret_cast<const float*>(p + 24));
            const __m128 l2 = _mm_loadu_ps(reinterpret_cast<const float*>(p + 44));
            const __m128 l3 = _mm_loadu_ps(reinterpret_cast<const float*>(p + 64));
            const __m128 t0 = _mm_shuffle_ps(l0, l1, _MM_SHUFFLE(0, 0, 2, 2));
            const __m128 t2 = _mm_shuffle_ps(l2, l3, _MM_SHUFFLE(0, 0, 2, 2));
            const __m128 o0 = _mm_shuffle_ps(l0, t0, _MM_SHUFFLE(2, 0, 1, 0));
            const __m128 o1 = _mm_shuffle_ps(l1, l2, _MM_SHUFFLE(1, 0, 2, 1));
            const __m128 o2 = _mm_shuffle_ps(t2, l3, _MM_SHUFFLE(2, 1, 2, 0));
            stores.store(out, o0, o1, o2);
        }
        return true;
    };
#if defined(RECIO_RUNS_AVX2)
    // One group of four brings a 16-byte boundary to a 32-byte one.
    if (count >= 16 && avx2() && (reinterpret_cast<std::uintptr_t>(out) % 32 == 0 || groups(4))) {
        bool wide_below = true;
        const std::size_t wide = copy_run_3_avx2<Check>(p, count - r, out, bound, wide_below);
        r += wide;
        p += wide * 20;
        out += wide * 3;
        if constexpr (Check) stores.passed = wide_below ? stores.passed : _mm_setzero_ps();
    }
#endif
    groups(count);
    _mm_sfence();
    // The last records, and a group holding a record of another length,
    // one by one: the run then stops exactly before that record.
    const std::size_t tail = copy_run<12>(p, count - r, out);
    if constexpr (Check) below = stores.all_below() && values_below(out, 3 * tail, bound);
    return r + tail;
}

// The twelve-real records of the member step files one at a time, their
// 48 payload bytes as three 16-byte stores past the cache, for the same
// reason and with the same test on the way as copy_run_3_stream. A
// record's payload is a whole number of stores, so `out` (16-byte aligned)
// stays aligned from record to record. Returns the records copied before
// the first of another length.
template <bool Check>
std::size_t copy_run_12_stream(const unsigned char* p, std::size_t count, float* out, float bound, bool& below)
{
    StreamedStores<Check> stores(bound);
    std::size_t r = 0;
    for (; r < count; ++r, p += 56, out += 12) {
        if ((get_marker(p) ^ 48) | (get_marker(p + 52) ^ 48)) break;
        const __m128 a = _mm_loadu_ps(reinterpret_cast<const float*>(p + 4));
        const __m128 b = _mm_loadu_ps(reinterpret_cast<const float*>(p + 20));
        const __m128 c = _mm_loadu_ps(reinterpret_cast<const float*>(p + 36));
        stores.store(out, a, b, c);
    }
    _mm_sfence();
    if constexpr (Check) below = stores.all_below();
    return r;
}
#else
template <bool Check>
std::size_t copy_run_3_stream(const unsigned char* p, std::size_t count, float* out, float bound, bool& below)
{
    const std::size_t good = copy_run<12>(p, count, out);
    if constexpr (Check) below = values_below(out, 3 * good, bound);
    return good;
}
template <bool Check>
std::size_t copy_run_12_stream(const unsigned char* p, std::size_t count, float* out, float bound, bool& below)
{
    const std::size_t good = copy_run<48>(p, count, out);
    if constexpr (Check) below = values_below(out, 12 * good, bound);
    return good;
}
#endif

std::size_t copy_run_any(const unsigned char* p, std::size_t count, std::size_t payload, float* out)
{
    for (std::size_t r = 0; r < count; ++r, p += payload + 8) {
        if (get_marker(p) != payload || get_marker(p + 4 + payload) != payload) return r;
        std::memcpy(reinterpret_cast<unsigned char*>(out) + r * payload, p + 4, payload);
    }
    return count;
}

}  // namespace

RunMagnitudeCheck::RunMagnitudeCheck(float bound) : bound_(bound), outer_(current_check) { current_check = this; }

RunMagnitudeCheck::~RunMagnitudeCheck() { current_check = outer_; }

Result try_read_record_run(int unit, std::span<float> values, std::size_t per_record, std::size_t& records_read)
{
    records_read = 0;
    auto u = detail::find_unit(unit);
    if (!u) return Result{IoStat::Error, Error(unit, "", 0, "an open unit (unit " + std::to_string(unit) + " is not open)").what()};
    std::lock_guard<std::mutex> g(u->m);
    try {
        need_unformatted(*u);
        u->to_read(true);
        if (per_record == 0) return {};
        // A run right after another reads on from the bytes that one read
        // ahead, and reads ahead itself: a load of thousands of steps then
        // makes one system read per slice, not several per step. A run after
        // any other statement reads only the records it takes, so that
        // records and runs read by turns read no byte twice. The runs read
        // the file at their own offset, past the stream's buffer, which
        // would otherwise copy part of every slice once more.
        const bool follows = u->runs_follow;
        if (!follows) {
            const off_t at = ftello(u->file);
            if (at < 0)
                detail::unit_fail(*u, std::string("a file that can be positioned (") + std::strerror(errno) + ")");
            u->ahead_at = at;
            u->ahead_pos = u->ahead_end = 0;
            u->runs_follow = true;
        }
        const std::size_t want = values.size() / per_record;
        const std::size_t payload = 4 * per_record;
        const std::size_t framed = payload + 8;
        // The bytes are read in slices of a bounded buffer, which stays in
        // the cache while its records are copied out.
        constexpr std::size_t SLICE = 1 << 19;
        // Runs of at least this many payload bytes are stored past the cache.
        constexpr std::size_t STREAM_BYTES = 16 << 10;
        const std::size_t per_slice = std::max<std::size_t>(1, SLICE / framed);
        std::vector<unsigned char>& buf = u->ahead;
        // The room for a slice is had whole at a unit's first run: the runs
        // after it then ask the system for no memory, which threads
        // faulting in the store the runs fill would keep waiting.
        const std::size_t room = std::max(SLICE, framed) + framed;
        if (buf.capacity() < room) buf.reserve(room);
        // The unit placed at the first byte not taken; the bytes read ahead
        // are dropped.
        auto stop = [&](IoStat stat, const std::string& expected) {
            u->settle_ahead();
            if (stat == IoStat::End) {
                u->hit_end = true;
                u->at_end = true;
            }
            return Result{stat, Error(unit, u->path, u->record + 1, expected).what()};
        };
        while (records_read < want) {
            if (u->ahead_end - u->ahead_pos < framed) {
                // The bytes of a record torn by the last slice go first.
                const std::size_t left = u->ahead_end - u->ahead_pos;
                if (left) std::memmove(buf.data(), buf.data() + u->ahead_pos, left);
                const std::size_t ask = follows ? std::max(SLICE, framed)
                                                : std::min(per_slice, want - records_read) * framed - left;
                if (buf.size() < left + ask) buf.resize(left + ask);
                // A short read is the end of the file as it stands: a later
                // run reads on from there should it grow.
                std::size_t got = 0;
                while (got < ask) {
                    const ssize_t n = ::pread(fileno(u->file), buf.data() + left + got, ask - got,
                                              u->ahead_at + static_cast<off_t>(got));
                    if (n > 0) got += static_cast<std::size_t>(n);
                    else if (n == 0) break;
                    else if (errno != EINTR) {
                        // The unit is placed at the record the slice was to complete.
                        u->ahead_pos = 0;
                        u->ahead_end = left;
                        return stop(IoStat::Error, std::string("a readable file (") + std::strerror(errno) + ")");
                    }
                }
                u->ahead_at += static_cast<off_t>(got);
                u->ahead_pos = 0;
                u->ahead_end = left + got;
                if (u->ahead_end == 0) return stop(IoStat::End, "a record (end of file)");
                if (u->ahead_end < framed) return stop(IoStat::Error, "a complete record");
            }
            const unsigned char* in = buf.data() + u->ahead_pos;
            const std::size_t whole = std::min((u->ahead_end - u->ahead_pos) / framed, want - records_read);
            float* out = values.data() + records_read * per_record;
            // The step files' records of three and twelve reals copy with a
            // fixed length, which the compiler turns into plain moves. A
            // streamed run of three-real records starts on a 16-byte
            // boundary of `out`: the records before it (three at most) are
            // copied on their own. Twelve-real records stream only from a
            // boundary, which every record then keeps.
            std::size_t lead = 0;
            if (per_record == 3)
                while (lead < whole && (reinterpret_cast<std::uintptr_t>(out + 3 * lead) % 16) != 0) ++lead;
            const bool stream = per_record == 3 && (whole - lead) * 12 >= STREAM_BYTES &&
                                reinterpret_cast<std::uintptr_t>(out + 3 * lead) % 16 == 0;
            const bool stream_twelves = per_record == 12 && whole * 48 >= STREAM_BYTES &&
                                        reinterpret_cast<std::uintptr_t>(out) % 16 == 0;
            RunMagnitudeCheck* const check = current_check;
            const float bound = check ? check->bound() : 0.0f;
            bool below = true;
            std::size_t good = 0;
            if (stream) {
                good = copy_run<12>(in, lead, out);
                if (good == lead) {
                    good += check ? copy_run_3_stream<true>(in + lead * framed, whole - lead, out + 3 * lead, bound, below)
                                  : copy_run_3_stream<false>(in + lead * framed, whole - lead, out + 3 * lead, bound, below);
                }
                // The records before the streamed run were copied through the cache.
                if (check) below = below && values_below(out, 3 * std::min(good, lead), bound);
            } else if (stream_twelves) {
                good = check ? copy_run_12_stream<true>(in, whole, out, bound, below)
                             : copy_run_12_stream<false>(in, whole, out, bound, below);
            } else {
                good = per_record == 3    ? copy_run<12>(in, whole, out)
                       : per_record == 12 ? copy_run<48>(in, whole, out)
                                          : copy_run_any(in, whole, payload, out);
                // A copy kept in the cache is tested there, just written.
                if (check) below = values_below(out, good * per_record, bound);
            }
            if (check) check->add(good * per_record, below);
            u->record += static_cast<long>(good);
            u->ahead_pos += good * framed;
            records_read += good;
            if (good < whole)
                return stop(IoStat::Error, std::to_string(payload) + " bytes in the record");
        }
    } catch (const Error& e) {
        return Result{IoStat::Error, e.what()};
    }
    return {};
}

}  // namespace recio
