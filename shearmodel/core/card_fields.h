// shearmodel/core/card_fields.h, namespace sm
// The card file of the outside building-design program, as the link
// conversion reads it: the card store (keyword index and 75-column data area
// of every stored line), the finder of a card's lines, the splitting of a
// card into fields and the readers of the general field notations (names,
// ranges of names, repeats, pairs, one-letter codes). The notations of
// materials, sections and bars build on these (card_notations.h).
//
// Every reader that may meet input it cannot take (a non-number where a
// number is read, more fields than a card holds) says so by its bool result,
// so that the card reader refuses the card with its line number instead of
// reading or writing past its arrays.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace sm {

inline constexpr int CARD_AREA = 75;       // columns 6..80 of a card line
inline constexpr int LONG_FIELD = 60;      // width of a field of most cards
inline constexpr int SHORT_FIELD = 10;     // width of a field of SHA1, SHA2, SHA3
inline constexpr int MAX_LONG_FIELDS = 60;
inline constexpr int MAX_SHORT_FIELDS = 360;

// Field kinds, returned by every field reader.
inline constexpr int FIELD_VALUE = 0;     // the field holds a value
inline constexpr int FIELD_OMITTED = 1;   // first character blank or "*": the default
inline constexpr int FIELD_SAME = 2;      // "=": the same as before
inline constexpr int FIELD_NONE = 3;      // "-" alone: none

// The keyword tables: the 32 keywords of the card file (TITL = 1 .. RCQC =
// 31, END = 32) and the 3 of the second file (SHA1, SHA3, END).
inline constexpr int BUILDLP_KEYWORD_COUNT = 32;
extern const char* const BUILDLP_KEYWORDS[BUILDLP_KEYWORD_COUNT];
inline constexpr int IKD_KEYWORD_COUNT = 3;
extern const char* const IKD_KEYWORDS[IKD_KEYWORD_COUNT];

enum CardKeyword : int {
    KW_TITL = 1, KW_SHA1, KW_SHA2, KW_SHA3, KW_SHA4, KW_SHA5, KW_SHA6, KW_MAT1, KW_MAT2, KW_MAT3,
    KW_MAT4, KW_GME1, KW_GMD1, KW_GME2, KW_GMD2, KW_GME3, KW_GMD3, KW_CME1, KW_CME2, KW_CME3,
    KW_BME1, KW_PLM1, KW_PLM2, KW_PLM3, KW_PIN1, KW_PIN2, KW_ROLL, KW_FIX1, KW_ELD2, KW_AXF1,
    KW_RCQC, KW_END
};

// CardStore: the stored lines of one file, in file order. keyword[n] is the
// keyword index of line n+1 (positive for a keyword or repeated line, the
// negated index for an "&" continuation line), area[n] its data area padded
// to 75 characters and fileLine[n] its line number in the file, for the
// messages that refuse a card. Comment lines, lines under an unrecognised
// keyword, lines before the first keyword and END are not stored.
struct CardStore {
    std::vector<std::int32_t> keyword;
    std::vector<std::string> area;
    std::vector<int> fileLine;
    int size() const { return static_cast<int>(keyword.size()); }
};

// BUILDLP_COUNT_CARD_LINES  Counts the lines that will be stored, from the
// current position to END (the last entry of `keywords`) or the end of the
// stream, then rewinds the stream to its start.
void BUILDLP_COUNT_CARD_LINES(std::istream& in, int& count, const char* const* keywords,
                              const int& n_keywords);

// BUILDLP_LOAD_CARD_LINES  Stores exactly `count` lines (fewer when the
// stream ends first) by the same rules into `store`, which it replaces.
void BUILDLP_LOAD_CARD_LINES(std::istream& in, const int& count, CardStore& store,
                             const char* const* keywords, const int& n_keywords);

// FIND_CARD  The first stored line at or after `first` (1-based, up to
// `last`) whose keyword index is `keyword`: its line number (0 when none) and
// the number of lines of the card (that line and the continuation lines
// after it, up to `last`).
void FIND_CARD(const int& keyword, const int& first, const int& last, const CardStore& store, int& line,
               int& count);

// CardFields: the fields of one split card, numbered from 1; a field beyond
// the count reads blank (omitted). Each text is cut to the width of the
// split (never inside a double-byte character) and padded with blanks.
struct CardFields {
    int width = LONG_FIELD;
    std::vector<std::string> text;
    int count() const { return static_cast<int>(text.size()); }
    // Field k (1-based), `width` characters.
    std::string operator[](int k) const;
};

// SPLIT_FIELDS_60, SPLIT_FIELDS_10  Cut the `n` lines of a card, from its
// line `line` of the store, into fields of 60 / 10 characters. Mode 1 (the
// title card): the separator is "/" when any line holds one outside
// double-byte characters, else a blank, and every separator opens a field
// that runs to the next separator or the end of the line; with "/" a text
// of one character or less stays blank (still counted). Other modes: the
// blank-separated words of all lines, in order. Mode 1 keeps the first
// fields up to the limit; in other modes a card with more fields than the
// limit (60 long, 360 short) gives false, with the fields up to the limit.
bool SPLIT_FIELDS_60(const int& mode, const CardStore& store, const int& line, const int& n, CardFields& fields);
bool SPLIT_FIELDS_10(const int& mode, const CardStore& store, const int& line, const int& n, CardFields& fields);

