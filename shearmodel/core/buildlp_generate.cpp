// shearmodel/core/buildlp_generate.cpp: members, element data, fibre
// sections and masses of the converted frame.
#include "shearmodel/core/buildlp_generate.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace sm {

// Turns the card data into the builder's frame model in one pass over arrays sized beforehand.
// BUILDLP_GENERATE_MODEL first makes the nodes, then lets Generator walk the girders level by
// level, the columns and the braces; each walk finds a run in the placements, builds its section
// constants, stores an element record and then a member that points to it. Generator's two
// counters number the records and must end equal to the sizing's counts. The model is built in a
// local copy and handed over only on success. APPLY_AXIAL_FORCES runs afterwards, as it needs the
// finished model and its grid-to-node table.
double MEMBER_LENGTH(const std::array<float, 3>& a, const std::array<float, 3>& b)
{
    const double dx = static_cast<double>(b[0]) - a[0], dy = static_cast<double>(b[1]) - a[1],
                 dz = static_cast<double>(b[2]) - a[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// There is no range check here: `e` must lie within the allocated element records, which
// Generator::new_element ensures for the generation.
void P1_SECTION_STORE(const SectionConstants& c, BuilderModel& m, const int& e)
{
    const auto k = static_cast<std::size_t>(e - 1);
    m.elemModelType[k] = c.model;
    // The order of the values is the record's layout. Slots 6 to 9 are the four zeros, so Np, Myp
    // and Mzp land in slots 10 to 12.
    m.elemParams[k] = {static_cast<float>(c.E),  static_cast<float>(c.G),   static_cast<float>(c.A),
                       static_cast<float>(c.J),  static_cast<float>(c.Iy),  static_cast<float>(c.Iz),
                       0.0f,                     0.0f,                      0.0f,
                       0.0f,                     static_cast<float>(c.Np),  static_cast<float>(c.Myp),
                       static_cast<float>(c.Mzp)};
    m.elemRule[k] = c.material;
    m.elemPairA[k] = {0.0f, 0.0f};
    m.elemPairB[k] = {0.0f, 0.0f};
    m.elemInts[k] = {c.sectionI, c.sectionJ, 0, 0, 0};
}

bool SET_MEMBER_RECORD(BuilderModel& m, const int& k, const int& element, const int& x, const int& y,
                       const int& level, const int& p, const int& kind, const int& node_i, const int& node_j,
                       const int& end_i, const int& end_j, const int& group, const int& s)
{
    // The code is formed before anything is stored, so a refusal leaves the member's record
    // untouched. Layers count from the lowest model level: with s = 2, level 4 gives layer 3.
    int code = 0;
    if (!MEMBER_POS_CODE(kind, level - s + 1, x, y, p, code)) return false;
    const auto n = static_cast<std::size_t>(k - 1);
    m.memberNodes[n] = {node_i, node_j};
    m.memberElement[n] = element;
    m.memberPlastic[n] = 0;
    m.memberGroup[n] = group;
    m.memberPosition[n] = code;
    m.memberEndCondition[n] = {end_i, end_j};
    m.memberEndReals1[n] = {0.0f, 0.0f};
    m.memberEndReals2[n] = {0.0f, 0.0f};
    m.memberRotation[n] = 0.0f;
    return true;
}

namespace {

// One run of the generation over a model sized beforehand.
struct Generator {
    BuilderModel& m;
    const CardData& d;
    const ModelSize& size;
    const LinkSettings& set;
    const FrameNodes& nodes;
    CardError& error;
    // Elements and members stored so far, which are also the number of the last one given out, and
    // the members that received a rotation.
    int ne = 0, nm = 0, rotated = 0;

    const Placements& p() const { return d.placements; }
    // Node at Y-group line j, X-group line i and level k; 0 where the grid point has none, so test
    // it before passing it to at().
    int N(int j, int i, int k) const { return nodes.gridNode[p().point(j, i, k)]; }
    const std::array<float, 3>& at(int node) const { return nodes.xyz[static_cast<std::size_t>(node - 1)]; }

    bool refuse(const std::string& why)
    {
        error.line = 0;
        error.message = why;
        return false;
    }
    // The grid point's names, as the cards write them.
    std::string where(int j, int i, int k) const
    {
        auto name = [](const std::string& n) { return std::string(text::rtrim(n)); };
        return name(d.cy[static_cast<std::size_t>(j - 1)]) + "-" + name(d.cx[static_cast<std::size_t>(i - 1)]) + " " +
               name(d.cz[static_cast<std::size_t>(k - 1)]);
    }

    // Takes the next element record and gives its number, or 0 when the sizing's count is used up.
    // The 0 is not reported here; member() turns it into the refusal.
    int new_element(const SectionConstants& c)
    {
        if (ne >= m.nElements) return 0;
        P1_SECTION_STORE(c, m, ++ne);
        return ne;
    }
    // Appends one member after checking its element, its place in the arrays and both nodes.
    // `error` is set on each failing path, so callers need only pass the false on.
    bool member(int element, int x, int y, int level, int digit, int kind, int a, int b, int end_i, int end_j,
                int group)
    {
        if (element == 0 || nm >= m.nMembers) return refuse("部材数が見積りを超えました");
        if (a < 1 || b < 1) return refuse("節点のない位置に部材があります");
        // The counter moves only after the record is written, so a refused member takes no number
        // and nm stays the index of the last valid one.
        if (!SET_MEMBER_RECORD(m, nm + 1, element, x, y, level, digit, kind, a, b, end_i, end_j, group, d.lowest))
            return refuse("部材位置コードの桁があふれます");
        ++nm;
        return true;
    }

    // The fibre section of girder `g` at position `pos` among the girders
    // of direction `dir` whose sections were divided, 0 when none matches.
    int girder_section(int dir, const GirderSection& g, int pos) const
    {
        const bool differ = set.modelGirderX != set.modelGirderY;
        // Each direction has its own list of divided sections. The first entry whose source record
        // matches at the two positions gives the number, so equal girders share one fibre section.
        for (const FibreEntry& e : dir == 1 ? size.girderX : size.girderY)
            if (P1_SAME_G(g, d.gm[static_cast<std::size_t>(e.record - 1)], pos, e.position, differ)) return e.section;
        return 0;
    }
    // The element record of element a of a girder run of b elements (a 0:
    // the centre record, elastic).
    SectionConstants girder_constants(int record, int k, int code, int a, int b, int dir) const
    {
        const GirderSection& g = d.gm[static_cast<std::size_t>(record - 1)];
        SectionConstants c;
        P1_SECTION_G(c, g, d.concrete[static_cast<std::size_t>(k - 1)].girder);
        // Starts as an elastic record without fibre sections; the early return below leaves it
        // like that.
        c.model = 1;
        c.sectionI = c.sectionJ = 0;
        // Only the fibre model (1) has fibre sections divided for it (the
        // sizing's rule); any other code stays elastic rather than naming
        // sections that do not exist.
        const int model = dir == 1 ? set.modelGirderX : set.modelGirderY;
        if (a == 0 || model != 1) return c;
        c.model = 11;
        // With only two pieces there is no centre record, so each piece takes a different section
        // at each end: piece 1 goes from position 1 to 2, piece 2 from position 2 to 3. Longer
        // runs have uniform end pieces instead. END_POSITION applies the run's code to each
        // position.
        if (b == 2) {
            c.sectionI = girder_section(dir, g, END_POSITION(a == 1 ? 1 : 2, code));
            c.sectionJ = girder_section(dir, g, END_POSITION(a == 1 ? 2 : 3, code));
        } else {
            const int h = a == 1 ? 1 : a == b ? 3 : 2;
            c.sectionI = c.sectionJ = girder_section(dir, g, END_POSITION(h, code));
        }
        return c;
    }

    // A run of n = (e - start + 1) q girder pieces; node_of(a) gives the
    // nodes of piece a, place(a) its X, Y and position digit.
    template <class Nodes, class Place>
    bool girder_run(int dir, int k, int record, int code, int n, int end_i, int end_j, const Nodes& node_of,
                    const Place& place)
    {
        // Pieces 2 .. n - 1 share the centre record.
        int centre = 0, last = 0;
        // Records are taken only as needed: one for n = 1, two for n = 2, three for any longer
        // run, however many pieces it has. The sizing must count them the same way, or the final
        // check fails.
        const int first = new_element(girder_constants(record, k, code, 1, n, dir));
        if (n >= 3) centre = new_element(girder_constants(record, k, code, 0, n, dir));
        if (n >= 2) last = new_element(girder_constants(record, k, code, n, n, dir));
        for (int a = 1; a <= n; ++a) {
            // With n = 4 the pieces use first, centre, centre, last. With n = 1 the test for a ==
            // 1 comes first, so `last`, still 0, is not used.
            const int element = a == 1 ? first : a == n ? last : centre;
            const auto [ni, nj] = node_of(a);
            const auto [x, y, digit] = place(a);
            // The end conditions belong to the run as a whole: only the outer ends of the first
            // and last piece get them, and joints between pieces get 0.
            if (!member(element, x, y, k, digit, dir, ni, nj, a == 1 ? end_i : 0, a == n ? end_j : 0, dir))
                return false;
        }
        return true;
    }

    // Stores the X girders of level k. Spans that GIRDER_RUN joins are handled as one run, so that
    // the end conditions and end sections fall at the run's ends and not at each grid line.
    bool x_girders(int k)
    {
        const int q = set.beamDivX;
        for (int i = 1; i <= p().ix; ++i) {
            if (!FRAME_SELECTED(1, i, set.direction, set.frame, 1)) continue;
            for (int j = 1; j < p().iy; ++j) {
                const int v = p().G(j, i, 1, k)[0];
                if (v == 0) continue;
                int e = j, code = 1;
                GIRDER_RUN(p(), d.gm, k, 1, i, j, e, code);
                // Pieces in the run: spans j to e, each cut into q. With j = 2, e = 3 and q = 4
                // there are 8.
                const int n = (e - j + 1) * q;
                const int start = N(j, i, k);
                // Piece nodes are found by counting up from the first one, which holds only if the
                // nodes along the line are numbered without gaps. The far grid point must
                // therefore be exactly n above the start.
                if (start < 1 || N(e + 1, i, k) != start + n) return refuse("梁 " + where(j, i, k) + " の節点がありません");
                auto node_of = [&](int a) { return std::pair{start + a - 1, start + a}; };
                // Turns a piece number back into its span and its digit within the span, from 1 to
                // q. With j = 2 and q = 4, piece 6 lies in span 3 with digit 2.
                auto place = [&](int a) { return std::tuple{j + (a - 1) / q, i, (a - 1) % q + 1}; };
                // The placement word may be negative, so its absolute value is the section record.
                // The i end condition comes from the first span of the run, the j end condition
                // from the last.
                if (!girder_run(1, k, std::abs(v), code, n, p().G(j, i, 1, k)[1], p().G(e, i, 1, k)[2], node_of, place))
                    return false;
                // Continues after the run; without this its later spans would be stored a second
                // time.
                j = e;
            }
        }
        return true;
    }

    // Counterpart of x_girders for the Y girders. Their nodes are not taken as consecutive, so
    // each piece's nodes are looked up span by span.
    bool y_girders(int k)
    {
        const int q = set.beamDivY;
        for (int j = 1; j <= p().iy; ++j) {
            if (!FRAME_SELECTED(j, 1, set.direction, set.frame, 2)) continue;
            for (int i = 1; i < p().ix; ++i) {
                const int v = p().G(j, i, 2, k)[0];
                if (v == 0) continue;
                int e = i, code = 1;
                GIRDER_RUN(p(), d.gm, k, 2, i, j, e, code);
                const int n = (e - i + 1) * q;
                // The intermediate node of division l of the span from line c.
                auto inner = [&](int c, int l) {
                    const std::size_t at = p().point(j, c, k);
                    // Nodes inside a span lie a fixed step apart: first 20 and step 5 give 30 for
                    // l = 3. A span without such nodes yields 0, which member() refuses.
                    return nodes.ySpanFirst[at] == 0 ? 0 : nodes.ySpanFirst[at] + (l - 1) * nodes.ySpanStep[at];
                };
                auto node_of = [&](int a) {
                    const int c = i + (a - 1) / q, l = (a - 1) % q + 1;
                    // The first and last piece of a span end at the grid points, the others at
                    // inner nodes. With q = 4, piece 4 joins inner node 3 to the next grid point;
                    // with q = 1 both ends are grid points and inner() is not called.
                    const int ni = l == 1 ? N(j, c, k) : inner(c, l - 1);
                    const int nj = l == q ? N(j, c + 1, k) : inner(c, l);
                    return std::pair{ni, nj};
                };
                auto place = [&](int a) { return std::tuple{j, i + (a - 1) / q, (a - 1) % q + 1}; };
                if (!girder_run(2, k, std::abs(v), code, n, p().G(j, i, 2, k)[1], p().G(j, e, 2, k)[2], node_of, place))
                    return false;
                i = e;
            }
        }
        return true;
    }

    // Stores the columns, one element and one member per story. A run of stories joined by
    // COLUMN_RUN shares the section record of its first story, while the concrete is taken from
    // each story's own level.
    bool columns()
    {
        for (int i = 1; i <= p().ix; ++i)
            for (int j = 1; j <= p().iy; ++j) {
                if (!FRAME_SELECTED(j, i, set.direction, set.frame, 0)) continue;
                for (int k = d.lowest; k < d.highest; ++k) {
                    const int v = p().C(j, i, k)[0];
                    if (v == 0) continue;
                    int e = k;
                    COLUMN_RUN(p(), i, j, k, d.highest - 1, e);
                    const ColumnSection& col = d.cm[static_cast<std::size_t>(std::abs(v) - 1)];
                    for (int s = k; s <= e; ++s) {
                        SectionConstants c;
                        P1_SECTION_C(c, col, d.concrete[static_cast<std::size_t>(s - 1)].column);
                        c.model = 1;
                        c.sectionI = c.sectionJ = 0;
                        if (set.modelColumn == 1) {
                            c.model = 11;
                            auto lookup = [&](int pos) {
                                for (const FibreEntry& f : size.column)
                                    if (P1_SAME_C(col, d.cm[static_cast<std::size_t>(f.record - 1)], pos, f.position))
                                        return f.section;
                                return 0;
                            };
                            // When positions 1 and 2 of the section are alike, one fibre section
                            // serves both ends. Otherwise the i end, at level s, takes position 2
                            // and the j end, at level s + 1, takes position 1.
                            if (P1_SAME_C(col, col, 1, 2)) {
                                c.sectionI = c.sectionJ = lookup(1);
                            } else {
                                c.sectionI = lookup(2);
                                c.sectionJ = lookup(1);
                            }
                        }
                        const int ni = N(j, i, s), nj2 = N(j, i, s + 1);
                        if (ni < 1 || nj2 < 1) return refuse("柱 " + where(j, i, s) + " の節点がありません");
                        // As with girders, only the two outer ends of the run carry end
                        // conditions; the joints at the levels between get 0.
                        if (!member(new_element(c), j, i, s, 1, -1, ni, nj2, s == k ? p().C(j, i, k)[1] : 0,
                                    s == e ? p().C(j, i, e)[2] : 0, 3))
                            return false;
                        // Must follow member(), which sets the rotation to 0 and has already
                        // advanced nm, so nm - 1 is the column just stored.
                        m.memberRotation[static_cast<std::size_t>(nm - 1)] = -90.0f;
                        ++rotated;
                    }
                    k = e;
                }
            }
        return true;
    }

    // Stores the braces of both directions with one loop: `a` is the frame line, `b` the grid line
    // where the brace starts, and the two lambdas put them in the order each direction needs.
    bool braces()
    {
        for (int dir = 1; dir <= 2; ++dir) {
            const int lines = dir == 1 ? p().ix : p().iy, spans = dir == 1 ? p().iy : p().ix;
            for (int a = 1; a <= lines; ++a) {
                if (dir == 1 ? !FRAME_SELECTED(1, a, set.direction, set.frame, 1)
                             : !FRAME_SELECTED(a, 1, set.direction, set.frame, 2))
                    continue;
                for (int b = 1; b < spans; ++b)
                    for (int k = d.lowest; k < d.highest; ++k) {
                        auto word = [&](int span) { return dir == 1 ? p().B(span, a, 1, k) : p().B(a, span, 2, k); };
                        auto node = [&](int span, int level) { return dir == 1 ? N(span, a, level) : N(a, span, level); };
                        const int v = word(b);
                        // A brace starts only at a positive word. Negative words continue one that
                        // began on an earlier line and are passed over here.
                        if (v <= 0) continue;
                        int far = b + 1;
                        while (far < spans && word(far) < 0) ++far;
                        const BraceSection& brace = d.bm[static_cast<std::size_t>(v - 1)];
                        std::vector<std::pair<int, int>> members;
                        // Type 1 gives the diagonal from level k at `b` to level k + 1 at `far`,
                        // type 2 the opposite one, and type 3 both.
                        if (brace.type % 2 == 1) members.push_back({node(b, k), node(far, k + 1)});
                        if (brace.type >= 2) members.push_back({node(b, k + 1), node(far, k)});
                        const int x = dir == 1 ? b : a, y = dir == 1 ? a : b;
                        for (const auto& [ni, nj2] : members) {
                            // Tested before the length is taken, because at() would index outside
                            // the coordinates for node 0.
                            if (ni < 1 || nj2 < 1) return refuse("ブレース " + where(x, y, k) + " の端に節点がありません");
                            SectionConstants c;
                            // The section constants depend on the member's length, so each
                            // diagonal gets its own element record.
                            P1_SECTION_B(c, brace, MEMBER_LENGTH(at(ni), at(nj2)));
                            c.model = 1;
                            c.sectionI = c.sectionJ = 0;
                            if (set.modelBrace == 1) {
                                c.model = 11;
                                for (const FibreEntry& f : size.brace)
                                    if (P1_SAME_B(brace, d.bm[static_cast<std::size_t>(f.record - 1)])) {
                                        c.sectionI = c.sectionJ = f.section;
                                        break;
                                    }
                            }
                            if (!member(new_element(c), x, y, k, 1, -2, ni, nj2, 0, 0, dir == 1 ? 4 : 5)) return false;
                        }
                    }
            }
        }
        return true;
    }
};

}  // namespace

bool BUILDLP_GENERATE_MODEL(BuilderModel& model, std::vector<int>& gridNode, const CardData& d,
                            const ModelSize& size, const LinkSettings& set, CardError& error,
                            const std::function<void(const std::string&)>& trace)
{
    FrameNodes nodes;
    GENERATE_NODES(nodes, d.placements, d.grid, size, d.lowest, d.highest, set);
    BuilderModel m;
    m.nNodes = static_cast<int>(nodes.xyz.size());
    m.nElements = size.ne;
    m.nMembers = size.nm;
    // Checked before the arrays are made, since their sizes come from these counts.
    if (m.nNodes != size.nn) {
        error = {0, "節点数が見積りと異なります"};
        return false;
    }
    if (allocate_model_arrays(m, 1, 2) != 0) {
        error = {0, "メモリーが足りません。"};
        return false;
    }
    for (int n = 1; n <= m.nNodes; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        m.nodeXyz[k] = m.nodeXyzFile[k] = nodes.xyz[k];
        m.nodeHasRestraint[k] = nodes.restraintClass[k];
        m.nodeRestraint[k] = {nodes.restraint[k][0], nodes.restraint[k][1], nodes.restraint[k][2],
                              nodes.restraint[k][3], nodes.restraint[k][4], nodes.restraint[k][5]};
    }
    // Generator writes its refusals straight into the caller's `error`, so the returns below need
    // not set it.
    Generator gen{m, d, size, set, nodes, error};
    // Girders start at level 1 when the model does, otherwise one level above its lowest: with
    // lowest = 3 they begin at level 4, though columns start at 3.
    const int g = d.lowest == 1 ? 1 : d.lowest + 1;
    for (int k = g; k <= d.highest; ++k) {
        if ((set.direction == 1 || set.direction == 3 || set.frame == 0) && !gen.x_girders(k)) return false;
        if ((set.direction == 2 || set.direction == 3 || set.frame == 0) && !gen.y_girders(k)) return false;
    }
    if (!gen.columns()) return false;
    if (d.counts.ibm > 0 && !gen.braces()) return false;
    // Member calls already stop an overrun; this catches the opposite case, where fewer records
    // were filled than sized and blank ones would remain at the end.
    if (gen.ne != size.ne || gen.nm != size.nm) {
        error = {0, "要素数または部材数が見積りと異なります"};
        return false;
    }
    FrameFibres fibres;
    if (!GENERATE_FIBRE_SECTIONS(fibres, d.gm, d.cm, d.bm, d.concrete, size, set, trace)) {
        error = {0, "ファイバー断面を分割できません"};
        return false;
    }
    m.fibreHeads = std::move(fibres.heads);
    m.fibreRows = std::move(fibres.rows);
    m.nFibreSections = size.nf;
    m.nFibres = size.ns;
    m.nRestrainedNodes = nodes.supported;
    m.nRotatedMembers = gen.rotated;
    m.nLocalAxes = 0;
    m.nMemberGroups = 0;
    // The highest group number in use, not how many groups occur: a model with only groups 1 and 3
    // gives 3.
    for (const int32_t group : m.memberGroup) m.nMemberGroups = std::max(m.nMemberGroups, static_cast<int>(group));
    model = std::move(m);
    gridNode = std::move(nodes.gridNode);
    return true;
}

// `forces` and `gridNode` are both indexed through p.point, so `p` must be the placements they
// were made with. Loads are stored, not added up, and the horizontal entries of nodes without a
// force are left as they are.
void APPLY_AXIAL_FORCES(BuilderModel& m, const std::vector<float>& forces, const std::vector<int>& gridNode,
                        const Placements& p, const int& s, const int& t, const int& direction)
{
    std::vector<char> loaded(static_cast<std::size_t>(m.nNodes), 0);
    int pairs = 0;
    for (int k = s; k <= t - 1; ++k)
        for (int i = 1; i <= p.ix; ++i)
            for (int j = 1; j <= p.iy; ++j) {
                const float f = forces[p.point(j, i, k)];
                const int n = gridNode[p.point(j, i, k + 1)];
                // A zero force counts as none: the node then falls to the second loop and gets the
                // unit mass.
                if (f == 0.0f || n < 1 || n > m.nNodes) continue;
                const auto at = static_cast<std::size_t>(n - 1);
                m.nodeMass[at] = {f, f};
                m.nodeLoads[0][at][2] = -f;
                m.nodeLoads[2][at][2] = -f;
                if (direction != 2) m.nodeLoads[1][at][0] = f;
                if (direction != 1) m.nodeLoads[1][at][1] = f;
                // Counts a node once, even if several grid points lead to it; in that case the
                // last force stays.
                if (!loaded[at]) ++pairs;
                loaded[at] = 1;
            }
    int others = 0;
    for (int n = 1; n <= m.nNodes; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        if (loaded[at]) continue;
        m.nodeMass[at] = {1.0f, 1.0f};
        m.nodeLoads[0][at][2] = -1.0f;
        m.nodeLoads[2][at][2] = -1.0f;
        ++others;
    }
    // Each node is counted in exactly one of the two loops, so the sum equals nNodes.
    m.nMassNodes = pairs + others;
}

}  // namespace sm
