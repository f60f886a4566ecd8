// modelwork/control/hysteretic_design.h, namespace mw
// The hysteretic damper's design calculator and element: the frame mode the
// devices work on (typed in, or one mode of an earlier eigenvalue run taken
// across the device's two end nodes), the frame with the devices (period,
// stiffness ratio, yield displacements), and the element record a chosen
// restoring-force type and its parameters make. The response estimate over
// these values is hysteretic_damper.h.
//
// Values are single precision as the dialog holds them; units kN, cm, s.
#pragma once

#include <array>
#include <span>
#include <string>

namespace mw {

// MODAL_MASS_AT_DEVICE  The equivalent one-mass frame of a mode for the
// deformation across a device: scales the shape (3 slots a node, node k
// direction c in slot 3(k-1) + c - 1) so that the difference of the I-end
// and J-end nodes in the device direction e equals the device count factor
// s, and sums the modal mass mass(k) shape(k, d)² in the frame direction d.
// ratio out: 1 / |shape(R, d)| of the response display node R.
// status out 0 done; 1 the two nodes move alike in e, or a node or a
// direction lies outside the arrays (nothing changed); 2 the display node
// does not move in d, so the ratio would be 1/0 (nothing changed).
void MODAL_MASS_AT_DEVICE(int& status, std::span<double> shape, const int& nodes, std::span<const double> mass,
                          double& modal_mass, const int& i_node, const int& j_node, const int& device_direction,
                          const int& display_node, const int& frame_direction, double& ratio, const double& factor);

// The calculator's values (the dialog's fields).
struct HystereticFrame {
    int mode = 0;                  // 0: the frame typed in
    int installation = -1;         // 0 axial, 1 y shear, 2 z shear, -1 none
    int frame_direction = -1;      // 0 x, 1 y, 2 z, -1 none
    int device_direction = -1;
    int display_node = 0, i_node = 0, j_node = 0;
    int concentrated = 1, distributed = 0;
    bool several = false;
    bool use_ratio = false;
    float stiffness_ratio = 0;
    float K = 0, T = 0, M = 0, omega = 0;   // frame modal stiffness, period, mass, circular frequency
    float Ka = 0, h = 0.02f;       // added stiffness, frame damping ratio
    bool stud = false, rigid = false;
    float alpha_u = 0, alpha_p = 0, xi_u = 1, xi_p = 1;
    float beta = 0, Kd = 0, Qy = 0;
    float T_with = 0, omega_with = 0;       // the frame with the devices
    float rho = 0, dm = 0, dy = 0;
    float Ktot = 0, J = 0;
};

// What a calculator step refuses: the message and the control it points
// to; title: the box is captioned with the program's title, else "VARDO".
struct HystereticRefusal {
    const char* message = nullptr;
    int focus = 0;
    bool title = false;
    explicit operator bool() const { return message != nullptr; }
};

// The frame typed in (mode 0): checks, then the frame and device values.
// Nothing is changed on a refusal before the device values; a refused
// device value (a frame with the devices that has no real period) leaves
// the frame's own values computed.
HystereticRefusal hysteretic_typed_frame(HystereticFrame& f);

// The checks of the mode road before any file is read.
HystereticRefusal hysteretic_mode_checks(const HystereticFrame& f);

// The mode road after the mode is read: omega of the mode, M and rho0
// from MODAL_MASS_AT_DEVICE, then the frame and device values.
HystereticRefusal hysteretic_mode_frame(HystereticFrame& f, float omega, float M, float rho0);

// The seven restoring-force types in the order of the grid's list.
inline constexpr std::array<const char*, 7> HYSTERESIS_TYPES = {
    "バイリニア型", "トリリニア型", "S字型スリップバイリニア", "S字型スリップトリリニア",
    "ボックス型スリップモデル", "スリップバイリニア", "スリップトリリニア"};
// The grid's fifteen columns.
inline constexpr int HYSTERESIS_COLUMNS = 15;
inline constexpr std::array<const char*, HYSTERESIS_COLUMNS> HYSTERESIS_HEADINGS = {
    "履歴モデルのタイプ", "軸方向", "AK_1", "AK_2", "AK_3", "AK_4", "AK_5", "Q_1",
    "Q_2",               "Q_3",   "AKU",  "ALFA", "ANP", "AQPV", "AQPW"};

// The type code (1..7) of a list text; `current` when the text is none.
int hysteresis_type_of(const std::string& text, int current);
// The columns a type presets to "0" (the others are for the user).
std::span<const int> hysteresis_zero_columns(int type);

// What OK hands to the element registration.
struct HystereticElement {
    std::string label;                 // "V" and the code
    int model_code = 0;                // installation + 10 (type - 1)
    std::array<float, 13> props{};     // AK_1 AK_2 AK_3 Q_1 Q_2 AKU, four by type, ANP AQPV AQPW
};

// The element of a type (1..7, 0 none: props all 0) from the numeric values
// of the grid's row (column c in cells[c]).
HystereticElement hysteretic_element(const std::string& code, int type, int installation,
                                     std::span<const float, HYSTERESIS_COLUMNS> cells);

}  // namespace mw
