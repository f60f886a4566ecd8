// modelwork/store/model_store.h, namespace mw
// The model builder's store: the whole analysis model in record arrays of
// 4-byte words beside one block of counts. The readers fill it at start-up,
// the editing commands change it, the checks and the renumbering work on it
// and the writers turn it back into the files the solvers read. Numbers of
// nodes, members, elements and sections are 1-based: record k lives at
// index k - 1 of its array; 0 in a number field means "none".
//
// Each array keeps its capacity in the counts block (`capacity`, in
// ArraySlot order) and grows in steps (`growth_step`), so that interactive
// creation reallocates rarely. Records past the count and below the
// capacity are cleared and ready for the next record; nothing is ever
// written past a capacity: the fullness test and the growth answer for it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace mw {

// ---- records -------------------------------------------------------------
// NodeRecord: 60 words.
struct NodeRecord {
    float x = 0, y = 0, z = 0;              // 0-2
    std::int32_t rigid_group = 0;           // 3   rigid-floor group, 0 none
    std::int32_t reserved4 = 0;             // 4
    float local_axis[3] = {};               // 5-7 local coordinate rotations
    std::int32_t boundary_flag = 0;         // 8   not 0: a boundary condition
    std::int32_t fixity[6] = {};            // 9-14 u v w, rotation x y z; 0 free
    float mass[2] = {};                     // 15-16 stage 1 and 2 weights
    float load[5][6] = {};                  // 17-46 sload1 sload2 dload1..3: Px..Mz
    float window_x = 0, window_y = 0;       // 47-48
    float initial_disp[3] = {};             // 49-51 inidis
    std::int32_t storey = 0;                // 52
    std::int32_t y_line = 0;                // 53
    std::int32_t x_line = 0;                // 54
    std::int32_t state = 0;                 // 55  -1 deleted; else the display state
    std::int32_t joint_display = 0;         // 56
    std::int32_t sensor[3] = {};            // 57-59 sensor data, all 0: no sensor
};

// MemberRecord: 32 words.
struct MemberRecord {
    std::int32_t i_node = 0, j_node = 0;    // 0, 1
    std::int32_t element = 0;               // 2   0 none
    std::int32_t group = 0;                 // 3   99 with element 0: an actuator
    std::int32_t code = 0;                  // 4   composite member code
    std::int32_t elastic = 0;               // 5   0 elasto-plastic; kind 9: MTMD number
    std::int32_t stress_output = 0;         // 6   0 stresses written; actuator: controller type
    std::int32_t word7 = 0;                 // 7   actuator: control direction
    std::int32_t state = 0;                 // 8   -1 deleted; else the display state
    std::int32_t kind = 0;                  // 9   MemberKind
    float rigid_zone[2] = {};               // 10-11 at the i and j ends
    float value12 = 0, value13 = 0;         // 12-13
    float rotation = 0;                     // 14  section rotation, degrees
    float clear_length[2] = {};             // 15-16
    float direction[9] = {};                // 17-25 rotation matrix, column by column
    float initial_stress = 0;               // 26  inistr
    std::int32_t wall_corner[4] = {};       // 27-30 wall panel corners A B C D
    std::int32_t member_model = 0;          // 31  1-based into member_model_array
};

// ElementRecord: a registered element, 36 words and three texts.
struct ElementRecord {
    std::int32_t m_type = 0;                // 0   M_TYPE
    std::int32_t codes[2] = {};             // 1-2
    float section[13] = {};                 // 3-15
    std::int32_t nm_type = 0;               // 16  NM_TYPE
    float end_values[4] = {};               // 17-20 the first two: end lengths i, j
    std::int32_t refs[5] = {};              // 21-25 special sections or ref-list start, length
    float class_value = 0;                  // 26  2.0 for M_TYPE 2..10, else 1.0
    std::int32_t member_count = 0;          // 27  members that use the element
    std::int32_t state = 0;                 // 28  -1 deleted
    std::int32_t unit_flag = 0;             // 29
    std::int32_t codes2[5] = {};            // 30-34
    std::int32_t shape_form = 0;            // 35
    char name[9] = {};                      // 8 characters and NUL
    char description[27] = {};              // 26 characters and NUL
    char label[17] = {};                    // 16 characters and NUL
};

