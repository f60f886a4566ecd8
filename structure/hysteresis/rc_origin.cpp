// structure/hysteresis/rc_origin.cpp
#include "structure/hysteresis/rc_origin.h"

#include <cmath>

#include "structure/hysteresis/spring_records.h"

namespace dyn {

// Moves a spring's force one increment along a symmetric trilinear skeleton, with unloading and
// reloading on a line through the origin. A trial force is formed on the slope in use, and the
// switch on the state either accepts it or makes one change of branch. Unloading stores its force,
// deformation and branch code in h1 to h3, which the origin line reads later to find its ends and
// the branch to resume. Breaks after the first shorten dx, so the caller has to add dx as
// returned.
void ORIGIN_ORIENTED_RULE(double& k, std::int32_t& state, const double& K1, const double& K2, const double& K3,
                          const double& Qc, double& Q, const double& Qy, const double& Qu, double& h1, double& h2,
                          double& dx, double& delta, double& h3, const int& IRC_NANKA_CL, int& switch_word)
{
    if (state == -1) {
        h1 = Qc;
        h2 = Qc / K1;
        h3 = 0.0;
        state = 0;
        k = K1;
        Q = 0.0;
        delta = 0.0;
    }
    // In this mode k receives a tiny positive slope while the force still follows K3: with K1 =
    // 1000 and K3 = -50, k is about 0.001 and the trial force in states 2 and 4 uses -50.
    const bool softening_out = IRC_NANKA_CL == 1 && K3 <= 0.0;
    auto third_branch = [&] {
        if (softening_out) {
            k = K1 * RC_SOFTENING_FACTOR;
            switch_word = 1;
        } else {
            k = K3;
        }
    };
    // Q and delta are both values from before the step, so their secant passes through the origin:
    // Q = -120 at delta = -0.3 gives k = 400.
    auto unload = [&](std::int32_t to, double code) {
        state = to;
        h1 = std::abs(Q);
        h2 = std::abs(delta);
        k = finite_quotient(std::abs(Q), std::abs(delta), K1);
        h3 = code;
        dx = 0.0;
    };
    // Cut back to the level L: the part of the increment beyond it is dropped.
    auto cut = [&](double f, double L, double slope) {
        Q = L;
        dx -= finite_quotient(f - L, slope, 0.0);
    };
    // The force on K3 reaches the plateau level L when it passes L from the
    // side it started on.
    auto reaches = [&](double f, double L) { return (Q - L) * (f - L) <= 0.0 && (f != Q || Q == L); };

    const double k_old = k;
    const std::int32_t s = (state >= 0 && state <= 8) ? state : 0;
    const double f = (s == 2 || s == 4) ? Q + K3 * dx : Q + k * dx;
    switch (s) {
    case 0:
        if (dx > 0.0 && f >= Qc) {
            state = 1;
            k = K2;
            Q = Qc + K2 * finite_quotient(f - Qc, k_old, 0.0);
            return;
        }
        if (dx <= 0.0 && f <= -Qc) {
            state = 3;
            k = K2;
            Q = K2 * finite_quotient(f + Qc, k_old, 0.0) - Qc;
            return;
        }
        break;
    case 1:
        if (dx < 0.0) return unload(5, 1.0);
        if (f >= Qy) {
            cut(f, Qy, k);
            state = 2;
            third_branch();
            return;
        }
        break;
    case 3:
        if (dx > 0.0) return unload(6, 3.0);
        if (f <= -Qy) {
            cut(f, -Qy, k);
            state = 4;
            third_branch();
            return;
        }
        break;
    case 2:
    case 4: {
        const bool pos = s == 2;
        if (pos ? dx < 0.0 : dx > 0.0) return unload(pos ? 5 : 6, pos ? 2.0 : 4.0);
        // Repeated on steps that stay on the branch, because third_branch runs only on entry.
        if (softening_out) switch_word = 1;
        const double level = pos ? Qu : -Qu;
        if (reaches(f, level)) {
            cut(f, level, K3);
            state = pos ? 7 : 8;
            k = RC_PLATEAU_STIFFNESS;
            return;
        }
        break;
    }
    case 5:
    case 6: {
        const bool from_pos = s == 5;
        const bool up = from_pos ? dx >= 0.0 : dx > 0.0;
        // A zero increment counts towards the side that was unloaded.
        if (up && f >= h1) {
            cut(f, h1, k);
            const int code = static_cast<int>(h3);
            // The code picks the level of the branch and the end reached picks its sign: after
            // unloading from state 1 at 120, reaching -120 enters state 3.
            if (code == (from_pos ? 1 : 3)) {
                state = 1;
                k = K2;
            } else if (code == (from_pos ? 2 : 4)) {
                state = 2;
                third_branch();
            } else {
                state = 7;
                k = RC_PLATEAU_STIFFNESS;
            }
            return;
        }
        if (!up && f <= -h1) {
            cut(f, -h1, k);
            const int code = static_cast<int>(h3);
            if (code == (from_pos ? 1 : 3)) {
                state = 3;
                k = K2;
            } else if (code == (from_pos ? 2 : 4)) {
                state = 4;
                third_branch();
            } else if (from_pos || code == 6) {
                state = 8;
                k = RC_PLATEAU_STIFFNESS;
            }
            return;
        }
        break;
    }
    case 7:
        if (dx < 0.0) return unload(5, 5.0);
        break;
    case 8:
        if (dx > 0.0) return unload(6, 6.0);
        break;
    default:
        break;
    }
    // Reached when no branch changed: the trial force stands and dx is kept whole.
    Q = f;
}

}  // namespace dyn
