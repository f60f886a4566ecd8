// The readers of dibm_d, stsp_d, stbm_d, ave_d and Stra_D (member_records.h).
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "structure/output/member_records.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// One stsp_d record: a code and up to seven reals (the console solver writes
// four); the values the record lacks are 0. 0 read, -1 end of file, 1 damaged.
int read_section_point(int unit, int32_t& code, std::array<float, 7>& v)
{
    v.fill(0.0f);
    recio::Result r = recio::try_read_record(unit, code, v);
    if (r.ok()) return 0;
    if (r.end()) return -1;
    try {
        for (std::size_t k = 6; k-- > 0;) {
            recio::backspace(unit);
            std::span<float> head(v.data(), k);
            if (recio::try_read_record(unit, code, head).ok()) {
                std::fill(v.begin() + std::ptrdiff_t(k), v.end(), 0.0f);
                return 0;
            }
        }
    } catch (const recio::Error&) {
    }
    return 1;
}

}  // namespace

int READ_DIBM_D_HEADER(const int& unit, std::array<float, 4>& header)
{
    return recio::try_read_record(unit, header).ok() ? 0 : -1;
}

int READ_DIBM_D_RECORD(const int& unit, std::array<float, 3>& values)
{
    return recio::try_read_record(unit, values).ok() ? 0 : -1;
}

namespace {

// One step of stsp_d in the presenter's placement (`as_written` false) or
// as the solver writes it.
void read_spring_step(const ResultCase& c, int& status, const int& step, const int& member_count,
                      Vec1<const int32_t> element_point_kind, Vec1<const int32_t> member_element,
                      std::span<int32_t> codes, std::span<float> values4, std::span<float> values1,
                      std::span<float> values2, std::span<float> values3, Vec1<const int32_t> element_m_type,
                      std::span<float> values7, std::span<float> values5, std::span<float> values6, bool as_written)
{
    constexpr int unit = STEP_READ_UNIT;
    if (status == 0) {
        if (!open_result_file(c, RESULT_STSP_D, unit, true)) status = -1;
        return;
    }
    if (status == -1) {
        recio::try_close(unit);
        return;
    }
    if (member_count < 1) return;
    const std::array<std::span<float>, 7> value{values1, values2, values3, values4, values5, values6, values7};
    auto refuse = [&] {
        status = -1;
        recio::try_close(unit);
    };
    const std::size_t slot = std::size_t(member_count) * 5;
    std::size_t smallest = codes.size();
    for (const auto& a : value) smallest = std::min(smallest, a.size());
    if (step < 0 || (std::size_t(step) + 1) * slot > smallest || member_element.size() < std::size_t(member_count))
        return refuse();
    const std::size_t base = std::size_t(step) * slot;
    for (int m = 1; m <= member_count; ++m) {
        const int e = member_element(std::size_t(m));
        if (e < 1 || std::size_t(e) > element_point_kind.size() || std::size_t(e) > element_m_type.size()) return refuse();
        const int kind = element_point_kind(std::size_t(e));
        if (kind < 1 || kind > 4) return refuse();
        const int m_type = element_m_type(std::size_t(e));
        const std::size_t at = base + std::size_t(m - 1) * 5;   // point p at at + p - 1
        const bool two = STSP_D_RECORD_COUNT(kind) == 2;
        const int order2[2] = {1, 2}, order3[3] = {1, 3, 2}, written3[3] = {1, 2, 3};
        const int* order = two ? order2 : as_written ? written3 : order3;
        for (int k = 0; k < STSP_D_RECORD_COUNT(kind); ++k) {
            int32_t code = 0;
            std::array<float, 7> v{};
            if (read_section_point(unit, code, v) != 0) return refuse();
            const std::size_t p = at + std::size_t(order[k] - 1);
            codes[p] = code;
            for (std::size_t q = 0; q < 7; ++q) value[q][p] = v[q];
        }
        if (as_written) continue;
        auto val = [&](int q, int p) -> float& { return value[std::size_t(q - 1)][at + std::size_t(p - 1)]; };
        if (two && m_type >= 3 && m_type <= 6) {
            val(1, 3) = val(1, 2) * 100000.0f;
            val(1, 2) = val(1, 1);
        } else if (!two && (m_type == 13 || m_type == 33)) {
            val(1, 3) = val(4, 2) * 100000.0f;
            val(4, 2) = val(4, 3);
            val(4, 3) = val(4, 1);
        }
    }
}

}  // namespace

void READ_SPRING_STRESS(const ResultCase& c, int& status, const int& step, const int& member_count,
                        Vec1<const int32_t> element_point_kind, Vec1<const int32_t> member_element,
                        std::span<int32_t> codes, std::span<float> values4, std::span<float> values1,
                        std::span<float> values2, std::span<float> values3, Vec1<const int32_t> element_m_type,
                        std::span<float> values7, std::span<float> values5, std::span<float> values6)
{
    read_spring_step(c, status, step, member_count, element_point_kind, member_element, codes, values4, values1,
                     values2, values3, element_m_type, values7, values5, values6, false);
}

