// casehub/file_kinds.h
// The file kinds of a case: every file of a case is known by a six-byte kind
// and its number (FileKind, 1..100). The system's table below is the one
// every program carries; a program whose own version differs in a few kinds
// copies it, changes those entries and hands its copy to the routines that
// take a KindTable.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace casehub {

inline constexpr int KIND_COUNT = 100;
inline constexpr std::size_t KIND_WIDTH = 6;            // bytes of a kind field
inline constexpr std::size_t DEFAULT_NAME_WIDTH = 10;   // bytes of a default file name
inline constexpr std::size_t KIND_DESCRIPTION_WIDTH = 30;

// A table of the 100 kinds. Texts are held without their padding; every
// comparison and every field built from them pads with blanks to the widths
// above. Entries are addressed by kind number k = 1..100.
struct KindTable {
    std::array<std::string_view, KIND_COUNT> kinds{};          // "mass", "dmm", ...
    std::array<std::string_view, KIND_COUNT> default_names{};  // "" for none
    std::array<std::string_view, KIND_COUNT> descriptions{};   // English, "" for none
    std::array<signed char, KIND_COUNT> initial_flag_a{};      // flags of a new table
    std::array<signed char, KIND_COUNT> initial_flag_b{};      // (the LOAD_C loader)

    // Kind number of a kind field: the first of kinds first..last (1-based)
    // whose six-byte blank-padded text equals `kind` byte for byte; 0 when
    // none does. `kind` is compared as a six-byte field: a shorter text is
    // padded with blanks, a longer one is never a kind. Case and leading
    // blanks matter ("MASS  " and " mass " are not "mass  ").
    int find(std::string_view kind, int first = 1, int last = KIND_COUNT) const;

    // Kind k as stored, without padding ("" outside 1..100).
    std::string_view kind(int k) const;
    // Kind k as its six-byte blank-padded field (six blanks outside 1..100).
    std::string kind_field(int k) const;
    // Default file name of kind k without padding ("" for none or k outside
    // 1..100); its size is the default-name length.
    std::string_view default_name(int k) const;
    int default_name_length(int k) const { return static_cast<int>(default_name(k).size()); }
    // Description of kind k without padding.
    std::string_view description(int k) const;
    int flag_a(int k) const;   // initial flags, 0 outside 1..100
    int flag_b(int k) const;

    // Replaces the text of kind k (for a program's own version of the table;
    // `kind` must outlive the table, e.g. a literal).
    void set_kind(int k, std::string_view kind);
};

// The system's table (constant-initialised, usable from any static
// initialiser).
extern const KindTable FileKindTable;

// The dynamic solver's version of the table, which its display side shares:
// the system's table with kind 60 "dllelt" and kind 100 one more "dmm".
const KindTable& dynsolve_kind_table();

// Kind numbers the registry, the editors and the launcher name.
inline constexpr int KIND_DLOAD1 = 5;    // the first basic load of the dynamic analysis (D1)
inline constexpr int KIND_DCONTL = 11;   // the dynamic analysis control data
inline constexpr int KIND_FIBERM = 54;   // fibre section model, handed to the fibre modeller
inline constexpr int KIND_S_CONT = 100;  // carries the case's lock marks

}  // namespace casehub
