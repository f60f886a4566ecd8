/*
 * Formats the intermediate results of the reduced-order model as log lines; nothing is computed
 * for later use and no file is touched. Each builder lays down its headings and passes matrices to
 * a shared row writer, which picks a row out of column storage and puts its number in front.
 * Builders are independent and keep no state. Short input arrays mostly cut lines out or show
 * zeros rather than stop the log.
 */
#include "modelwork/control/design_log.h"

#include <algorithm>
#include <cstdint>

#include "modelwork/control/control_design.h"
#include "platform/recio/recio.h"

namespace mw {

namespace {

// Row i of a matrix stored by columns: with 2 rows and 3 columns, row 1 (0-based) takes a[1], a[3]
// and a[5]. Elements beyond the end of a read as 0, so a short or empty matrix still prints
// full-width rows.
std::vector<double> row_of(const std::vector<double>& a, std::size_t rows, std::size_t cols, std::size_t i)
{
    std::vector<double> r(cols, 0.0);
    for (std::size_t j = 0; j < cols; ++j)
        if (j * rows + i < a.size()) r[j] = a[j * rows + i];
    return r;
}

void add_rows(std::vector<std::string>& out, const std::vector<double>& a, int rows, int cols, const char* fmt)
{
    for (int i = 0; i < rows; ++i)
        out.push_back(numbered_row(i + 1, row_of(a, std::size_t(rows), std::size_t(cols), std::size_t(i)), fmt));
}

void two_empty(std::vector<std::string>& out)
{
    out.push_back("");
    out.push_back("");
}

}  // namespace

// The format is applied to one value at a time, so fmt must describe a single number; the row
// grows with the values and is not wrapped.
std::string numbered_row(int index, const std::vector<double>& values, const char* fmt)
{
    std::string line = recio::format("(I4)", int32_t(index));
    for (double v : values) line += recio::format(fmt, v);
    return line;
}

std::vector<std::string> eigen_damping_log(const std::vector<int>& modes, const std::vector<double>& h,
                                           const std::vector<double>& lambda, const std::vector<double>& C)
{
    std::vector<std::string> out{"", "固有値と減衰", ""};
    // The shortest of the four arrays decides how many modes are listed.
    for (std::size_t i = 0; i < modes.size() && i < h.size() && i < lambda.size() && i < C.size(); ++i) {
        out.push_back("モード番号：" + recio::format("(I4)", int32_t(modes[i])) + "  減衰定数：" +
                      recio::format("(F12.4)", h[i]));
        out.push_back("λ：" + recio::format("(F12.4)", lambda[i]) + "   C：" + recio::format("(F12.4)", C[i]));
    }
    return out;
}

std::vector<std::string> normalisation_log(const std::vector<int>& modes, const std::vector<double>& phi,
                                           const std::vector<double>& mass, const std::vector<int>& unscaled)
{
    std::vector<std::string> out;
    const std::size_t rows = 3 * mass.size();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        two_empty(out);
        out.push_back("振動モードの正規化" + recio::format("(I4)", int32_t(modes[i])));
        // The list holds positions among the adopted modes, not mode numbers, hence the comparison
        // with i. The heading is already out, so a skipped mode still shows its number.
        if (std::find(unscaled.begin(), unscaled.end(), int(i)) != unscaled.end()) continue;
        // Guards the pointer below: mode i needs its whole column of 3N values in phi.
        if (phi.size() < (i + 1) * rows) continue;
        for (std::size_t k = 0; k < mass.size(); ++k) {
            // With two nodes a column has 6 values, so the second node of the second mode starts
            // at 1 * 6 + 3 * 1 = 9.
            const double* x = &phi[i * rows + 3 * k];
            out.push_back(recio::format("(I4,4F12.5)", int32_t(k + 1), x[0], x[1], x[2], mass[k]));
        }
    }
    return out;
}

std::vector<std::string> sensor_matrix_log(const std::vector<double>& Phi_s, int c, int s)
{
    std::vector<std::string> out;
    two_empty(out);
    out.push_back(" [φcs(c,s)]-1" + recio::format("(2I4)", int32_t(c), int32_t(s)));
    add_rows(out, Phi_s, c, s, "(F12.4)");
    return out;
}

std::vector<std::string> state_terms_log(const std::vector<double>& Kc, const std::vector<double>& Cc, int c)
{
    std::vector<std::string> out;
    two_empty(out);
    out.push_back("状態方程式の剛性項");
    add_rows(out, Kc, c, c, "(F12.4)");
    two_empty(out);
    out.push_back("状態方程式の減衰項");
    add_rows(out, Cc, c, c, "(F12.4)");
    return out;
}