void READ_SPRING_STRESS_AS_WRITTEN(const ResultCase& c, int& status, const int& step, const int& member_count,
                                   Vec1<const int32_t> element_point_kind, Vec1<const int32_t> member_element,
                                   std::span<int32_t> codes, std::span<float> values4, std::span<float> values1,
                                   std::span<float> values2, std::span<float> values3,
                                   Vec1<const int32_t> element_m_type, std::span<float> values7,
                                   std::span<float> values5, std::span<float> values6)
{
    read_spring_step(c, status, step, member_count, element_point_kind, member_element, codes, values4, values1,
                     values2, values3, element_m_type, values7, values5, values6, true);
}

void READ_STBM_D_HEADER(const ResultCase& c, int& status, int& N1, std::span<int32_t> A, std::span<int32_t> B)
{
    constexpr int unit = FIBRE_READ_UNIT;
    status = -1;
    std::fill(A.begin(), A.end(), 0);
    std::fill(B.begin(), B.end(), 0);
    if (!open_result_file(c, RESULT_STBM_D, unit, true)) return;
    int32_t n = 0;
    if (recio::try_read_record(unit, n).ok()) {
        N1 = n;
        if (n > 0 && std::size_t(n) <= A.size() && std::size_t(n) <= B.size()) {
            std::span<int32_t> a = A.first(std::size_t(n)), b = B.first(std::size_t(n));
            if (recio::try_read_record(unit, a).ok() && recio::try_read_record(unit, b).ok()) status = 0;
            else {
                std::fill(A.begin(), A.end(), 0);
                std::fill(B.begin(), B.end(), 0);
            }
        }
    }
    recio::try_close(unit);
}

namespace {

// The header copy and counters one stbm_d reader keeps between its calls.
struct StbmState {
    std::vector<int32_t> A, B, C, D;
    int T = 0;            // selected section, 1-based
    int triples = 0;      // section-value triples stored
    int index = 0;        // entries stored in the history
    std::vector<float> a, b;   // record buffers of the widest section
};
StbmState stbm_sections, stbm_fibre;

// Mode 0 of both readers: the header and the selected section. False (unit
// closed) when the file or the selection cannot be used.
bool stbm_open(const ResultCase& c, StbmState& s, int& N1, int& N2, int f, int& r)
{
    constexpr int unit = SECTION_READ_UNIT;
    s = StbmState{};
    if (!open_result_file(c, RESULT_STBM_D, unit, true)) return false;
    auto fail = [&] {
        recio::try_close(unit);
        return false;
    };
    int32_t n1 = 0, n2 = 0;
    if (!recio::try_read_record(unit, n1).ok() || n1 < 1) return fail();
    s.A.resize(std::size_t(n1));
    s.B.resize(std::size_t(n1));
    if (!recio::try_read_record(unit, s.A).ok() || !recio::try_read_record(unit, s.B).ok()) return fail();
    if (!recio::try_read_record(unit, n2).ok()) return fail();
    long sum = 0;
    for (int32_t b : s.B) {
        if (b < 0) return fail();
        sum += b;
    }
    if (n2 != sum || n2 < 1) return fail();
    s.C.resize(std::size_t(n2));
    s.D.resize(std::size_t(n2));
    if (!recio::try_read_record(unit, s.C).ok() || !recio::try_read_record(unit, s.D).ok()) return fail();
    int widest = 0;
    for (int32_t d : s.D) {
        if (d < 0) return fail();
        widest = std::max(widest, int(d));
    }
    N1 = n1;
    N2 = n2;
    if (f < 1 || f > n1) return fail();
    if (r > s.B[std::size_t(f - 1)]) r = s.B[std::size_t(f - 1)];
    const int before = std::accumulate(s.B.begin(), s.B.begin() + (f - 1), 0);
    s.T = before + std::max(r, 0);
    if (s.T < 1 || s.T > n2) return fail();
    s.a.resize(std::size_t(widest));
    s.b.resize(std::size_t(widest) + 3);
    return true;
}

// Reads the records a and b of section k. False at the end or on damage.
bool stbm_records(StbmState& s, int k)
{
    const std::size_t d = std::size_t(s.D[std::size_t(k - 1)]);
    std::span<float> a(s.a.data(), d), b(s.b.data(), d + 3);
    return recio::try_read_record(SECTION_READ_UNIT, a).ok() && recio::try_read_record(SECTION_READ_UNIT, b).ok();
}

}  // namespace

