// modelwork/members/wood_calc.cpp, namespace mw
#include "modelwork/members/wood_calc.h"

#include <algorithm>
#include <cmath>

namespace mw {

namespace {

constexpr float kPiF = 3.1415925f;

}  // namespace

RubberBearingResult rubber_bearing(const RubberBearingInput& in)
{
    RubberBearingResult r;
    struct Need {
        float v;
        const char* text;
    };
    // di, e0 and p are left out because zero has a meaning for them: no hole, the 3 G default and
    // no load.
    const Need needs[] = {
        {in.d, "!! 免震ゴムの直径が設定されていません。設定して下さい。"},
        {in.tr, "!! 免震ゴムの１層厚が設定されていません。設定して下さい。"},
        {in.ntr, "!! 免震ゴムの総厚が設定されていません。設定して下さい。"},
        {in.h, "!! 免震ゴムの全長が設定されていません。設定して下さい。"},
        {in.g, "!! 免震ゴムのせん断弾性率が設定されていません。設定して下さい。"},
        {in.eb, "!! 免震ゴムの体積弾性率が設定されていません。設定して下さい。"},
        {in.kappa, "!! 免震ゴムのκが設定されていません。設定して下さい。"},
    };
    for (const Need& n : needs) {
        if (n.v == 0.0f) {
            r.message = n.text;
            return r;
        }
    }
    // A plug as wide as the bearing leaves no rubber: every value below
    // would be zero or undefined.
    if (!(in.di < in.d) || in.di < 0.0f) {
        r.message = "!! 内径が直径以上です。設定して下さい。";
        return r;
    }
    const float ro = 0.5f * in.d;
    const float ri = 0.5f * in.di;
    r.a = kPiF * (ro * ro - ri * ri);
    r.i = 0.25f * kPiF * (ro * ro * ro * ro - ri * ri * ri * ri);
    // This is the ring's area over the free side surface of one layer, reduced: the factor d + di
    // cancels. A solid bearing of 80 with 0.6 layers gives 80 / 2.4 = 33.3.
    r.s1 = (in.d - in.di) / (4.0f * in.tr);
    r.s2 = (in.d - in.di) / in.ntr;
    r.e0 = in.e0 == 0.0f ? 3.0f * in.g : in.e0;
    // With g 0.392, kappa 0.85 and s1 33.3, e0 is 1.176 and ec comes to about 2220 N/mm2.
    r.ec = r.e0 * (1.0f + 2.0f * in.kappa * r.s1 * r.s1);
    r.er = r.e0 * (1.0f + 0.6666667f * in.kappa * r.s1 * r.s1);
    // The bulk modulus acts in series with ec, so the result stays below both, and 0.1 turns N/mm2
    // into kN/cm2. An ec of 2220 with eb 1200 gives about 779 N/mm2, or 77.9.
    r.ecb = 0.1f * r.ec * in.eb / (r.ec + in.eb);
    r.erb = 0.1f * r.er * in.eb / (r.er + in.eb);
    // The rubber's thickness alone is taken to deform, so the rigidity is scaled up by h / ntr to
    // apply over the whole height. ks is scaled the same way.
    r.krc = r.erb * r.i * in.h / in.ntr;
    r.ks = 0.1f * in.g * r.a * in.h / in.ntr;
    // Without bending rigidity the root would be 1 and the buckling load zero, the case refused
    // below.
    const double root = std::sqrt(static_cast<double>(4.0f * kPiF * kPiF * r.krc / (r.ks * in.h * in.h) + 1.0f));
    r.pcr = static_cast<float>(root - 1.0) * (0.5f * r.ks);
    r.k0 = r.ks / in.h;
    if (r.pcr == 0.0f || !std::isfinite(r.pcr)) {
        // The values computed so far stay in r on this return, so a caller has to test message
        // before reading them.
        r.message = "!! 座屈荷重がゼロとなっています。";
        return r;
    }
    // At or above the buckling load the horizontal stiffness is zero or
    // negative: no bearing can carry that.
    if (std::fabs(in.p) >= r.pcr) {
        r.message = "!! 想定軸力が座屈荷重を超えています。";
        return r;
    }
    // The ratio is squared, so compression and tension soften the bearing alike. At half the
    // buckling load kh is 0.75 of k0.
    const float ratio = in.p / r.pcr;
    r.kh = (1.0f - ratio * ratio) * r.k0;
    return r;
}

BearingSkeleton bearing_skeleton(const BearingSkeletonInput& in)
{
    BearingSkeleton s;
    if (in.kind == 1) {
        // Without a damper the skeleton is a straight line, and equal stiffnesses are accepted.
        // Kinds 2 and 3 refuse them because they divide by k1 - k2.
        if (in.kd1 == 0.0f) {
            s.k1 = s.k2 = in.kh;
            s.qy = in.qd;
        } else {
            if (in.kd2 == 0.0f) {
                s.message = "!! ダンパーの第二剛性が設定されていません。設定して下さい。";
                return s;
            }
            if (in.qd == 0.0f) {
                s.message = "!! ダンパーの第一折れ点が設定されていません。設定して下さい。";
                return s;
            }
            s.k1 = in.kh + in.kd1;
            s.k2 = in.kh + in.kd2;
            // The damper yields at a displacement of qd / kd1, and the rubber adds kh times that.
            // With kh 10, kd1 100 and qd 50 the knee is at 50 + 5 = 55.
            s.qy = in.qd + in.qd * in.kh / in.kd1;
        }
    } else if (in.kind == 2) {
        if (in.heq == 0.0f) {
            s.message = "!! 等価減衰比heqが設定されていません。設定して下さい。";
            return s;
        }
        if (in.qm == 0.0f) {
            s.message = "!! 最大荷重Qmが設定されていません。設定して下さい。";
            return s;
        }
        if (in.qu == 0.0f) {
            s.message = "!! 切片荷重Quが設定されていません。設定して下さい。";
            return s;
        }
        const float u = in.qu / in.qm;
        // With a positive kh, a negative value here always puts k1 below k2, as k1 - k2 equals
        // 2u²·kh / den. The last check of the function then refuses it.
        const float den = 2.0f * u - kPiF * in.heq;
        // 2u = π·heq leaves the first stiffness undefined.
        if (std::fabs(den) < 1e-6f) {
            s.message = "!! 切片比と等価減衰比の組合せでは第１剛性が求まりません。再設定して下さい。";
            return s;
        }
        s.u = u;
        s.keq = in.kh;
        s.k2 = (1.0f - u) * in.kh;
        // k1 is the slope for which the bilinear loop peaking at qm has the damping heq. For u 0.3
        // and heq 0.15, den is 0.129 and k1 about 2.10 kh, against 0.7 kh for k2.
        s.k1 = (2.0f * u - (1.0f - u) * kPiF * in.heq) * in.kh / den;
        if (s.k1 == s.k2) {
            s.message = "!! 第１剛性と第２剛性が等しくなっています。再設定して下さい。";
            return s;
        }
        // The knee is where the line of slope k1 from the origin meets the line of slope k2 from
        // the intercept qu. In the same example it lies at about 1.5 qu.
        s.qy = u * in.qm * s.k1 / (s.k1 - s.k2);
    } else if (in.kind == 3) {
        struct Need {
            float v;
            const char* text;
        };
        const Need needs[] = {
            {in.ck, "!! ひずみ依存性によるせん断剛性の修正係数Ckが設定されていません。設定して下さい。"},
            {in.cq, "!! ひずみ依存性による荷重切片の修正係数Cqが設定されていません。設定して下さい。"},
            {in.alpha, "!! 鉛プラグの見かけのせん断弾性率αが設定されていません。設定して下さい。"},
            {in.sigma_pb, "!! 鉛の降伏せん断応力度σpbが設定されていません。設定して下さい。"},
            {in.beta, "!! 第１剛性に係る倍数βが設定されていません。設定して下さい。"},
            {in.di, "!! 鉛プラグの直径が設定されていません。設定して下さい。"},
        };
        for (const Need& n : needs) {
            if (n.v == 0.0f) {
                s.message = n.text;
                return s;
            }
        }
        const float ap = kPiF * (in.di / 2.0f) * (in.di / 2.0f);
        // ks is a rigidity, not a stiffness, so it joins the plug's share before the division by
        // the height.
        s.k2 = (in.alpha * ap + in.ks) * in.ck / in.h;
        const float qd = in.sigma_pb * in.cq * ap;
        s.k1 = in.beta * s.k2;
        // A beta of 1 ends here, before the division below. The default 13 gives a knee at 13 / 12
        // of the intercept load.
        if (s.k1 == s.k2) {
            s.message = "!! 第１剛性と第２剛性が等しくなっています。再設定して下さい。";
            return s;
        }
        s.qy = qd * s.k1 / (s.k1 - s.k2);
    } else {
        s.message = "!! 免震装置の種類が不適切です。";
        return s;
    }
    if (s.k2 > s.k1) {
        s.message = "!! 第１剛性と第２剛性が逆転しています。再設定して下さい。";
        return s;
    }
    return s;
}

NailGroupResult nail_group(const NailGroupInput& in)
{
    NailGroupResult r;
    const bool chords = in.pattern != NailPattern::Lines;
    if (in.lines == 0) {
        r.message = " !! ｙ方向通り数をセットしてください";
        return r;
    }
    if (in.edge_nails == 0) {
        r.message = " !! 縁の釘本数をセットしてください";
        return r;
    }
    if (chords && in.chord_nails == 0) {
        r.message = " !! 上下の釘本数をセットしてください";
        return r;
    }
    if (in.ey == 0) {
        r.message = " !! 上下の縁距離をセットしてください";
        return r;
    }
    if (in.ex == 0) {
        r.message = " !! 左右の縁距離をセットしてください";
        return r;
    }
    // The layout divides by E - 1, M - 1, L - 1 and T - 1 and holds 100
    // nails: counts below two, chords that do not share the lines' pitch and
    // larger groups are refused instead of dividing by zero or overrunning.
    const int L = in.lines, E = in.edge_nails, M = in.inner_nails, T = in.chord_nails;
    // With two lines there are no inner ones, so the inner nail count is not looked at.
    if (L < 2 || E < 2 || (L > 2 && M < 2)) {
        r.message = " !! 通り数・釘本数は2以上をセットしてください";
        return r;
    }
    // The extra chord nails must spread evenly over the bays between lines: 4 lines and 10 chord
    // nails leave 6 for 3 bays, two in each.
    if (chords && (T < L || (T - L) % (L - 1) != 0)) {
        r.message = " !! 上下の釘本数が通り数と合いません";
        return r;
    }
    // The lines' end nails already belong to the chords, so a chord adds T - L. With E 10, M 5, L
    // 4 and T 10 the three patterns hold 30, 36 and 42 nails. The wide type keeps large inputs
    // from overflowing before the limit is tested.
    long long n = 2LL * E + static_cast<long long>(M) * (L - 2);
    if (in.pattern == NailPattern::Bottom) n += T - L;
    if (in.pattern == NailPattern::BottomTop) n += 2LL * (T - L);
    if (L > 2 + kMaxNails || n > kMaxNails) {
        r.message = " !! 釘の本数が100本を超えています";
        return r;
    }
    const double W = in.w, H = in.h;
    auto add = [&](double x, double y) {
        r.x.push_back(x);
        r.y.push_back(y);
    };
    for (int k = 0; k < E; ++k) add(in.ex, in.ey + k * (H - 2 * in.ey) / (E - 1));
    for (int i = 1; i <= L - 2; ++i) {
        const double x = in.ex + i * (W - 2 * in.ex) / (L - 1);
        for (int j = 0; j < M; ++j) add(x, in.ey + j * (H - 2 * in.ey) / (M - 1));
    }
    for (int k = 0; k < E; ++k) add(W - in.ex, in.ey + k * (H - 2 * in.ey) / (E - 1));
    if (chords) {
        const int m = (T - L) / (L - 1);
        const double d = (W - 2 * in.ex) / (T - 1);
        const int rows = in.pattern == NailPattern::BottomTop ? 2 : 1;
        for (int row = 0; row < rows; ++row) {
            const double y = row == 0 ? in.ey : H - in.ey;
            // The index skips every multiple of m + 1, where a line's end nail already sits. For 4
            // lines and m 2 it gives 1, 2, 4, 5, 7, 8 and leaves out 0, 3, 6, 9.
            for (int b = 0; b <= L - 2; ++b)
                for (int c = 0; c < m; ++c) add(in.ex + (b * (m + 1) + c + 1) * d, y);
        }
    }
    const std::size_t count = r.x.size();
    double x0 = 0, y0 = 0;
    for (std::size_t k = 0; k < count; ++k) {
        x0 += r.x[k];
        y0 += r.y[k];
    }
    x0 /= static_cast<double>(count);
    y0 /= static_cast<double>(count);
    double mx = 0, my = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double dx = r.x[k] - x0, dy = r.y[k] - y0;
        r.sx += dx * dx;
        r.sy += dy * dy;
        mx = std::max(mx, dx);
        // Looking at positive offsets is enough when the edge distances are below half the panel:
        // extra nails at the bottom pull the centroid down, so the top nails are the farthest.
        my = std::max(my, dy);
    }
    r.a = W * H;
    // Nails that all share one x or one y give a zero sum, which the formulas below divide by.
    if (r.a == 0 || r.sx == 0 || r.sy == 0) {
        r.message = " !! 幅・高さ・釘配置では係数が求まりません";
        return r;
    }
    r.ck = r.sx * r.sy / (r.sx + r.sy) / r.a;
    // The farthest nail's two force components per unit moment combine as a hypotenuse.
    r.cq = 1.0 / (r.a * std::sqrt((mx / r.sx) * (mx / r.sx) + (my / r.sy) * (my / r.sy)));
    const double o = r.sy >= r.sx ? 1.285 * r.sx / r.sy : r.sx / (1.285 * r.sy);
    const double rr = 1.0 / o;
    double s1 = 0, s2 = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double dx = r.x[k] - x0, dy = r.y[k] - y0;
        const double q1 = std::sqrt(dy * dy + rr * rr * dx * dx);
        const double q2 = std::sqrt(dx * dx + o * o * dy * dy);
        // A nail exactly on the centroid has q1 and q2 zero and would give 0 / 0, so it is left
        // out.
        if (q1 != 0) s1 += dy * dy / q1;
        if (q2 != 0) s2 += dx * dx / q2;
    }
    // The difference is relative to the mean of the two sums, so equal sums give 0.
    const double a = 2 * std::fabs(s1 - s2) / (s1 + s2);
    // cxy is expressed as a multiple of cq, which therefore has to be set first.
    r.cxy = (s1 + s2) * 0.941 / ((0.906 * a * a + 0.068 * a + 0.998) * 2 * r.a) / r.cq;
    return r;
}

