// dynsolve/core/step/damper_terms.cpp
#include "dynsolve/core/step/damper_terms.h"

#include "dynsolve/core/log/message_log.h"

namespace dyn {

void DAMPER_DAMPING_LOAD(Vec1<double> rhs, const Array1<MemberData>& Member_data, const int& memb,
                         Vec1<const double> vel_n, Vec1<const double> acc_n,
                         const Array1<MemberMatrix>& damper_matrices, const NewmarkRecord& Newmark_P,
                         const int& n_damp_total)
{
    log_format("(A,I4)", "部材減衰=", n_damp_total);
    if (n_damp_total == 0) return;
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        const int d = mb.nm_damp;
        if (d == 0) continue;
        double x[12];
        for (int k = 1; k <= 12; ++k) {
            const int u = mb.end_unknown(k);
            x[k - 1] = u >= 1 ? acc_n(u) * Newmark_P.one_minus_delta_dt + vel_n(u) : 0.0;
        }
        const MemberMatrix& C = damper_matrices(d);
        for (int j = 1; j <= 12; ++j) {
            const int u = mb.end_unknown(j);
            if (u <= 0) continue;
            double F = 0.0;
            for (int k = 1; k <= 12; ++k) F += C(j, k) * x[k - 1];
            log_format("(A,2I4,2F12.4)", "ld_point(irest)=", j, u, F, C(1, 1));
            rhs(u) -= F;
        }
    }
}

}  // namespace dyn