struct ElementLabelRecord {
    std::int32_t form = 0;
    std::int32_t unit_flag = 0;
    char text[28] = {};                     // 27 characters
    float dimensions[8] = {};               // words 9-16
};

struct RoModelRecord { float values[28] = {}; };          // 27 read; word 27 the usage count
struct FiberSectionRecord {                               // 43 words
    float values[42] = {};     // 0 parts, 1 shape, 18 first param, 19 first part, 41 usage count
    std::int32_t state = 0;    // 42  -1 deleted; after a renumbering the old number, -2 given up
};
struct FiberPartRecord { float values[23] = {}; };
struct SectionParamRecord { float values[25] = {}; };
struct FloorRecord {
    std::int32_t first = 0;                 // 0-based start in floor_node_list
    std::int32_t count = 0;                 // corner nodes, 3 or 4
    std::int32_t state = 0;                 // 1 valid, -1 deleted
    std::int32_t panel_member = 0;          // the member that stands for the panel
    float thickness = 0, offset = 0;
};
struct MemberModelRecord { std::int32_t words[73] = {}; };   // reals held as their bits
// An arbitrary-type special section: word 0 1 when active, 1 the number of
// its names, 2 the 0-based index of its first name, 3 the number of its
// parameter records, 4 the 0-based index of its first one, 5-7 further
// integers; then its 60-byte text.
struct ArbSectionRecord {
    std::int32_t words[8] = {};
    char text[61] = {};
};
// One parameter record of an arbitrary section, 58 words: integers at 0-3,
// 16-31 and 44-57, reals (held as their bits) at 4-15 and 32-43.
struct ArbSectionParamRecord {
    std::int32_t words[58] = {};
    float real(int k) const;
    void set_real(int k, float v);
};

struct StoreyRecord {
    char storey_label[5] = "    ";          // "%3dF"
    char level_label[5] = "    ";           // "%2dFL", " RFL" for the top level
    float height = 0;                       // to the next level
    std::int32_t extra[2] = {};
};
struct GridLineRecord {
    char label[5] = "    ";                 // "X%d" or "Y%d"
    float span = 0;                         // to the next line
    std::int32_t extra[2] = {};
};
struct GridNodeRecord {
    float base[3] = {}, offset[3] = {};     // words 0-5
    std::int32_t level = 0, y_line = 0, x_line = 0;   // words 6-8
    float window[2] = {};                   // words 9-10
    std::int32_t state = 0;                 // 11
    std::int32_t node = 0;                  // 12 the model node at the grid point
    std::int32_t flags[2] = {};             // 13-14
};
// The grid zone table of the information file: word 0 the zone count minus
// one, then by zone i (1..10) integers at i+70, i+80, ..., i+120 and reals
// at i+10, ..., i+60 and i+130, ..., i+180; zone indices of X line j at
// 190+j, Y line j at 690+j, level j at 1190+j.
inline constexpr int ZONE_TABLE_WORDS = 1700;
struct GridZoneTable {
    std::array<std::int32_t, ZONE_TABLE_WORDS> words{};
    float real(int k) const;
    void set_real(int k, float v);
};
struct UndoRecord { std::int32_t words[6] = {}; };
struct AuxRecord { std::int32_t words[12] = {}; };

// An actuator member: no element, group 99. The structure file leaves it
// out (the actuator file holds it), and every file that numbers members
// numbers the others consecutively without it.
inline bool is_actuator(const MemberRecord& m) { return m.element == 0 && m.group == 99; }

struct ModelStore;
// The number each member carries in the files: members 1..n_member numbered
// consecutively without the actuators (0 for an actuator). Index m - 1.
std::vector<int> file_member_numbers(const ModelStore& s);