std::vector<std::string> modal_input_log(const std::vector<double>& phi, int c, int N,
                                         const std::vector<std::pair<int, int>>& ends,
                                         const std::vector<double>& R_mc, const std::vector<double>& K_B)
{
    std::vector<std::string> out;
    const int m = int(ends.size());
    const std::size_t rows = 3 * std::size_t(std::max(N, 0));
    two_empty(out);
    out.push_back("Rmc(m) " + recio::format("(I4)", int32_t(m)));
    const auto on_node = [&](int node) { return node >= 1 && node <= N; };
    // If R_mc does not hold three components for all m controllers, no direction or projection
    // line is written, but the B1c matrix still follows.
    for (int i = 0; i < m && R_mc.size() >= 3 * std::size_t(m); ++i) {
        const double* e = &R_mc[3 * std::size_t(i)];
        out.push_back(recio::format("(I4,3F12.4)", int32_t(i + 1), e[0], e[1], e[2]));
        const auto [a, b] = ends[std::size_t(i)];
        // Node numbers are 1-based and index phi directly below. A controller with an end outside
        // 1..N keeps its direction line and loses its projection terms.
        if (!on_node(a) || !on_node(b) || phi.size() < rows * std::size_t(c)) continue;
        for (int k = 0; k < c; ++k) {
            double sum = 0;
            for (int d = 0; d < 3; ++d) {
                const double pb = phi[std::size_t(k) * rows + 3 * std::size_t(b - 1) + std::size_t(d)];
                const double pa = phi[std::size_t(k) * rows + 3 * std::size_t(a - 1) + std::size_t(d)];
                // The mode's relative displacement, end j minus end i, projected on the
                // controller's direction. The line shows the running sum, so the third component's
                // line carries the full projection: differences 0.3, 0, 0.4 along (0.6, 0, 0.8)
                // show 0.18, 0.18, 0.50.
                sum += (pb - pa) * e[d];
                out.push_back(recio::format("(4I4)", int32_t(k + 1), int32_t(d + 1), int32_t(b), int32_t(a)) + ":" +
                              recio::format("(4F12.4)", sum, pb, pa, e[d]));
            }
        }
    }
    out.push_back("B1c(c,m) " + recio::format("(2I4)", int32_t(c), int32_t(m)));
    add_rows(out, K_B, c, m, "(F12.4)");
    return out;
}

std::vector<std::string> independent_input_log(int c, int m, const BraceTables& t, const std::vector<double>& K_B)
{
    std::vector<std::string> out;
    two_empty(out);
    out.push_back("Rmc(m) " + recio::format("(I4)", int32_t(m)));
    out.push_back("各制御器のj端情報 ");
    out.push_back("制御器番号   j端数 ：j端制御器番号");
    // Stops at the shorter of the two tables if they cover fewer than m controllers.
    for (int i = 0; i < m && std::size_t(i) < t.jcount.size() && std::size_t(i) < t.jlist.size(); ++i) {
        const std::vector<int>& list = t.jlist[std::size_t(i)];
        // The count printed is the table's own jcount entry, while the numbers after the colon
        // follow the list's length.
        std::string line = recio::format("(2I10)", int32_t(i + 1), int32_t(t.jcount[std::size_t(i)])) + ":";
        for (std::size_t r = 0; r < list.size(); ++r) {
            // The line breaks before the 11th, 21st, ... entry, not after the 10th, so a list of
            // exactly ten leaves no blank line behind. Twelve entries give a line of ten and one
            // of two, the second without a controller number; an empty list still gives its one
            // line.
            if (r > 0 && r % 10 == 0) {
                out.push_back(line);
                line.clear();
            }
            line += recio::format("(I4)", int32_t(list[r]));
        }
        out.push_back(line);
    }
    out.push_back("B1x(c,m) " + recio::format("(2I4)", int32_t(c), int32_t(m)));
    add_rows(out, K_B, c, m, "(F12.4)");
    return out;
}

std::vector<std::string> virtual_input_log(const std::vector<double>& K_B, int c, int m)
{
    std::vector<std::string> out;
    two_empty(out);
    out.push_back("B1(c,m)" + recio::format("(2I4)", int32_t(c), int32_t(m)));
    out.push_back("");
    // Exponent form here, where the other matrices use F12.4, so very small or large coefficients
    // keep their digits.
    add_rows(out, K_B, c, m, "(E12.4)");
    return out;
}

}  // namespace mw
