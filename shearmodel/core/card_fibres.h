// shearmodel/core/card_fibres.h, namespace sm
// The fibre division of the converted frame's member sections and their
// elastic constants: girders (steel H, reinforced concrete, with an encased
// H), columns (steel H, T, box, pipe, cruciform; reinforced concrete with
// corner and intermediate bars, encased or enclosing steel), braces (a solid
// square of the brace's area). Lengths cm, areas cm², stresses t/cm²;
// the concrete strength Fc in kgf/cm².
//
// The concrete grid is one OpenMP loop over its rows; each fibre is a
// function of its row and column only, so the rows are identical for any
// number of threads.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shearmodel/core/card_grid.h"
#include "shearmodel/core/card_model.h"

namespace sm {

// FIBER_ROW: word 0 material (1 steel, 3 concrete), 1 area, 2 y, 3 z, 4 E,
// 5..9 the material's curve words, 10..14 the concrete's compression words.
using FibreRow = std::array<float, 19>;
// FIBER_HEAD: word 0 fibres, 1 shape kind (4 rectangle, 3 H, 2 box, 1
// pipe), 2 1.0 (0 for concrete girders), 3, 4 the shape's two counts, 5..8
// bar and steel fibres or the steel's dimensions.
using FibreHead = std::array<float, 21>;

// The yield strength of grade `grade` (row of STEEL_GRADE_TABLE, 0: none)
// for a plate of thickness t cm: t <= 4.0 the first, <= 7.5 the second, else
// the third.
double STEEL_STRENGTH(const int& grade, const double& t);
// Ec = 210 (γ / 2.3)^1.5 √(Fc / 200), t/cm².
double CONCRETE_MODULUS(const ConcreteEntry& concrete);

// P1_FIBER_H  nW + 2 nF + 2 fibres of an H from fibre s + 1 (0-based index
// s), nF raised to even in place; the n fibres from s + 1 get the steel
// material words. Orientation 1: depth along z; 2: depth along y.
void P1_FIBER_H(std::vector<FibreRow>& fibres, const int& n, const int& s, int& nf, const int& nw,
                const SteelShape& steel, const int& orientation);
// P1_FIBER_BOX_AT  4 + 2 bx + 2 by fibres of a box tube from fibre s + 1.
void P1_FIBER_BOX_AT(std::vector<FibreRow>& fibres, const int& n, const int& s, const int& bx, const int& by,
                     const SteelShape& steel);
// P1_FIBER_PIPE  np fibres on the outer circle from fibre s + 1.
void P1_FIBER_PIPE(std::vector<FibreRow>& fibres, const int& n, const int& s, const int& np, const SteelShape& steel);
// P1_FIBER_BRACE  A brace as a solid square of its area, ny x nz fibres.
int P1_FIBER_BRACE(const BraceSection& brace, FibreHead& head, std::vector<FibreRow>& fibres, const int& ny,
                   const int& nz);
// P1_FIBER_SET_G  The fibres of girder position j (1..3) in direction s
// (1 X, 2 Y); `fibres` is resized to the count returned.
int P1_FIBER_SET_G(const GirderSection& girder, FibreHead& head, std::vector<FibreRow>& fibres, const int& j,
                   std::array<int, 12>& counts, const int& s, const ConcreteEntry& concrete);
// P1_FIBER_SET_C  The fibres of column position j (1, 2). false: a bar
// arrangement whose total exceeds 2 (nX + nY), which would give corner
// fibres of negative area (nothing written). A reinforced-concrete column
// hands `trace` (when given) its bar line for the conversion's check file:
// "ns,nt,NNN,nn,1,2,xA,yA,cA=" with the grid's fibre count, the bar fibres,
// the corner share, the first intermediate fibre, the two face counts and
// the three bar areas, then "in1" and "in2" for each face that has
// intermediate bars.
using TraceLine = std::function<void(const std::string&)>;
bool P1_FIBER_SET_C(const ColumnSection& column, FibreHead& head, std::vector<FibreRow>& fibres, const int& j,
                    const std::array<int, 3>& tube, std::array<int, 12>& counts, const ConcreteEntry& concrete,
                    int& total, const TraceLine& trace = {});

// SECTION_CONSTANTS: the section table row of one member.
struct SectionConstants {
    int model = 1;   // 1 elastic, 11 fibre
    double E = 0, G = 0, A = 0, J = 0, Iy = 0, Iz = 0;
    int material = 1;   // 1 steel, 3 concrete
    int sectionI = 0, sectionJ = 0;
    double Np = 0, Myp = 0, Mzp = 0;
};

// β(r) of the Saint-Venant table for side ratio r >= 1 (1/3 beyond 10).
double TORSION_BETA(const double& r);
// P1_SECTION_STEEL  A column's steel constants from its X and Y blocks.
void P1_SECTION_STEEL(SectionConstants& c, const SteelShape& x, const SteelShape& y);
// P1_SECTION_G  A girder's constants from position 2 (the centre).
void P1_SECTION_G(SectionConstants& c, const GirderSection& girder, const ConcreteEntry& concrete);
// P1_SECTION_C  A column's constants.
void P1_SECTION_C(SectionConstants& c, const ColumnSection& column, const ConcreteEntry& concrete);
// P1_SECTION_B  A brace's constants for member length L (1 when 0).
void P1_SECTION_B(SectionConstants& c, const BraceSection& brace, const double& length);

// The nodes of the converted frame: coordinates, restraint codes (x, y, z,
// θx, θy, θz: 0 free, -1 fixed) and restraint class, numbered from 1 in
// the generation's order; `gridNode` holds the node of every grid point
// (Placements::point, 0 none).
struct FrameNodes {
    std::vector<std::array<float, 3>> xyz;
    std::vector<std::array<int, 6>> restraint;
    std::vector<int> restraintClass;
    std::vector<int> gridNode;
    // The Y-direction span from grid point (j, i, k) towards (j, i + 1, k):
    // the node of its first intermediate point and the step to the next
    // division's (the number of such spans leaving line i), 0 without.
    std::vector<int> ySpanFirst, ySpanStep;
    int supported = 0;   // nodes whose class is not 0
};

// DIVIDE_SEGMENT  n points from a towards b: point l = a + (l / n)(b - a).
void DIVIDE_SEGMENT(std::vector<std::array<float, 3>>& points, const std::array<float, 3>& a,
                    const std::array<float, 3>& b, const int& n);
// SET_NODE_RESTRAINT  The codes and class of a node from the six support
// words of its grid point, the plane mode (1 X frame, 2 Y frame, 3 3-D)
// and the fix flag (all fixed).
void SET_NODE_RESTRAINT(std::array<int, 6>& codes, int& restraint_class, const std::array<int, 6>& w,
                        const int& plane_mode, const bool& fix);
// GENERATE_NODES  The node phase of the generation over levels s..t: the
// grid points that carry girders or columns and the intermediate nodes of
// the girder spans, with their supports from the sizing's template.
void GENERATE_NODES(FrameNodes& nodes, const Placements& p, const GridPoints& grid, const ModelSize& size,
                    const int& s, const int& t, const LinkSettings& settings);

// The fibre sections of the converted frame: one head per section (in the
// order of the sizing's numbers) and all rows, each section's rows from the
// row count the sizing gave it.
struct FrameFibres {
    std::vector<FibreHead> heads;
    std::vector<FibreRow> rows;
};

// GENERATE_FIBRE_SECTIONS  Divides every section of the sizing's lists
// (X girders, Y girders, columns, braces) with the concrete of its record's
// first level. false: a section refused by its division, or one whose
// fibres differ from the rows the sizing reserved (nothing kept). `trace`
// (when given) receives, per column section, the line " J1-4=" with its
// record, position, section number and first row, then the division's own
// lines (P1_FIBER_SET_C).
bool GENERATE_FIBRE_SECTIONS(FrameFibres& fibres, const std::vector<GirderSection>& gm,
                             const std::vector<ColumnSection>& cm, const std::vector<BraceSection>& bm,
                             const ConcreteTable& concrete, const ModelSize& size, const LinkSettings& settings,
                             const TraceLine& trace = {});

}  // namespace sm
