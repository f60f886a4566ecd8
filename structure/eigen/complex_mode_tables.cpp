/*
 * Writes the mode table of a damped eigenvalue analysis: the counts, one line of frequencies and
 * damping per mode, then the shapes node by node. Both public functions return at once unless flag
 * is 1 and otherwise call one shared template. They differ in the rule that gives a mode's real
 * column and in whether the title prints that column. The imaginary part comes from the column
 * after it, so a mode needs two adjacent columns.
 */
#include "structure/eigen/complex_mode_tables.h"

#include <cmath>

#include "platform/recio/recio.h"

namespace dyn {

namespace {

constexpr double TWO_PI_SINGLE = static_cast<double>(6.283184f);

// Writes the whole file; column(i) gives mode i's real column (its
// imaginary column follows), with_index adds it to the mode line.
template <class Column>
void write_c_eign(const ParameterC& Parameter_C, const EigenRecord& Eigen_d, const Array1<NodeData>& Node_data,
                  Vec1<const double> lr, Vec1<const double> li, Mat1<const double> vectors,
                  Vec1<const double> d_re, Vec1<const double> d_im, int unit, bool with_index, Column column)
{
    const int nmode = Eigen_d.NMODE;
    recio::write(unit, "(2I8)", nmode, Parameter_C.node);
    recio::write(unit, "(3A)", "モード番号 固有値(実)　   固有値(虚)", "  固有角振動数(ω)    ",
                 "固有振動数(f)   固有周期(秒)   減衰定数(h)");
    // Without modes the file still has its counts and heads, so a reader meets a mode count rather
    // than an empty file.
    if (nmode < 1) return;
    for (int i = 1; i <= nmode; ++i) {
        const double omega = std::sqrt(lr(i) * lr(i) + li(i) * li(i));
        // For λ = −3 + 4i: ω = 5, T = 6.283184 / 5 = 1.2566, f = 0.7958 and h = 3 / 5 = 0.6. For λ
        // = 0 the zeros set here stand, and no division by zero takes place.
        double f = 0.0, T = 0.0, h = 0.0;
        if (omega != 0.0) {
            T = TWO_PI_SINGLE / omega;
            f = 1.0 / T;
            h = -lr(i) / omega;
        }
        recio::write(unit, "(I5,8E16.8)", i, lr(i), li(i), omega, f, T, h, d_re(i), d_im(i));
    }
    const int rows = static_cast<int>(vectors.rows());
    for (int i = 1; i <= nmode; ++i) {
        const int c = column(i);
        if (with_index)
            recio::write(unit, "(A,2I5)", " 振動モード", i, c);
        else
            recio::write(unit, "(A,I5)", " 振動モード", i);
        for (int k = 1; k <= Parameter_C.node; ++k) {
            // Cleared for each node, so a component skipped below is written as 0 and not as the
            // value of the node before.
            double v[12] = {};
            for (int f = 1; f <= 6; ++f) {
                const int e = Node_data(k).dof(f);
                // An unknown number outside the vectors (a damaged record)
                // reads as no unknown rather than past the array.
                if (e <= 0 || e > rows) continue;
                // The imaginary part lies six places behind the real one: f = 2 fills v[1] and
                // v[7].
                v[f - 1] = vectors(e, c);
                v[f + 5] = vectors(e, c + 1);
            }
            recio::write(unit, "(I5,12E16.8)", k, Vec1<const double>(v, 12));
        }
    }
}

}  // namespace

void MODE_TABLE_COMPLEX(const int& /*n*/, const ParameterC& Parameter_C, const EigenRecord& eigen_d,
                        const Array1<NodeData>& Node_data, Vec1<const double> lr, Vec1<const double> li,
                        Mat1<const double> vectors, Vec1<const double> d_re, Vec1<const double> d_im,
                        Vec1<const int32_t> index, const int& flag, const int& unit)
{
    if (flag != 1) return;
    write_c_eign(Parameter_C, eigen_d, Node_data, lr, li, vectors, d_re, d_im, unit, true,
                 [&](int i) { return static_cast<int>(index(i)); });
}

void MODE_TABLE_COMPLEX_PAIRS(const int& /*L*/, const ParameterC& Parameter_C, const EigenRecord& eigen_d,
                              const Array1<NodeData>& Node_data, Vec1<const double> lr, Vec1<const double> li,
                              Mat1<const double> vectors, Vec1<const double> d_re, Vec1<const double> d_im,
                              const int& flag, const int& unit)
{
    if (flag != 1) return;
    write_c_eign(Parameter_C, eigen_d, Node_data, lr, li, vectors, d_re, d_im, unit, false,
                 [](int i) { return 2 * i - 1; });
}

}  // namespace dyn
