#include "waves/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace qg {

namespace {

std::string used_name(const std::string& name, int length)
{
    const std::size_t n = std::min(name.size(), std::size_t(std::max(length, 0)));
    std::string s = name.substr(0, n);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

void WRITE_WAVE_FILE(const std::string& name, const int& length, const int& N, const float& dt,
                     Vec1<const float> values, const std::string& title)
{
    const std::string path = used_name(name, length);
    if (path.empty() || N < 0 || std::size_t(N) > values.size()) return;
    // A wave that is no record (a NaN, an infinity) replaces no file.
    if (!std::isfinite(dt)) return;
    for (int i = 1; i <= N; ++i)
        if (!std::isfinite(values(i))) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(WAVE_FILE_UNIT, path, o).ok()) return;
    try {
        recio::write(WAVE_FILE_UNIT, "(A,A)", text::fixed(title, WAVE_TITLE_WIDTH), "\r");
        recio::write(WAVE_FILE_UNIT, "(I8,F10.4,A)", N, dt, "\r");
        for (int first = 1; first <= N; first += 5) {
            const int count = std::min(5, N - first + 1);
            const std::span<const float> line(&values(first), std::size_t(count));
            recio::write(WAVE_FILE_UNIT, "(A,A)", recio::format("(5E15.7)", line), "\r");
        }
        recio::close(WAVE_FILE_UNIT);
    } catch (const recio::Error&) {
        (void)recio::try_close(WAVE_FILE_UNIT, recio::Dispose::Delete);
    }
}

void READ_WAVE_FILE(int& mode, const std::string& name, const int& length, int& N, float& dt,
                    Vec1<float> values, float& maximum)
{
    if (mode == 0) {
        const std::string path = used_name(name, length);
        recio::OpenOptions o;
        o.status = recio::Status::Old;
        o.access = recio::Access::Read;
        if (path.empty() || path.size() > std::size_t(WAVE_NAME_WIDTH) ||
            !recio::try_open(WAVE_FILE_UNIT, path, o).ok()) {
            mode = -1;
            return;
        }
        std::string title;
        std::int32_t n = 0;
        float step = 0.0f;
        if (!recio::try_read_line(WAVE_FILE_UNIT, title).ok() || !recio::try_read(WAVE_FILE_UNIT, "*", n, step).ok() ||
            n < 0 || n > WAVE_LONGEST || !(step > 0.0f) || !std::isfinite(step)) {
            recio::close(WAVE_FILE_UNIT);
            mode = -1;
            return;
        }
        N = n;
        dt = step;
        mode = 0;
        return;
    }
    if (!recio::opened(WAVE_FILE_UNIT)) {
        mode = -1;
        return;
    }
    if (N < 0 || std::size_t(N) > values.size()) {
        recio::close(WAVE_FILE_UNIT);
        mode = -1;
        return;
    }
    std::vector<float> read(std::size_t(N), 0.0f);
    const bool ok = N == 0 || recio::try_read(WAVE_FILE_UNIT, "*", read).ok();
    recio::close(WAVE_FILE_UNIT);
    if (!ok || !std::all_of(read.begin(), read.end(), [](float v) { return std::isfinite(v); })) {
        mode = -1;
        return;
    }
    float peak = 0.0f;
    for (int i = 1; i <= N; ++i) {
        values(i) = read[std::size_t(i - 1)];
        peak = std::max(peak, std::fabs(values(i)));
    }
    maximum = peak;
    mode = 0;
}

}  // namespace qg
