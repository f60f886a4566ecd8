// shearmodel/core/card_model.h, namespace sm
// What the link conversion learns from the section and placement cards:
// the named girder, column and brace sections, where each stands on the
// grid, pinned ends and supports; the small functions both passes share
// (frame selection, member runs, section equality, fibre counts); and the
// model sizing that counts the nodes, elements, members and fibre sections
// the generation will create.
//
// Placements that would write outside the grid are refused with the card's
// line (CardError): names matching no axis line, level or section, more
// name fields than spans or crossings, columns or braces above the top
// story, more support pairs than counted.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shearmodel/core/card_reader.h"

namespace sm {

// GM_SECTION: a girder section over levels first..last; location code
// (1 "*", 2 "E", 3 "O", 4 "-" with an axis line: its index and group, 1 a
// Y-group line, 2 an X-group line); steel and concrete of positions 1, 2, 3.
struct GirderSection {
    std::string name = "    ";
    int first = 0, last = 0;
    int location = 1, axis = 0, group = 0;
    std::array<SteelShape, 3> steel{};
    std::array<GirderRC, 3> rc{};
};
// CM_SECTION: a column section over levels first..last; steel of positions
// 1 and 2 in X and Y, concrete of positions 1 and 2.
struct ColumnSection {
    std::string name = "    ";
    int first = 0, last = 0;
    std::array<std::array<SteelShape, 2>, 2> steel{};   // [position][0 X, 1 Y]
    std::array<ColumnRC, 2> rc{};
};
// BM_SECTION: brace type (1 Z, 2 N, 3 X), area, grade, slenderness ratio.
struct BraceSection {
    std::string name = "    ";
    int type = 0;
    float area = 0.0f;
    int grade = 0;
    float slenderness = 0.0f;
};

// READ_GIRDER_SECTIONS, READ_COLUMN_SECTIONS, READ_BRACE_SECTIONS  One
// record per card, girders in the keyword order GME1, GMD1, GME2, GMD2,
// GME3, GMD3, columns CME1, CME2, CME3; a part not given at position 2 or
// 3 takes position 1's. false: a card refused; the records are then empty.
bool READ_GIRDER_SECTIONS(std::vector<GirderSection>& gm, const NameList& cx, const NameList& cy,
                          const NameList& cz, const Mat3Grades& mat3, const CardStore& store, CardError& error);
bool READ_COLUMN_SECTIONS(std::vector<ColumnSection>& cm, const NameList& cz, const Mat3Grades& mat3,
                          const CardStore& store, CardError& error);
bool READ_BRACE_SECTIONS(std::vector<BraceSection>& bm, const Mat3Grades& mat3, const CardStore& store,
                         CardError& error);

// FIND_GM_SECTION, FIND_CM_SECTION  The first record (1-based) of `name`
// whose level range holds `level`, 0 when none. FIND_BM_SECTION by name.
int FIND_GM_SECTION(const std::string& name, const int& level, const std::vector<GirderSection>& gm);
int FIND_CM_SECTION(const std::string& name, const int& level, const std::vector<ColumnSection>& cm);
int FIND_BM_SECTION(const std::string& name, const std::vector<BraceSection>& bm);

// The placements over the grid (j: Y-group line 1..iy, i: X-group line
// 1..ix, direction 1 X 2 Y, level or story k), all 1-based.
struct Placements {
    int ix = 0, iy = 0, iz = 0;
    // Girder: section (negative: continued), first-end pin, second-end pin.
    std::vector<std::array<int, 3>> girder;
    // Column: section (negative: repeated), X pin T, X pin B, Y pin T, Y pin B.
    std::vector<std::array<int, 5>> column;
    std::vector<int> brace;
    // Support records: line, group (1 X-group, 2 Y-group), first and last
    // position along the line, first and last level.
    std::vector<std::array<int, 6>> roll, fix;