SidePlateResult side_plate_joint(const SidePlateInput& in)
{
    SidePlateResult r;
    if (in.nail_count < 1) {
        r.message = " !! 釘本数をセットしてください";
        return r;
    }
    if (in.nail_kind < 0 || in.nail_kind >= kSidePlateNailKinds) {
        r.message = " !! この釘の種類にはすべり係数がありません";
        return r;
    }
    const double n = in.nail_count;
    auto stiffness = [n](double k, double* row) {
        row[0] = n * k;
        row[1] = 0.2 * n * k;
        row[2] = 0.01 * n * k;
        row[3] = 0.01 * n * k;
        row[4] = n * k;
    };
    stiffness(in.kg, r.grain);
    stiffness(in.kc, r.cross);
    // The root joins the nail's plastic moment, d³f / 6, with the wood's bearing force per unit
    // length, d·fe. For d 0.4, f 60 and fe 3 these are 0.64 and 1.2, giving about 1.75 kN per
    // nail.
    const double q2 = 2 * std::sqrt((in.d * in.d * in.d * in.f / 6) * (in.d * in.fe)) * n;
    const double q1 = in.q1_fraction == 0 ? q2 / 3 : 2 * q2 / 3;
    r.grain[5] = r.cross[5] = q1;
    r.grain[6] = r.cross[6] = q2;
    r.cross[7] = n * in.kc;
    // Bearing of the member's end is added along the grain in every mode but 1; across the grain
    // the nails act alone.
    r.grain[7] = in.compression_mode == 1 ? n * in.kg : in.member_area * in.embed_stiffness + n * in.kg;
    return r;
}

