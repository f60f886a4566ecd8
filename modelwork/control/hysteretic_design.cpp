/*
 * Two roads fill one HystereticFrame in place and meet in device_values. The typed road derives
 * the modal mass from a stiffness and period; the mode road derives stiffness and period from a
 * circular frequency and the mass that MODAL_MASS_AT_DEVICE yields, so that step comes before
 * hysteretic_mode_frame. A refusal without a message converts to false and means success. Apart
 * from this, a restoring-force type chosen in the grid decides which columns are preset and how a
 * row is packed into an element record.
 */
#include "modelwork/control/hysteretic_design.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "modelwork/control/velocity_damper.h"

namespace mw {

namespace {

constexpr int ID_MODE = 2292, ID_FRAME_DIRECTION = 2288, ID_DISPLAY_NODE = 2299, ID_INSTALLATION = 2243;
constexpr int ID_DEVICE_DIRECTION = 2293, ID_I_NODE = 2289, ID_J_NODE = 2290, ID_CONCENTRATED = 2291;
constexpr int ID_DISTRIBUTED = 2294, ID_RATIO = 2297, ID_K = 2276, ID_T = 1137, ID_ALPHA_U = 2097;
constexpr int ID_KD = 1157, ID_QY = 2233, ID_RHO = 2098;

// 2π as the frame's period and the devices' period take it.
constexpr float TWO_PI = 6.283185f;

HystereticRefusal refuse(const char* message, int focus, bool title = false)
{
    HystereticRefusal r;
    r.message = message;
    r.focus = focus;
    r.title = title;
    return r;
}

// The frame with `n` devices: its period, the stiffness ratio and the
// yield displacements. road_b: a stud column clears alpha-p.
HystereticRefusal device_values(HystereticFrame& f, int n, bool road_b)
{
    // m is the stiffness one device adds to the frame mode. With alpha_u = alpha_p = 0.5 and Kd =
    // 80 it is 20; a stud column takes alpha_u alone and gives 40.
    float m = 0;
    if (!f.stud) {
        // Zero stands for not set. The fill goes into the frame itself, so it must come before the
        // product below and the alpha_p test for xi_p.
        if (f.alpha_p == 0) f.alpha_p = f.alpha_u;
        m = f.alpha_u * f.alpha_p * f.Kd;
    } else {
        m = f.alpha_u * f.Kd;
        if (road_b) f.alpha_p = 0;
    }
    // All n devices count here, while beta further down is for one device. With K = 100, m = 20
    // and n = 2, Ktot is 140 and beta is 0.2.
    const float Ktot = float(n) * m + f.K;
    const float q = Ktot / f.M;
    // A frame whose stiffness with the devices is not positive has no real
    // period: nothing of the devices is stored.
    if (!(q > 0) || !std::isfinite(q))
        return refuse("!! 制振装置付き骨組の剛性が正にならないため、固有周期が求まりません。", ID_KD);
    f.Ktot = Ktot;
    f.omega_with = float(std::sqrt(double(q)));
    f.T_with = TWO_PI / f.omega_with;
    f.beta = m / f.K;
    // Yield displacement of the device itself first, then the member's, which is larger when
    // alpha_u is below 1: Qy = 40 and Kd = 80 give dy = 0.5, and alpha_u = 0.5 gives dm = 1.
    f.dy = f.Qy / f.Kd;
    f.dm = f.dy / f.alpha_u;
    if (f.Ka != 0) {
        // Only a xi of 0 is filled in, and only with an added stiffness and a ratio below 0.5; a
        // value already present, such as the default 1, stays. alpha_u = 0.2 gives 0.3 / 0.6 + 1 =
        // 1.5.
        if (f.alpha_u < 0.5f && f.xi_u == 0) f.xi_u = float((0.5 - double(f.alpha_u)) / 0.6 + 1);
        if (!f.stud && f.alpha_p < 0.5f && f.xi_p == 0) f.xi_p = float((0.5 - double(f.alpha_p)) / 0.6 + 1);
    }
    return {};
}

}  // namespace

// Works on a copy of the shape and writes the outputs only after the last check, so each early
// return leaves shape, modal_mass and ratio as they were.
void MODAL_MASS_AT_DEVICE(int& status, std::span<double> shape, const int& nodes, std::span<const double> mass,
                          double& modal_mass, const int& i_node, const int& j_node, const int& device_direction,
                          const int& display_node, const int& frame_direction, double& ratio, const double& factor)
{
    status = 1;
    // The negative test must come first: a negative count cast to size_t would become huge.
    if (nodes < 0 || std::size_t(nodes) > mass.size() || 3 * std::size_t(nodes) > shape.size()) return;
    if (display_node < 1 || display_node > nodes || frame_direction < 1 || frame_direction > 3) return;
    const std::span<const double> m = mass.first(std::size_t(nodes));
    const std::span<double> s = shape.first(3 * std::size_t(nodes));
    // The scaling is the drift kernel's; the display node's share is read
    // after it, so a refusal changes nothing.
    std::vector<double> scaled(s.begin(), s.end());
    int drift = 1;
    const double M = modal_mass_at_drift(scaled, m, i_node, j_node, device_direction, frame_direction, factor, drift);
    if (drift != 0) return;
    // Slot of the display node in the 0-based array: node 2, direction 3 gives 3 + 3 - 1 = 5.
    const double r = scaled[std::size_t(3 * (display_node - 1) + frame_direction - 1)];
    // Written as a negated comparison so that NaN is refused together with 0.
    if (!(std::abs(r) > 0)) {
        status = 2;
        return;
    }
    std::copy(scaled.begin(), scaled.end(), s.begin());
    modal_mass = M;
    // The sign of the shape is dropped: a scaled value of -0.25 gives a ratio of 4.
    ratio = 1 / std::abs(r);
    status = 0;
}

HystereticRefusal hysteretic_typed_frame(HystereticFrame& f)
{
    if (!(f.K > 0)) return refuse("!! 骨組剛性が設定されていません。", ID_K);
    if (!(f.T > 0)) return refuse("!! 骨組固有周期が設定されていません。", ID_T);
    if (f.alpha_u == 0) return refuse("!! 変位間比率αが設定されていない。", ID_ALPHA_U);
    if (f.use_ratio && f.stiffness_ratio == 0) return refuse("!! 剛性比率が設定されていません。", ID_RATIO);
    if (!f.use_ratio && f.Kd == 0) return refuse("!! 制振装置の剛性が設定されていません。", ID_KD);
    if (f.Qy == 0) return refuse("!! 制振装置降伏応力が設定されていません。", ID_QY);
    if (f.rho == 0) return refuse("!! 応答表示用節点との変位間比率が設定されていない。", ID_RHO);
    // A device stiffness that is already set wins over the ratio on this road; the mode road
    // overwrites it instead.
    if (f.use_ratio && f.Kd == 0) f.Kd = f.K * f.stiffness_ratio;
    f.J = f.Ka != 0 ? f.Kd / f.Ka : 0;
    f.omega = TWO_PI / f.T;
    // Inverts omega² = K / M, so device_values gets back the typed period when the devices add
    // nothing.
    f.M = f.K / (f.omega * f.omega);
    // The distributed devices do not count on this road.
    const int n = f.concentrated != 0 ? f.concentrated : 1;
    return device_values(f, n, false);
}

// The first failing check decides the message and the control that gets the focus, so the order of
// the tests is visible to the user. Which device count is required depends on several.
HystereticRefusal hysteretic_mode_checks(const HystereticFrame& f)
{
    if (f.installation < 0) return refuse("!! 制振装置設置方向が設定されていません。", ID_INSTALLATION);
    if (f.display_node < 0) return refuse("!! 応答表示用節点番号が設定されていません。", ID_DISPLAY_NODE);
    if (f.frame_direction < 0) return refuse("!! 骨組の自由度方向が設定されていません。", ID_FRAME_DIRECTION);
    if (f.device_direction < 0) return refuse("!! 制振装置の自由度方向が設定されていません。", ID_DEVICE_DIRECTION);
    if (f.several && f.distributed < 1)
        return refuse("分散配置用制振装置の個数が設定されていません。", ID_DISTRIBUTED, true);
    if (!f.several && f.concentrated == 0)
        return refuse("!! 集中配置用制振装置の個数が設定されていません。", ID_CONCENTRATED);
    if (f.i_node == 0) return refuse("!! 制振装置設置位置のi端節番号が設定されていません。", ID_I_NODE);
    if (f.j_node == 0) return refuse("!! 制振装置設置位置のj端節番号が設定されていません。", ID_J_NODE);
    if (f.use_ratio && f.stiffness_ratio == 0) return refuse("!! 剛性比率が設定されていません。", ID_RATIO);
    if (!f.use_ratio && f.Kd == 0) return refuse("!! 制振装置の剛性が設定されていません。", ID_KD);
    return {};
}

HystereticRefusal hysteretic_mode_frame(HystereticFrame& f, float omega, float M, float rho0)
{
    // A mode that does not move the frame direction has no modal mass.
    if (!(omega > 0) || !(M > 0))
        return refuse("指定した２つの節点番号もしくは自由度番号が不適切です。", ID_I_NODE, true);
    // For omega = 2π and M = 1 this gives T = 1 and K of about 39.48.
    f.T = float(6.2831852 / double(omega));
    f.K = omega * omega * M;
    // Must precede alpha_u, which reads Kd. Here the ratio replaces any earlier Kd, because K
    // belongs to the mode just read.
    if (f.use_ratio) f.Kd = f.K * f.stiffness_ratio;
    if (f.rho == 0) f.rho = rho0;
    // Device and added stiffness act in series, so the device takes the share Ka / (Ka + Kd): Kd =
    // 300 and Ka = 100 give 0.25. Without added stiffness it takes the whole displacement.
    if (f.alpha_u == 0) f.alpha_u = f.Ka == 0 ? 1.0f : 1.0f / (f.Kd / f.Ka + 1.0f);
    const int n = f.concentrated + (f.several ? f.distributed : 0);
    f.omega = TWO_PI / f.T;
    f.M = f.K / (f.omega * f.omega);
    const HystereticRefusal r = device_values(f, n, true);
    // Set even when device_values refused; the refusal is returned afterwards.
    f.J = f.Ka != 0 ? f.Kd / f.Ka : 0;
    return r;
}

int hysteresis_type_of(const std::string& text, int current)
{
    for (std::size_t k = 0; k < HYSTERESIS_TYPES.size(); ++k)
        if (text == HYSTERESIS_TYPES[k]) return int(k) + 1;
    return current;
}

// The numbers are 0-based positions in HYSTERESIS_HEADINGS. The arrays are static because the
// returned span only points at them and must outlive the call.
std::span<const int> hysteresis_zero_columns(int type)
{
    // AK_3 4, AK_4 5, AK_5 6, Q_2 8, Q_3 9, ALFA 11.
    static constexpr int t1[] = {4, 5, 6, 8, 9, 11}, t2[] = {5, 6, 9, 11}, t3[] = {4, 8, 9, 11}, t4[] = {9, 11},
                         t5[] = {11};
    switch (type) {
    case 1:
    case 6: return t1;
    case 2:
    case 7: return t2;
    case 3: return t3;
    case 4: return t4;
    case 5: return t5;
    default: return {};
    }
}

HystereticElement hysteretic_element(const std::string& code, int type, int installation,
                                     std::span<const float, HYSTERESIS_COLUMNS> cells)
{
    HystereticElement e;
    e.label = "V" + code;
    // Without a valid type only the label is filled; the model code and the properties stay 0.
    if (type < 1 || type > 7) return e;
    const float AK1 = cells[2], AK2 = cells[3], AK3 = cells[4], AK4 = cells[5], AK5 = cells[6];
    const float Q1 = cells[7], Q2 = cells[8], Q3 = cells[9], AKU = cells[10];
    // These four values land in props[6] to props[9], whose meaning changes with the type. Types 3
    // and 4 put AK_4 in props[7] and AK_5 in props[9]; type 5 puts AK_4, AK_5 and Q_3 in props[6]
    // to props[8]; the other types leave zeros.
    std::array<float, 4> by_type{};
    if (type == 3 || type == 4) by_type = {0, AK4, 0, AK5};
    if (type == 5) by_type = {AK4, AK5, Q3, 0};
    e.props = {AK1, AK2, AK3, Q1, Q2, AKU, by_type[0], by_type[1], by_type[2], by_type[3], cells[12], cells[13],
               cells[14]};
    // Clears AK_3 and Q_2 whatever the row holds, so values left in the grid do not reach the
    // record.
    if (type == 6) e.props[2] = e.props[4] = 0;
    // Type 3 with installation 1 gives 21: the units digit carries the installation, the tens the
    // type.
    e.model_code = installation + 10 * (type - 1);
    return e;
}

}  // namespace mw