// ---- the counts block ----------------------------------------------------
// ArraySlot: the order of `capacity` and `growth_step`.
enum ArraySlot : int {
    SLOT_MEMBER = 0, SLOT_NODE, SLOT_ELEMENT, SLOT_RO_MODEL, SLOT_FIBER_SECTION, SLOT_FIBER_PART,
    SLOT_SECTION_PARAM, SLOT_ELEMENT_REF, SLOT_FLOOR, SLOT_FLOOR_NODE, SLOT_ARB_SECTION,
    SLOT_ARB_PARAM, SLOT_ARB_NAME, SLOT_MEMBER_MODEL, SLOT_COUNT
};

struct ModelCounts {
    std::int32_t model_state = 0;
    std::int32_t n_node = 0;
    std::int32_t sensor_count = 0;
    std::int32_t n_element = 0;
    std::int32_t n_scom_model = 0;
    std::int32_t n_arb_section = 0, n_arb_param = 0, n_arb_name = 0;
    std::int32_t n_member = 0;
    std::int32_t actuator_count = 0;
    std::int32_t n_rotation_axis = 0;
    std::int32_t n_local_system = 0;
    std::int32_t n_boundary = 0;
    std::int32_t n_ro_model = 0;
    std::int32_t n_fiber_section = 0;
    std::int32_t n_fiber_part = 0;
    std::int32_t n_section_param = 0;
    std::int32_t n_element_ref = 0;
    std::int32_t n_member_model = 0;
    std::array<std::int32_t, SLOT_COUNT> capacity{};
    std::array<std::int32_t, SLOT_COUNT> growth_step{};
    std::int32_t n_storey = 0;
    std::int32_t n_x_span = 0, n_y_span = 0;
    std::int32_t n_level = 0;
    std::int32_t n_x_line = 0, n_y_line = 0;
    std::int32_t n_aux = 0, aux_capacity = 0, aux_growth_step = 0;
    std::int32_t plane_frame_flag = 0;
    std::int32_t info_option = 1;
    std::int32_t undo_top = -1, n_undo_index = 0, undo_capacity = 0, undo_index_capacity = 0;
    std::int32_t brace_pattern = 0;
    std::int32_t MemberLineWidth = 2, SymbolLineWidth = 2;
    std::int32_t n_floor = 0, n_floor_node = 0;
    std::int32_t title_count = 0;           // title lines of the structure file
    float grid_origin[3] = {};
    std::int32_t zone_table_flag = 0;
    std::int32_t grid_node_state = 0;       // grid nodes held (from file when > 0 at start-up)
    std::int32_t storey_capacity = 0, x_line_capacity = 0, y_line_capacity = 0;
    std::int32_t n_grid_node_records = 0;
};

// ModelArrayKind of the frame's grow and fullness operations.
enum ModelArrayKind : int {
    KIND_NODES = 0, KIND_ELEMENTS = 1, KIND_MEMBERS = 2, KIND_FIBER_SECTIONS = 3, KIND_FIBER_PARTS = 4,
    KIND_RO_MODELS = 5, KIND_UNDO_LOG = 6, KIND_UNDO_INDEX = 7, KIND_SECTION_PARAMS = 8,
    KIND_AUX = 9, KIND_FLOORS = 10, KIND_FLOOR_NODES = 11, KIND_ELEMENT_REFS = 12,
    KIND_ELEMENT_REFS_ALONE = 13, KIND_ARB_SECTIONS = 14, KIND_ARB_NAMES = 15, KIND_ARB_PARAMS = 16,
    KIND_MEMBER_MODELS = 17
};

inline constexpr int MAX_TITLE_LINES = 8;
inline constexpr std::size_t TITLE_WIDTH = 80;

