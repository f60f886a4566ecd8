// structure/members/yield_surface.cpp
#include "structure/members/yield_surface.h"

#include <cmath>

#include "structure/members/hinge_yield.h"

namespace dyn {

namespace {

double share(double x, double p) { return p != 0.0 ? x / p : 0.0; }

// |n| of the surface point whose moments give mm = my² + mz²; negative
// when no such point exists (sqrt(mm) > 1).
double surface_n_t19(double mm)
{
    const double cap_edge = YF_BREAK_T19 - YF_CAP_CENTRE_T19;
    if (mm <= YF_CAP_RADIUS2_T19 - cap_edge * cap_edge) return YF_CAP_CENTRE_T19 + std::sqrt(YF_CAP_RADIUS2_T19 - mm);
    const double r = std::sqrt(mm);
    return r <= 1.0 ? std::sqrt(1.0 - r) : -1.0;
}

}  // namespace

double SCALE_TO_YIELD_SURFACE(const int32_t& code, double& N, double& My, double& Mz, const double& Np,
                              const double& Mpy, const double& Mpz)
{
    if (code == 12 || code == 13) {
        N = My = Mz = 0.0;
        return 0.0;
    }
    const double n = share(N, Np), my = share(My, Mpy), mz = share(Mz, Mpz);
    const double nn = n * n, mm = my * my + mz * mz, an = std::abs(n);
    double c = 1.0;          // factor on all three forces
    double n_new = -1.0;     // |n| when only N moves
    if (an <= YF_BREAK_T19) {
        if (nn > YF_TOL_4) c = (std::sqrt(4.0 * nn + mm) - std::sqrt(mm)) / (2.0 * nn);
        else if (mm > 0.0) c = 1.0 / std::sqrt(mm);
    } else {
        const double a2 = YF_CAP_CENTRE_T19 * YF_CAP_CENTRE_T19;
        const double disc = a2 * nn - (a2 - YF_CAP_RADIUS2_T19) * (mm + nn);
        if (disc >= 0.0) {
            c = (YF_CAP_CENTRE_T19 * an + std::sqrt(disc)) / (mm + nn);
        } else {
            // The ray passes beside the cap: keep the moments, move N.
            n_new = surface_n_t19(mm);
            c = n_new >= 0.0 ? n_new / an : 1.0 / std::sqrt(mm);
        }
    }
    if (an > YF_BREAK_T19 && n_new < 0.0 && mm > 1.0) {
        N = 0.0;   // the moments alone lie beyond the surface
        My *= c;
        Mz *= c;
    } else if (n_new >= 0.0) {
        N *= c;
    } else {
        N *= c;
        My *= c;
        Mz *= c;
    }
    return c;
}

}  // namespace dyn