// FIELD_KIND  The kind code of a field (see the constants above).
int FIELD_KIND(std::string_view field);

// READ_NUMBER  A free-form number (optional sign, digits, decimal point,
// exponent; leading blanks skipped, a blank or comma ends it). false: no
// number there, text that is not a number before the end, or a magnitude
// beyond the single-precision reals the model holds (FLT_MAX).
bool READ_NUMBER(std::string_view text, double& value);
// READ_INTEGER  As READ_NUMBER for an integer: false also for a fraction or a
// value outside 32 bits.
bool READ_INTEGER(std::string_view text, int& value);

// READ_NAME4  Kind; the first four characters for a value, blanks otherwise.
int READ_NAME4(std::string_view field, std::string& name);

// READ_REPEAT_60 / READ_REPEAT_10  n*v: count n and value v; without "*" in
// the first five columns count 1 and v the whole field. false: a part is not
// a number.
bool READ_REPEAT_60(std::string_view field, double& count, double& value);
bool READ_REPEAT_10(std::string_view field, double& count, double& value);

// RANGE_COUNT  first:last: the number of names of the range and the first
// name (4 characters); without ":" count 1. Numbered names (first character
// 1..9) count by their numbers with a trailing "F" ignored (1F:5F gives 5),
// other names by the third minus the first character (A:D gives 4). false:
// a numbered range whose ends are not numbers.
bool RANGE_COUNT(std::string_view field, int& count, std::string& first);

// NEXT_NAME  The name after `name` (4 characters, changed in place): a
// capital A..Y steps to the next letter (B1 -> C1); a number of one to three
// digits with a blank or "F" suffix steps by one, the suffix moving right
// when it gains a digit (9F -> 10F, 99F -> 100F). false: a name it does not
// define (beginning with Z or another character, or 999).
bool NEXT_NAME(std::string& name);

// Name lists: names of 4 characters (blank-padded), list index i+1 for
// element i.
using NameList = std::vector<std::string>;
// The 1-based index of `name` (its first four characters, blank-padded) in
// `list`, 0 when none.
int FIND_NAME(const NameList& list, std::string_view name);

// READ_AXIS_RANGE  Kind; for a value the indexes of first and last name of
// first[:last], the first name looked up in `list1` and then `list2`, the
// last in the list where the first was found (list 1 or 2; 0 when neither).
// A blank last name takes the first's index; a name not found gives 0.
int READ_AXIS_RANGE(std::string_view field, const NameList& list1, const NameList& list2, int& first,
                    int& last, int& list);
// READ_LEVEL_RANGE  As READ_AXIS_RANGE over one list.
int READ_LEVEL_RANGE(std::string_view field, const NameList& levels, int& first, int& last);

// READ_REAL_PAIR  Kind; a:b gives a and b, a alone a and a. `ok` false: a
// part is not a number.
int READ_REAL_PAIR(std::string_view field, double& a, double& b, bool& ok);

// READ_MEMBER_KIND  Kind; "G" 1, "C" 2, "GC" 3, anything else 0.
int READ_MEMBER_KIND(std::string_view field, int& member_kind);

// READ_LOCATION  "*" code 1, "E" 2, "O" 3 (index and list 0); "-name" code 4
// with the name looked up in `list2` (list 1) and then `list1` (list 2).
// Any other field leaves `code` as it was, index and list 0.
void READ_LOCATION(std::string_view field, const NameList& list1, const NameList& list2, int& code, int& index,
                   int& list);

// READ_LETTER_CODE  Kind; "Z" 1, "N" 2, "X" 3, anything else 0.
int READ_LETTER_CODE(std::string_view field, int& code);

// The card that was refused: its line in the file and why (CP932).
struct CardError {
    int line = 0;
    std::string message;
};

// refuse_card  Fills `error` for the card at stored line `line` (its file
// line and `why`) and returns false, for the readers' refusals.
bool refuse_card(const CardStore& store, int line, const std::string& why, CardError& error);

// The text of a field without its trailing blanks, for messages.
std::string field_text(const std::string& field);

// group_letter  true when the field is exactly "X", "Y" or "Z" (`group`).
bool group_letter(const std::string& field, char& group);

// each_card  Calls body(line, n) for every card of `keyword` in file
// order; stops with false at the first card the body refuses.
template <class Body>
bool each_card(int keyword, const CardStore& store, Body body)
{
    int line = 0, n = 0;
    for (int from = 1;; from = line + n) {
        FIND_CARD(keyword, from, store.size(), store, line, n);
        if (line == 0) return true;
        if (!body(line, n)) return false;
    }
}

}  // namespace sm
