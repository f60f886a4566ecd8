/*
 * Reports vibration modes at a load step and the modes of the linear buckling run. The vibration
 * path only fills in a heading and leaves the work to the dynamic solver's table writer. The
 * buckling path formats its own records and sends the same node values to a file unit and to the
 * message log. Both scale the caller's mode vectors in place, so later users of those vectors see
 * the scaled shapes.
 */
#include "statsolve/core/eigen/mode_output.h"

#include <array>

#include "structure/eigen/mode_tables.h"
#include "structure/casefiles/message_log.h"
#include "platform/recio/recio.h"

namespace statsolve {

void MODE_TABLE_STATIC(const int& n, const dyn::ParameterC& Parameter, const dyn::EigenRecord& Eigen_d,
                       const Array1<dyn::NodeData>& Node_data, Vec1<const double> lambda, Mat1<double> vectors,
                       Vec1<double> omega, Vec1<const double> M, const dyn::SkylineLayout& maxa,
                       Vec1<const double> node_axes, Vec1<double> work1, Vec1<double> work2,
                       const int& teign_flag, const int& teign_unit, Vec1<const std::int32_t> first_holders,
                       const int& step)
{
    dyn::MidcourseHeading heading;
    heading.by_step = true;
    heading.step = step;
    dyn::MODE_TABLE_MIDCOURSE_AT(n, Parameter, Eigen_d, Node_data, lambda, vectors, omega, M, maxa, node_axes, work1,
                                 work2, teign_flag, teign_unit, first_holders, heading);
}

void BUCKLING_MODE_OUTPUT_STATIC(const int& n, const dyn::ParameterC& Parameter, const dyn::EigenRecord& Eigen_s,
                                 const Array1<dyn::NodeData>& Node_data, Vec1<const double> lambda,
                                 Mat1<double> vectors, Vec1<const double> node_axes, Vec1<double>,
                                 const int& mode_flag, const int& mode_unit)
{
    if (mode_flag != 1) return;
    const int nmode = Eigen_s.NMODE;
    // Scaling all modes once before the loop means that file and log show the same normalised
    // shape; the factor lambda(g) is written as it came.
    dyn::NORMALISE_MODES(vectors, n, nmode);
    std::array<double, 6> v{};
    for (int g = 1; g <= nmode; ++g) {
        recio::write(mode_unit, "(I8,F16.8)", g, lambda(g));
        for (int i = 0; i < 3; ++i) dyn::log_text("");
        dyn::log_format("(A,I4,A,F16.8)", " No. of mode ", g, "   Pcr. = ", lambda(g));
        dyn::log_text("");
        dyn::log_format("(2A)", " Point No.       u             v             w        ",
                        "   Theta_x       Theta_y       Theta_z");
        // A view of column g, counted from 1, so the node loop reads the scaled entries without
        // copying them.
        Vec1<const double> x = vectors.col(static_cast<std::size_t>(g));
        for (int p = 1; p <= Parameter.node; ++p) {
            dyn::MODE_NODE_VECTOR(Parameter, Node_data(p), x, node_axes, Vec1<double>(v.data(), 6));
            // Both lines carry five decimals and differ only in field width, 10 against 14.
            recio::write(mode_unit, "(I5,6F10.5)", p, v[0], v[1], v[2], v[3], v[4], v[5]);
            dyn::log_format("(I8,6F14.5)", p, v[0], v[1], v[2], v[3], v[4], v[5]);
        }
    }
}

}  // namespace statsolve
