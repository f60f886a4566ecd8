/*
 * Moves a target spectrum between a text file and the caller's arrays. Reading takes two calls
 * because the caller learns N from the first and can provide arrays of that size for the second.
 * The points wait in the file-wide `pending` in between, so reads of two files must not be
 * interleaved. Writing is a single call that reports success only after the file is closed.
 */
#include "quakegen/core/target_spectrum_file.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "quakegen/core/soil_text_fields.h"
#include "waves/wave_file.h"

namespace qg {

namespace {

// The points of the last first call, waiting for the second.
struct PendingSpectrum {
    bool ready = false;
    std::vector<float> periods, ordinates;
};
PendingSpectrum pending;

}  // namespace

void READ_TARGET_SPECTRUM(int& status, const std::string& path, const int& pathLength, int& quantity, int& N,
                          Vec1<float> ordinates, Vec1<float> periods, float& firstPeriod, float& lastPeriod,
                          std::string& comment, std::string& title, float& tb, float& tc, float& td)
{
    // The second call hands over the stored points and empties the store, so a repeated second
    // call returns −1.
    if (status == 1) {
        status = -1;
        if (!pending.ready) return;
        const int n = int(pending.periods.size());
        for (int k = 1; k <= n; ++k) {
            periods(k) = pending.periods[std::size_t(k - 1)];
            ordinates(k) = pending.ordinates[std::size_t(k - 1)];
        }
        // periods(1) exists because the first call stores nothing with n below 1.
        firstPeriod = periods(1);
        lastPeriod = periods(n);
        pending = PendingSpectrum{};
        status = 0;
        return;
    }
    // Dropped before the path is even looked at, so a failed first call cannot leave an earlier
    // file's points for the second.
    pending = PendingSpectrum{};
    status = -1;
    const std::string name = used_file_name(path, pathLength);
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    if (name.empty() || !recio::try_open(WAVE_FILE_UNIT, name, o).ok()) return;
    std::string line;
    std::int32_t n = 0, code = 0;
    float b = 0.0f, c = 0.0f, d = 0.0f;
    // The envelope rises as (t/tb)² to tb, holds to tc and decays to td:
    // times in that order, tb above 0, or the envelope divides by zero. A td
    // of 0 takes all three from the magnitude.
    const auto envelope = [&] {
        // A NaN fails these comparisons too, so the second line needs no isfinite.
        if (d == 0.0f) return std::isfinite(b) && std::isfinite(c);
        return b > 0.0f && c >= b && d > c && d <= MAX_ENVELOPE_TIME;
    };
    // The chain stops at the first failure, so n and the times are judged only once they have been
    // read.
    bool ok = recio::try_read_line(WAVE_FILE_UNIT, line).ok() &&
              recio::try_read(WAVE_FILE_UNIT, "*", n, code, b, c, d).ok() && n >= 1 && envelope();
    PendingSpectrum read;
    try {
        // The vectors grow with the pairs really read instead of being sized from n, so a huge
        // count in a short file ends at the missing line, not in a huge allocation.
        for (int k = 0; ok && k < n; ++k) {
            float p = 0.0f, y = 0.0f;
            // The k == 0 test must come before back(), which is undefined on an empty vector. A
            // rejected pair is still pushed, but `read` is then discarded.
            ok = recio::try_read(WAVE_FILE_UNIT, "*", p, y).ok() && p > 0.0f && y > 0.0f && p <= MAX_PERIOD &&
                 y <= MAX_ORDINATE && (k == 0 || p > read.periods.back());
            read.periods.push_back(p);
            read.ordinates.push_back(y);
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    // Reached on success, on a bad value and after bad_alloc alike, so the unit does not stay
    // open.
    recio::close(WAVE_FILE_UNIT);
    if (!ok) return;
    read.ready = true;
    pending = std::move(read);
    // The outputs are assigned from here on, after the last check that can fail.
    N = n;
    quantity = code;
    tb = b;
    tc = c;
    td = d;
    title = text::get_field(line, 1, 30);
    comment = text::get_field(line, 31, 150);
    status = 0;
}

void WRITE_TARGET_SPECTRUM(int& status, const std::string& path, const int& pathLength, const int& quantity,
                           const int& N, Vec1<const float> ordinates, Vec1<const float> periods,
                           const std::string& comment, const std::string& title, const float& tb, const float& tc,
                           const float& td)
{
    status = -1;
    const std::string name = used_file_name(path, pathLength);
    if (name.empty() || N < 0) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(WAVE_FILE_UNIT, name, o).ok()) return;
    try {
        recio::write(WAVE_FILE_UNIT, "(A)", text::fixed(title, 30) + text::fixed(comment, 150));
        recio::write(WAVE_FILE_UNIT, "(A)", "");
        recio::write(WAVE_FILE_UNIT, "(A)",
                     recio::format("(2I12)", N, quantity) + fixed_field(tb, 12, 4, true) + fixed_field(tc, 12, 4, true) +
                         fixed_field(td, 12, 4, true));
        // With N = 0 the loop does not run and the file ends after the header record.
        for (int k = 1; k <= N; ++k)
            recio::write(WAVE_FILE_UNIT, "(A)", fixed_field(periods(k), 12, 4, true) + fixed_field(ordinates(k), 12, 4, true));
        recio::close(WAVE_FILE_UNIT);
        // Set after the close, so an Error thrown by a write or by the close leaves status at −1.
        status = 0;
    } catch (const recio::Error&) {
        (void)recio::try_close(WAVE_FILE_UNIT, recio::Dispose::Delete);
    }
}

}  // namespace qg