void READ_STBM_D(const ResultCase& c, const int& mode, int& status, int& N1, int& N2, const int& f, int& r,
                 int& values_per_step, std::span<float> stress, const int& total_values, int& fibre_model,
                 std::span<float> section_values)
{
    StbmState& s = stbm_sections;
    constexpr int unit = SECTION_READ_UNIT;
    status = 0;
    if (mode == 0) {
        if (!stbm_open(c, s, N1, N2, f, r)) {
            status = -1;
            return;
        }
        values_per_step = s.D[std::size_t(s.T - 1)];
        fibre_model = s.C[std::size_t(s.T - 1)];
        return;
    }
    if (mode != 1) {
        recio::try_close(unit);
        return;
    }
    auto finish = [&] {
        status = -1;
        recio::try_close(unit);
    };
    if (s.T < 1) return finish();
    const int limit = std::min(total_values, int(std::min<std::size_t>(stress.size(), 0x7fffffff)));
    for (int k = 1; k <= int(s.D.size()); ++k) {
        if (!stbm_records(s, k)) return finish();
        if (k != s.T) continue;
        if (std::size_t(s.triples) * 3 + 3 <= section_values.size()) {
            std::copy_n(s.b.begin(), 3, section_values.begin() + std::ptrdiff_t(s.triples) * 3);
            ++s.triples;
        }
        for (int q = 0; q < s.D[std::size_t(k - 1)]; ++q) {
            if (s.index >= limit) return finish();
            stress[std::size_t(s.index++)] = s.a[std::size_t(q)];
        }
        if (s.index >= limit) return finish();
    }
}

void READ_STBM_D_SECTION(const ResultCase& c, const int& mode, int& status, int& N1, int& N2, const int& f,
                         int& r, const int& j, int& values_per_step, std::span<float> stress,
                         std::span<float> strain, const int& steps_to_load, int& fibre_model,
                         float& largest_stress, float& largest_strain)
{
    StbmState& s = stbm_fibre;
    constexpr int unit = SECTION_READ_UNIT;
    status = 0;
    if (mode == 0) {
        if (!stbm_open(c, s, N1, N2, f, r) || j < 1 || j > s.D[std::size_t(s.T - 1)]) {
            recio::try_close(unit);
            s.T = 0;
            status = -1;
            return;
        }
        values_per_step = s.D[std::size_t(s.T - 1)];
        fibre_model = s.C[std::size_t(s.T - 1)];
        largest_stress = 0.0f;
        largest_strain = 0.0f;
        return;
    }
    if (mode != 1) {
        recio::try_close(unit);
        return;
    }
    auto finish = [&] {
        status = -1;
        recio::try_close(unit);
    };
    if (s.T < 1) return finish();
    const long limit = std::min<long>(steps_to_load, long(std::min(stress.size(), strain.size())));
    if (s.index >= limit) return finish();
    for (int k = 1; k <= int(s.D.size()); ++k) {
        if (!stbm_records(s, k)) return finish();
        if (k != s.T) continue;
        const float sv = s.a[std::size_t(j - 1)], ev = s.b[std::size_t(j + 2)];
        stress[std::size_t(s.index)] = sv;
        strain[std::size_t(s.index)] = ev;
        ++s.index;
        largest_stress = std::max(largest_stress, std::abs(sv));
        largest_strain = std::max(largest_strain, std::abs(ev));
        if (s.index >= limit) return finish();
    }
}

namespace {

void fibre_values(const ResultCase& c, int kind, bool close_at_header_end, int& status, Vec1<float> array,
                  int capacity, int first, int chunk)
{
    constexpr int unit = FIBRE_READ_UNIT;
    if (status == 0) {
        if (!open_result_file(c, kind, unit, true)) status = -1;
        return;
    }
    if (status == 2) {
        int32_t n = 0;
        if (recio::try_read_record(unit, n).ok()) status = n;
        else {
            status = -1;
            if (close_at_header_end) recio::try_close(unit);
        }
        return;
    }
    if (status != 1) {
        recio::try_close(unit);
        status = 0;
        return;
    }
    status = 0;
    if (long(first) + chunk < first) return;
    const long cap = std::min<long>(capacity, long(array.size()));
    for (long i = first; i <= long(first) + chunk; ++i) {
        float v = 0.0f;
        if (!recio::try_read_record(unit, v).ok()) {
            status = -1;
            for (long k = std::max(i, 1L); k <= cap; ++k) array(std::size_t(k)) = 0.0f;
            return;
        }
        if (i >= 1 && i <= cap) array(std::size_t(i)) = v;
    }
}

}  // namespace

void READ_FIBRE_STRESS(const ResultCase& c, int& status, Vec1<float> array, const int& capacity,
                       const int& first, const int& chunk)
{
    fibre_values(c, RESULT_AVE_D, false, status, array, capacity, first, chunk);
}

void READ_FIBRE_STRAIN(const ResultCase& c, int& status, Vec1<float> array, const int& capacity,
                       const int& first, const int& chunk)
{
    fibre_values(c, RESULT_STRA_D, true, status, array, capacity, first, chunk);
}

}  // namespace dyn
