// reportgen/core/modes.cpp, namespace rg
#include "reportgen/core/modes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/recio/recio.h"
#include "reportgen/core/response_steps.h"
#include "reportgen/core/table_file.h"
#include "structure/eigen/mode_tables.h"

namespace rg {

namespace {

// The guard shared by both table writers, checked before the file is touched. n = 0 passes and
// gives a table with headings only.
bool rows_hold(int n, Vec1<const int32_t> no, Vec1<const float> t, Vec1<const float> bx, Vec1<const float> by,
               Vec1<const float> bz)
{
    return n >= 0 && no.size() >= std::size_t(n) && t.size() >= std::size_t(n) && bx.size() >= std::size_t(n) &&
           by.size() >= std::size_t(n) && bz.size() >= std::size_t(n);
}

}  // namespace

void READ_OMEG_D(const dyn::ResultCase& c, std::vector<int32_t>& mode_no, std::vector<float>& mode_period,
                 std::vector<float>& mode_beta_x, std::vector<float>& mode_beta_y, std::vector<float>& mode_beta_z,
                 int& status)
{
    // Status stays 1 until the last statement, so every early return reports failure. The output
    // arrays are assigned only after the table has been read.
    status = 1;
    int n = 0;
    READ_MODE_COUNT_REPORT(c, n);
    // n starts at 0, so a count that was not set also ends here, before it is used as a size.
    if (n < 1) return;
    std::vector<float> table(5 * std::size_t(n));
    std::array<float, 6> extremes{};
    int read = 0;
    dyn::READ_MODE_TABLE(c, table, n, read, 2, extremes);
    if (read != 0) return;
    // The table is held column by column, n values to a block: with n = 3, block(4) is entries 12
    // to 14. Block 3 is not passed on.
    const auto block = [&](int b) {
        return std::vector<float>(table.begin() + std::ptrdiff_t(b * n), table.begin() + std::ptrdiff_t((b + 1) * n));
    };
    mode_no.resize(std::size_t(n));
    // Mode numbers are generated from the row position, not taken from the table.
    for (int i = 0; i < n; ++i) mode_no[std::size_t(i)] = i + 1;
    mode_beta_x = block(0);
    mode_beta_y = block(1);
    mode_beta_z = block(2);
    mode_period = block(4);
    status = 0;
}

void WRITE_KOYU_HYO_OUT(const std::string& path, const int& length, Vec1<const int32_t> mode_no,
                        Vec1<const float> mode_period, Vec1<const float> mode_beta_x, Vec1<const float> mode_beta_y,
                        Vec1<const float> mode_beta_z, const int& n, int& status)
{
    status = 1;
    if (!rows_hold(n, mode_no, mode_period, mode_beta_x, mode_beta_y, mode_beta_z)) return;
    const bool ok = write_table(path, length, [&](int u) {
        // The headings follow the order of the values in each row: number, period, then the x, y
        // and z factors. A change to one needs the same change to the other, here and in the CSV
        // writer.
        recio::write(u, "(A,2X,A,5X,A,5X,A,5X,A)", "次数", "固有周期", "βx", "βy", "βz");
        for (std::size_t i = 1; i <= std::size_t(n); ++i)
            recio::write(u, "(I4,2X,5F8.4)", mode_no(i), mode_period(i), mode_beta_x(i), mode_beta_y(i),
                         mode_beta_z(i));
    });
    if (ok) status = 0;
}

void WRITE_KOYU_HYO_CSV(const std::string& path, const int& length, Vec1<const int32_t> mode_no,
                        Vec1<const float> mode_period, Vec1<const float> mode_beta_x, Vec1<const float> mode_beta_y,
                        Vec1<const float> mode_beta_z, const int& n, int& status)
{
    status = 1;
    if (!rows_hold(n, mode_no, mode_period, mode_beta_x, mode_beta_y, mode_beta_z)) return;
    const bool ok = write_table(path, length, [&](int u) {
        recio::write(u, "(A,A,A,A,A,A,A,A,A)", "次数", ",", "固有周期", ",", "βx", ",", "βy", ",", "βz");
        for (std::size_t i = 1; i <= std::size_t(n); ++i)
            recio::write(u, "(I4,A,F8.4,A,F8.4,A,F8.4,A,F8.4)", mode_no(i), ",", mode_period(i), ",", mode_beta_x(i),
                         ",", mode_beta_y(i), ",", mode_beta_z(i));
    });
    if (ok) status = 0;
}

// Builds the level values in a local array and copies them to D_mode only after the last member
// has passed its checks. An error part way through the members therefore leaves the zeros set at
// the start, not a half-filled figure.
void PREPARE_MODE_ZU(const dyn::ResultCase& c, const int& n_node, const int& n_memb, std::span<float> D_mode,
                     const int& n_floor, const int& direction, std::span<const float> node_xyz,
                     std::span<const int32_t> memb_node, std::span<const int32_t> memb_kind,
                     std::span<const int32_t> memb_story, int& status, const int& m)
{
    // Cleared before any check, so that each early return leaves zeros. Entries beyond n_floor are
    // cleared too and stay 0.
    std::fill(D_mode.begin(), D_mode.end(), 0.0f);
    const int levels = std::min<int>(n_floor, int(D_mode.size()));
    if (direction < 1 || direction > 3 || n_node < 0 || n_memb < 0 || levels < 0 ||
        node_xyz.size() < 3 * std::size_t(n_node) || memb_node.size() < 2 * std::size_t(n_memb) ||
        memb_kind.size() < std::size_t(n_memb) || memb_story.size() < std::size_t(n_memb)) {
        status = 2;
        return;
    }
    std::vector<float> shape(3 * std::size_t(n_node), 0.0f);
    // For m = 0 no file is read and the shape stays zero, but the members are still checked, so a
    // bad story number gives status 2 even then.
    if (m != 0) {
        float omega = 0.0f;
        int read = 1;
        // A negative m skips the reader, leaves `read` at 1 and so ends with status 1.
        if (m > 0) dyn::READ_MODE_SHAPE(c, shape, n_node, omega, m, read);
        if (read != 0) {
            status = 1;
            return;
        }
    }
    std::vector<float> levels_of(std::size_t(std::max(levels, 0)), 0.0f);
    for (int k = 1; k <= n_memb; ++k) {
        if (memb_kind[std::size_t(k - 1)] != 6) continue;
        int a = memb_node[2 * std::size_t(k - 1)], b = memb_node[2 * std::size_t(k - 1) + 1];
        const int s = memb_story[std::size_t(k - 1)];
        // A story fills entries s − 1 and s, so s may be at most levels − 1: with 4 levels,
        // stories 1 to 3.
        if (a < 1 || a > n_node || b < 1 || b > n_node || s < 1 || s > levels - 1) {
            status = 2;
            return;
        }
        // Swaps local copies only; the model's end order is unchanged.
        if (node_xyz[3 * std::size_t(a - 1) + 2] > node_xyz[3 * std::size_t(b - 1) + 2]) std::swap(a, b);   // b upper
        // Shapes hold three components per node: node 5 in direction 2 is entry 3 · 4 + 1 = 13.
        levels_of[std::size_t(s - 1)] = shape[3 * std::size_t(a - 1) + std::size_t(direction - 1)];
        // The same entry is the lower level of story s + 1. Where both stories have such a member,
        // the one later in member order decides the value.
        levels_of[std::size_t(s)] = shape[3 * std::size_t(b - 1) + std::size_t(direction - 1)];
    }
    std::copy(levels_of.begin(), levels_of.end(), D_mode.begin());
    status = 0;
}

void WRITE_MODE_ZU_OUT(const std::string& path, const int& length, std::span<const float> D_mode,
                       const int& n_story, const int& m, int& status)
{
    status = 1;
    // One entry more than the stories is needed, for the roof. With n_story = 3 the lines are RFL
    // from entry 3, then 3FL, 2FL and 1FL from entries 2, 1 and 0.
    if (n_story < 0 || D_mode.size() < std::size_t(n_story) + 1) return;
    const bool ok = write_table(path, length, [&](int u) {
        recio::write(u, "(A,I3)", "次数：", m);
        recio::write(u, "(A,F10.2)", "  RFL", D_mode[std::size_t(n_story)]);
        for (int k = n_story; k >= 1; --k) recio::write(u, "(I3,A,F10.2)", k, "FL", D_mode[std::size_t(k - 1)]);
    });
    if (ok) status = 0;
}

}  // namespace rg