// The store: counts and arrays. Every array's size() is its capacity.
struct ModelStore {
    ModelCounts counts;
    std::vector<NodeRecord> node_array;
    std::vector<ElementRecord> element_array;
    std::vector<ElementLabelRecord> element_label_array;
    std::vector<MemberRecord> member_array;
    std::vector<RoModelRecord> ro_model_array;
    std::vector<FiberSectionRecord> fiber_section_array;
    std::vector<FiberPartRecord> fiber_part_array;
    std::vector<SectionParamRecord> section_param_array;
    std::vector<std::int32_t> element_ref_array;
    std::vector<FloorRecord> floor_array;
    std::vector<std::int32_t> floor_node_list;
    std::vector<MemberModelRecord> member_model_array;
    std::vector<AuxRecord> aux_array;
    std::vector<UndoRecord> undo_log;
    std::vector<std::int32_t> undo_index;
    std::vector<std::string> structure_title;   // title lines, 80 bytes at least (a longer line as read)
    std::vector<StoreyRecord> storey_table;
    std::vector<GridLineRecord> grid_x_lines, grid_y_lines;
    std::vector<GridNodeRecord> grid_nodes;
    GridZoneTable grid_zone_table;
    std::vector<ArbSectionRecord> arb_section_array;
    std::vector<std::string> arb_section_names;        // 30 bytes at most, trimmed
    std::vector<ArbSectionParamRecord> arb_section_params;
    std::string arb_title;                             // 60 bytes at most, trimmed
    // The files the start-up load refused, by kind. The store holds at most
    // part of them, so the file output writes none of them over its file
    // (model_files.h); sizing the store anew for a model (alloc_model_arrays
    // mode 0, as a new model does) forgets them, that model being the
    // user's own.
    struct UnreadFile {
        std::string path;   // the file as the case named it at the load
        std::string why;    // the reader's message: file, record, what was expected
    };
    std::map<int, UnreadFile> unread_files;

    // Record n (1-based) of an array; the caller has checked n.
    NodeRecord& node(int n) { return node_array[std::size_t(n - 1)]; }
    const NodeRecord& node(int n) const { return node_array[std::size_t(n - 1)]; }
    MemberRecord& member(int n) { return member_array[std::size_t(n - 1)]; }
    const MemberRecord& member(int n) const { return member_array[std::size_t(n - 1)]; }
    ElementRecord& element(int n) { return element_array[std::size_t(n - 1)]; }
    const ElementRecord& element(int n) const { return element_array[std::size_t(n - 1)]; }
};

// The process-wide store of the program; tests make stores of their own.
extern ModelStore Store;

// InitGrowthSteps: the default growth steps of every slot (200, 200, 100,
// 50, 200, 500, 200, 100, 200, 800, 20, 160, 200, 100) and 20 for the
// auxiliary records.
void init_growth_steps(ModelCounts& c);

// AllocModelArrays. Mode 0 sizes every array from its count ((count / 100)
// x 100 + 200; fibre parts (count / 100) x 500 + 1000; arbitrary sections
// count + step; member models 100; auxiliary (count / 20) x 20 + 40; undo
// log 200 and index 500) and clears it, and forgets the unread files. Mode
// 1 grows every array whose capacity is below its count to count + 100
// (fibre parts + 500). Mode -1 releases every array and zeroes the model
// counts. Result 0; 1 when an allocation failed (the array keeps what it
// had, its capacity says so).
int alloc_model_arrays(ModelStore& s, int mode);

// Grids past these are refused (result 1) rather than allocated: a damaged
// count must not ask for gigabytes.
inline constexpr std::int32_t MAX_GRID_LINES = 10000;
inline constexpr std::int64_t MAX_GRID_NODES = 20'000'000;

// AllocGridArrays. Mode 0 sizes the storey table ((n_level / 10) x 10 + 11),
// the line tables ((span count / 10) x 10 + 11, at least the line count),
// and the grid nodes (their product) and labels storeys "%3dF" and levels
// "%2dFL" (" RFL" above the last storey), lines "X%d" and "Y%d"; the
// storey table holds every storey and level, whichever count is larger. Mode 1
// grows them to the counts. A negative mode releases them, and but for -2
// zeroes the grid counts. Result 0; 1 when an allocation failed.
int alloc_grid_arrays(ModelStore& s, int mode);