double hold_down_compression(int compression_mode, int width_class, double k_tension, float e, float area)
{
    // Mode 1 reuses the tension stiffness, so k_tension has to be computed before this call. The
    // range of width_class is checked in hold_down_joint, not here.
    if (compression_mode == 1) return k_tension;
    const float width = static_cast<float>(3 * width_class + 12);
    return static_cast<double>(e * area / 25.0f / width) + k_tension;
}

HoldDownResult hold_down_joint(const HoldDownInput& in)
{
    HoldDownResult r;
    if (in.nail_count < 1) {
        r.message = " !! 釘本数をセットしてください";
        return r;
    }
    if (in.width_class < 0 || in.width_class > 4) {
        r.message = " !! 木材の幅が不適切です";
        return r;
    }
    r.k_tension = in.nail_count * in.slip;
    r.k_tension2 = r.k_tension / 100;
    r.q_yield = in.q_yield;
    r.k_compression = hold_down_compression(in.compression_mode, in.width_class, r.k_tension, in.e, in.area);
    return r;
}

bool analogy_springs(float ea, float eiy, float eiz, float ax, float ay, float az, float length,
                     AnalogySprings& out)
{
    if (!(length > 0.0f)) return false;
    out.axial = ea * ax / length;
    out.bend_y = eiy * ay / length;
    out.bend_z = eiz * az / length;
    return true;
}

std::string dof_code_message(int code, int n)
{
    // Codes from -12 to 1 pass every test.
    if (code < -12) return "!! 外部節点自由度が不適切です。";
    if (code >= 2 && code <= 9) return "!! 内部節点自由度が不適切です。";
    if (code >= 10) {
        // From 10 up the code is node * 10 + freedom, so 34 means node 3, freedom 4. With n 2 the
        // nodes go up to 3: 34 passes, 41 fails on the node and 37 on the freedom.
        if (code / 10 > n + 1) return "!! 他との同一視節点番号が不適切です。";
        const int dof = code % 10;
        if (dof < 1 || dof > 6) return "!! 他との同一視節点自由度が不適切です。";
    }
    return {};
}

bool inner_lengths_sum_to_one(const std::vector<float>& lengths)
{
    if (lengths.empty()) return false;
    double sum = 0;
    // 0.33 typed three times gives 0.99 and is still refused.
    for (float v : lengths) sum += static_cast<double>(v);
    // Thirds typed to four places sum to 0.9999: the check accepts what a
    // user can type, not only what the tables round to.
    return std::fabs(sum - 1.0) <= 1.0e-3;
}

}  // namespace mw