    void allocate(int nx, int ny, int nz);
    std::array<int, 3>& G(int j, int i, int d, int k) { return girder[gi(j, i, d, k)]; }
    const std::array<int, 3>& G(int j, int i, int d, int k) const { return girder[gi(j, i, d, k)]; }
    std::array<int, 5>& C(int j, int i, int k) { return column[ci(j, i, k)]; }
    const std::array<int, 5>& C(int j, int i, int k) const { return column[ci(j, i, k)]; }
    int& B(int j, int i, int d, int k) { return brace[bi(j, i, d, k)]; }
    int B(int j, int i, int d, int k) const { return brace[bi(j, i, d, k)]; }
    // The index of grid point (j, i) on level k in an array of ix iy iz.
    std::size_t point(int j, int i, int k) const { return ci(j, i, k); }

private:
    std::size_t gi(int j, int i, int d, int k) const;
    std::size_t ci(int j, int i, int k) const;
    std::size_t bi(int j, int i, int d, int k) const;
};

// READ_GIRDER_PLACEMENT (PLM1, PIN1), READ_COLUMN_PLACEMENT (PLM2, PIN2),
// READ_BRACE_PLACEMENT (PLM3), READ_SUPPORT_CARDS (kind 1 ROLL, 2 FIX1).
// `p` must be allocated; on false it is left as before the call.
bool READ_GIRDER_PLACEMENT(Placements& p, const std::vector<GirderSection>& gm, const NameList& cx,
                           const NameList& cy, const NameList& cz, const CardStore& store, CardError& error);
bool READ_COLUMN_PLACEMENT(Placements& p, const std::vector<ColumnSection>& cm, const NameList& cx,
                           const NameList& cy, const NameList& cz, const CardStore& store, CardError& error);
bool READ_BRACE_PLACEMENT(Placements& p, const std::vector<BraceSection>& bm, const NameList& cx,
                          const NameList& cy, const NameList& cz, const CardStore& store, CardError& error);
bool READ_SUPPORT_CARDS(Placements& p, const int& kind, const NameList& cx, const NameList& cy, const NameList& cz,
                        const CardStore& store, CardError& error);

// FRAME_SELECTED  1 when the item at (j, i) of family 0 (nodes, columns),
// 1 (X members) or 2 (Y members) belongs to the model, else 0.
int FRAME_SELECTED(const int& j, const int& i, const int& direction, const int& frame, const int& family);
// GIRDER_RUN  From span (j, i) in direction d: the last span of the run
// (continued while the next span's section is negative) and the end code.
void GIRDER_RUN(const Placements& p, const std::vector<GirderSection>& gm, const int& k, const int& d, const int& i,
                const int& j, int& last, int& end_code);
// COLUMN_RUN  From story k at (j, i): the last story of the run, never past
// story `top` (the model's highest level minus 1).
void COLUMN_RUN(const Placements& p, const int& i, const int& j, const int& k, const int& top, int& last);
// The record position of end h (1 first end, 2 centre, 3 second end) for
// end code l.
int END_POSITION(const int& h, const int& l);
int P1_SAME_G(const GirderSection& a, const GirderSection& b, const int& pa, const int& pb, const bool& models_differ);
int P1_SAME_C(const ColumnSection& a, const ColumnSection& b, const int& pa, const int& pb);
int P1_SAME_B(const BraceSection& a, const BraceSection& b);
// FIBER_H_COUNT  web + 2 even(flange) + 2 (an odd flange count raised).
int FIBER_H_COUNT(const int& flange, const int& web);
// FIBER_STEEL_COUNT  The steel fibres of a column position with X and Y
// steel blocks.
int FIBER_STEEL_COUNT(const std::array<int, 3>& tube, const std::array<int, 12>& counts, const SteelShape& x,
                      const SteelShape& y);

// A fibre-section list entry: record, position (girders, columns), fibre
// section number, fibre rows before it.
struct FibreEntry {
    int record = 0, position = 0, section = 0, rowsBefore = 0;
};

// What MODEL_SIZING gives.
struct ModelSize {
    int nn = 0, nl = 0, nr = 0, ne = 0, nm = 0, nj = 0, nf = 0, ns = 0;
    std::vector<FibreEntry> girderX, girderY, column, brace;
    // Support template: 6 words per grid point (j, i, k), 0 free, -1 fixed.
    std::vector<std::array<int, 6>> support;
};

// MODEL_SIZING  Counts the model of levels s..t. nn is the number of nodes
// the generation creates, each grid point once: the generation sizes the
// model by the nodes it makes and refuses a model whose count differs from
// nn ("節点数が見積りと異なります"), so that both passes are seen to agree;
// a count with the grid points taken twice would only be room no node uses
// and would make that check fail. nr counts the grid points that carry a
// support word.
void MODEL_SIZING(const std::vector<GirderSection>& gm, const std::vector<ColumnSection>& cm,
                  const std::vector<BraceSection>& bm, const Placements& p, const int& s, const int& t,
                  const LinkSettings& settings, ModelSize& size);

}  // namespace sm
