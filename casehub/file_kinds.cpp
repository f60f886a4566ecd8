// casehub/file_kinds.cpp
#include "casehub/file_kinds.h"

namespace casehub {
namespace {

// Holds the built-in table of file kinds and answers lookups on it, by kind number or by kind
// text. The rows are written one per kind, turned at compile time into the parallel arrays of a
// KindTable, and published as the constant FileKindTable. Kind numbers run from 1 to KIND_COUNT
// while the arrays start at 0, so the accessors check the number first and then subtract one. A
// second table, a copy with two kind texts replaced, is built when dynsolve_kind_table() is first
// called.
struct Row { std::string_view kind, name, description; signed char a, b; };

// A row's position is its kind number: "struct" is 1, "xeathf" 57, "S_Cont" 100. Inserting or
// removing a row in the middle renumbers all that follow, so an unused number keeps a "dmm" row as
// its place. The file name can't be derived from the kind text: "disp_l" goes with unbf_s.dat and
// "windcl" with outfle.dat. A row too many does not compile, but a missing one leaves an empty
// entry at the end.
constexpr Row ROWS[KIND_COUNT] = {
    {"struct", "struct.dat", "Structure data file", 1, 1},
    {"mass", "mass.dat", "Mass data file", 1, 1},
    {"sload1", "sload1.dat", "Load No.1 file (S1)", 1, 1},
    {"sload2", "sload2.dat", "Load No.2 file (S2)", 1, 1},
    {"dload1", "dload1.dat", "Load No.1 file(D1)", 1, 1},
    {"dload2", "dload2.dat", "Load No.2 file(D2)", 0, 0},
    {"dload3", "dload3.dat", "Load No.3 file(D3)", 0, 0},
    {"scontl", "scontl.dat", "Static control file", 0, 0},
    {"seigen", "seigen.dat", "Buckling control file", 0, 0},
    {"soutcl", "soutcl.dat", "Output control file", 0, 0},
    {"dcontl", "dcontl.dat", "Dynamic control file", 1, 1},
    {"dcalcl", "dcalcl.dat", "Calculation control file", 1, 1},
    {"damp", "damp.dat", "Damping control file", 1, 1},
    {"deigen", "deigen.dat", "Eigen value problem", 1, 1},
    {"doutcl", "doutcl.dat", "Output control file", 1, 1},
    {"inidis", "inidis.dat", "Initial displacement file", 0, 0},
    {"perscl", "perscl.dat", "Perspective Control File", 1, 1},
    {"windcl", "outfle.dat", "Window control file", 0, 0},
    {"info", "info.dat", "Infomation Control File", 1, 1},
    {"DMMM", "DMMM", "", 0, 0},
    {"nofc_s", "nofc_s.dat", "Nodal force in static analysis", 0, 0},
    {"disp_s", "disp_s.dat", "Node displacement", 0, 0},
    {"disp_l", "unbf_s.dat", "Unbalanced nodal force", 0, 0},
    {"dibm_s", "strn_s.dat", "Strain of member sections", 0, 0},
    {"stsp_s", "stsp_s.dat", "Spring stress of members", 0, 0},
    {"stbm_s", "stbm_s.dat", "Stress of sections", 0, 0},
    {"mode_s", "mode_s.dat", "Buckling modes", 0, 0},
    {"engy_s", "engy_s.dat", "Strain-energy by buckling mode", 0, 0},
    {"shar_s", "dis6_s.dat", "Node displacement of 6freedom", 0, 0},
    {"linr_s", "strf_s.dat", "Static stress of steel fibers", 0, 0},
    {"pd_s", "pd_s.dat", "Load-displacement relationship", 0, 0},
    {"sry_s", "Stra_S.dat", "S-Strain of fiber sections", 0, 0},
    {"maxd_s", "maxd_s.dat", "Maximum node displacements", 0, 0},
    {"axis_s", "axis_s.dat", "Axial stress in maximum load", 0, 0},
    {"moment", "moment.dat", "Bending moment in maximum load", 0, 0},
    {"nofc_d", "nofc_d.dat", "Nodal force", 1, 1},
    {"hing_d", "unbf_d.dat", "Unbalanced nodal force", 1, 1},
    {"disp_d", "disp_d.dat", "Node displacement", 1, 1},
    {"dibm_d", "strn_d.dat", "Strain of member section", 1, 1},
    {"stsp_d", "stsp_d.dat", "Spring stress", 1, 1},
    {"stbm_d", "stbm_d.dat", "Stress of sections", 0, 0},
    {"mode_d", "mode_d.dat", "Mode displacements", 1, 1},
    {"omeg_d", "omeg_d.dat", "Natural frequency and period", 1, 1},
    {"shar_d", "dis6_d.dat", "Node displacement of 6freedom", 1, 1},
    {"acc_d", "acc_d.dat", "Relative response-Acceleration", 1, 1},
    {"vel_d", "vel_d.dat", "Relative response-Velocity", 1, 1},
    {"max_d", "max_d.dat", "Maximum response A., V. and D.", 1, 1},
    {"absa_d", "absa_d.dat", "Absolute response-Acceleration", 1, 1},
    {"engy_d", "engy_d.dat", "Energy of motion", 1, 1},
    {"ave_d", "strf_d.dat", "Dynamic stress of steel fibers", 1, 1},
    {"beta_d", "max_sp.dat", "Maximum spring stress", 1, 1},
    {"inistr", "inistr.dat", "Initial stress data file", 0, 0},
    {"romodl", "romodl.dat", "R-O Model response", 1, 1},
    {"fiberm", "fiberm.dat", "Fiber section model", 1, 1},
    {"sdout1", "sdout1.dat", "", 0, 0},
    {"sdout2", "sdout2.dat", "", 0, 0},
    {"xeathf", "xeathf.dat", "Earthquake files X direction", 1, 0},
    {"yeathf", "yeathf.dat", "Earthquake files Y direction", 1, 0},
    {"zeathf", "zeathf.dat", "Earthquake files UD direction", 1, 0},
    {"sectio", "sectio.dat", "Section data file", 0, 0},
    {"dmm", "", "", 0, 0},
    {"dmm", "", "", 0, 0},
    {"dmm", "", "", 0, 0},
    {"dmm", "", "", 0, 0},
    {"Scom_M", "Scom_M.dat", "New member model files", 0, 0},
    {"Toku_D", "Toku_D.dat", "Private section data file", 0, 0},
    {"Stra_D", "Stra_D.dat", "D-Strain of fiber sections", 0, 0},
    {"mensin", "mensin.dat", "Seismic isolation file", 0, 0},
    {"C_Eign", "C_Eign.dat", "Complex eigenvalue data file", 0, 0},
    {"T_Eign", "T_Eign.dat", "Trans-eigenvalue data file", 0, 0},
    {"dmm", "", "", 0, 0},
    {"dmm", "", "", 0, 0},
    {"dmm", "", "", 0, 0},
    {"A_Rdim", "RdimMd.act", "Reduced dimension A_model", 0, 0},
    {"A_sens", "Actsen.dat", "Active Sensor point", 0, 0},
    {"A_actu", "Actuat.dat", "Active Actuator menbers", 0, 0},
    {"Actmod", "Actmod.act", "Active control Data of A_model", 0, 0},
    {"Act_in", "Act_in.dat", "Active control model in file", 0, 0},
    {"A_out1", "A_out1.dat", "Active control outfile_1", 0, 0},
    {"A_out2", "A_out2.dat", "Active control outfile_2", 0, 0},
    {"A_out3", "A_out3.dat", "Active control outfile_3", 0, 0},
    {"Act_lm", "Act_lm.dat", "Active control limit in file", 0, 0},
    {"Act_mn", "Act_mn.dat", "A_control of Seismic isolation", 0, 0},
    {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0},
    {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0},
    {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0},
    {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0}, {"dmm", "", "", 0, 0},
    {"S_Cont", "S_Cont.ctl", "", 0, 0},
};

// Row i fills slot i of each array, which the accessors reach as kind i + 1.
constexpr KindTable build()
{
    KindTable t;
    for (int i = 0; i < KIND_COUNT; ++i) {
        t.kinds[i] = ROWS[i].kind;
        t.default_names[i] = ROWS[i].name;
        t.descriptions[i] = ROWS[i].description;
        t.initial_flag_a[i] = ROWS[i].a;
        t.initial_flag_b[i] = ROWS[i].b;
    }
    return t;
}

// Guards each k - 1 index below: 0 and KIND_COUNT + 1 are both outside.
bool in_range(int k) { return k >= 1 && k <= KIND_COUNT; }

}  // namespace

// constinit makes the compiler reject any initializer that would have to run at startup, so static
// objects in other sources can use the table whatever their initialization order.
constinit const KindTable FileKindTable = build();

// Returns the lowest matching number in first..last, both ends included, or 0. "dmm" stands in
// many rows, so a search from 1 gives 61 and the later ones are reached only by raising `first`.
// Case counts.
int KindTable::find(std::string_view kind, int first, int last) const
{
    // Refused rather than cut, since the key buffer holds KIND_WIDTH bytes and a shortened text
    // could match another kind.
    if (kind.size() > KIND_WIDTH) return 0;
    // Clamping keeps kinds[k - 1] inside the array; a range left empty by it, or given reversed,
    // skips the loop and yields 0.
    if (first < 1) first = 1;
    if (last > KIND_COUNT) last = KIND_COUNT;
    // Pad the key once; a table text longer than six bytes never matches.
    char key[KIND_WIDTH];
    for (std::size_t i = 0; i < KIND_WIDTH; ++i) key[i] = i < kind.size() ? kind[i] : ' ';
    const std::string_view padded(key, KIND_WIDTH);
    for (int k = first; k <= last; ++k) {
        const std::string_view t = kinds[k - 1];
        if (t.size() > KIND_WIDTH) continue;
        // Equal up to trailing blanks: "pd_s" and "pd_s  " both find 31. "mas" fails on the first
        // test, as its padded "mas " is not "mass"; "mass1" passes that one and fails on the
        // second, because "1" remains after the four bytes.
        if (padded.substr(0, t.size()) == t &&
            padded.substr(t.size()).find_first_not_of(' ') == std::string_view::npos)
            return k;
    }
    return 0;
}

std::string_view KindTable::kind(int k) const { return in_range(k) ? kinds[k - 1] : std::string_view(); }

// Fixed-width form of the kind text, cut or blank-filled to KIND_WIDTH: "pd_s" gains two blanks,
// and a number out of range gives all blanks.
std::string KindTable::kind_field(int k) const
{
    std::string s(kind(k).substr(0, KIND_WIDTH));
    s.resize(KIND_WIDTH, ' ');
    return s;
}

// An empty result means either a number out of range or a row without a name, such as the "dmm"
// ones.
std::string_view KindTable::default_name(int k) const
{
    return in_range(k) ? default_names[k - 1] : std::string_view();
}

std::string_view KindTable::description(int k) const
{
    return in_range(k) ? descriptions[k - 1] : std::string_view();
}

// The 0 for a number out of range is also an ordinary flag value, so a caller can't tell the two
// apart here.
int KindTable::flag_a(int k) const { return in_range(k) ? initial_flag_a[k - 1] : 0; }
int KindTable::flag_b(int k) const { return in_range(k) ? initial_flag_b[k - 1] : 0; }

// Changes the kind text alone; name, description and flags stay. A number out of range is ignored
// without notice.
void KindTable::set_kind(int k, std::string_view kind)
{
    if (in_range(k)) kinds[k - 1] = kind;
}

// In this table "dllelt" finds 60 and "sectio" finds nothing, though default_name(60) is still
// sectio.dat; "S_Cont" finds nothing either.
const KindTable& dynsolve_kind_table()
{
    // Initialized once, on the first call, even with several threads calling; the edits go to a
    // copy, so FileKindTable keeps its own texts.
    static const KindTable table = [] {
        KindTable t = FileKindTable;
        t.set_kind(60, "dllelt");
        t.set_kind(100, "dmm");
        return t;
    }();
    return table;
}

}  // namespace casehub