// ModelArrayFull: 1 when the array of `kind` cannot take n more records
// without growing (count + n >= capacity); kind 13 when n alone reaches the
// element-reference capacity; 1 for a kind that names no array.
int model_array_full(const ModelStore& s, int kind, int n);

// GrowModelArray: enlarges the array of `kind` by max(n, its step) records
// (RO models from their count; undo log by max(n, 100), undo index by
// max(n, 500), auxiliary records by max(n, 20)), new records cleared. 1
// grown; 0 when the kind names no array, n is negative or the capacity
// would pass what an int holds (the array keeps its records and capacity).
int grow_model_array(ModelStore& s, int kind, int n);

// SectionTypeClass: 2 for section types 11, 21, 31; 3 for 12, 22, 32; 1 for
// 51..70; 0 else.
int section_type_class(int code);

// BOUNDARY_TYPE  The code of six fixities (any value but 0 restrains):
// 0 free, 1 fixed, 2 pin, 3 roller free in X, 4 in Y, 5 in X and Y, -1
// anything else.
int BOUNDARY_TYPE(const std::int32_t (&fixity)[6]);

// SET_MEMBER_KINDS: members 1..n_member take the kind of their code.
void SET_MEMBER_KINDS(const int& n_member, std::vector<MemberRecord>& member_array);

// SET_NODE_GRID_INDICES: storey, Y line and X line of every node from the
// codes of its columns and beams; the on-grid flag (node word 55) 1 when
// all three are known. Member ends outside 1..n_node are passed over.
void SET_NODE_GRID_INDICES(const int& n_member, const int& n_node, const std::vector<MemberRecord>& member_array,
                           std::vector<NodeRecord>& node_array);

// The special-section renumbering the element dialog leaves behind: for
// each change the new number of a section and the number it had before.
inline constexpr int MAX_SECTION_CHANGES = 1000;
struct SectionChange {
    std::int32_t new_number = 0, old_number = 0;
};
struct SectionChangeTable {
    std::vector<SectionChange> changes;   // at most MAX_SECTION_CHANGES, in order
};

// REMAP_ELEMENT_SECTIONS: the section numbers of one element follow the
// renumbering. Nothing changes for an arbitrary model (M_TYPE above 50).
// Each positive number s of the three takes the new number of the first
// change whose old number is s (a number without a change stays); the new
// section's record remembers s in its word 42 and the old one's gets -2
// (given up). A record outside fiber_section_array is left unmarked.
void REMAP_ELEMENT_SECTIONS(const int& m_type, std::span<std::int32_t, 3> sections,
                            const SectionChangeTable& table, std::vector<FiberSectionRecord>& fiber_section_array);

// The corners of a floor panel, picked clockwise as p1..p4, paired for the
// two members that replace it. error 1 (a to d untouched) when two picked
// nodes are the same, or one lies outside node_array, so the user picks
// again; else 0. With k the number of coordinates in which p1 and p3 agree
// exactly (k >= 2: they are neighbours on a line along an axis):
// FLOOR_BRACE_DIAGONALS  the diagonals (a, b) and (c, d): a = p1, d = p4,
//                        b, c = p2, p3 when k >= 2, else p3, p2.
// FLOOR_SHEAR_PAIRS      two parallel sides (a, b) = (p1, p2) and (c, d) =
//                        (p3, p4) when k >= 2, else (p4, p3), so that both
//                        run the same way.
void FLOOR_BRACE_DIAGONALS(int& error, int& a, int& b, int& c, int& d, const std::array<int, 4>& picked,
                           const std::vector<NodeRecord>& node_array);
void FLOOR_SHEAR_PAIRS(int& error, int& a, int& b, int& c, int& d, const std::array<int, 4>& picked,
                       const std::vector<NodeRecord>& node_array);

}  // namespace mw
