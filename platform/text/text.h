// platform/text/text.h
// CP932 text at the edges, and the blank-padded fixed-width fields that the
// suite's records are made of. Every narrow string inside the suite holds
// CP932 bytes; conversion to UTF-8 happens only where text leaves for the
// operating system, the console or the window layer.
//
// A CP932 double-byte character is a lead byte (81-9F, E0-FC) followed by a
// trail byte (40-7E, 80-FC). Trail bytes overlap ASCII: "表" is 95 5C, whose
// second byte is '\\'. Byte-wise searches for '\\', '|', '~', '@' or letters
// must therefore walk the text from its start (find_byte, rfind_byte); '/'
// and ':' can never be trail bytes, so a plain search for them is safe.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// CP932 -> UTF-8. Bytes that are not valid CP932 are carried through as they
// stand (so nothing is lost); `ok` (when given) turns false if any were met.
std::string to_utf8(std::string_view cp932, bool* ok = nullptr);
// UTF-8 -> CP932; std::nullopt when the text has a character with no CP932
// form or is not valid UTF-8 (a clear error for the caller, never a silent
// mangling).
std::optional<std::string> from_utf8(std::string_view utf8);

// A path held in the suite (CP932, possibly blank-padded in its field) as
// the operating system takes it: trailing blanks dropped, then UTF-8.
std::string os_path(std::string_view cp932);

// True when byte b opens a double-byte CP932 character.
bool is_lead_byte(unsigned char b);
// True when byte b can close a double-byte CP932 character.
bool is_trail_byte(unsigned char b);
// Bytes of the character that starts at s[i]: 2 for a lead byte followed by
// a trail byte, else 1 (a lone or broken lead byte counts as one byte).
// i must be a character start and i < s.size().
std::size_t char_size(std::string_view s, std::size_t i);

// The longest cut of s of at most n bytes that splits no double-byte
// character (n itself, or n - 1 when s[n-1] opens a character).
std::size_t cut_length(std::string_view s, std::size_t n);

// Position of the single-byte character c in s at or after `from`, skipping
// the trail bytes of double-byte characters; npos when absent.
std::size_t find_byte(std::string_view s, char c, std::size_t from = 0);
// Position of the last single-byte character c in s; npos when absent.
std::size_t rfind_byte(std::string_view s, char c);
// Position of the last folder separator ('/' or '\\') in s, respecting
// double-byte characters; npos when there is none.
std::size_t last_separator(std::string_view s);

// The first `width` bytes of s, blank-padded to exactly `width`. A double-
// byte character that would be split by the cut is replaced by a blank.
std::string fixed(std::string_view s, std::size_t width);
// s without trailing blanks (the fields' padding).
std::string_view rtrim(std::string_view s);
// s without leading and trailing blanks.
std::string_view trim(std::string_view s);

// Writes `value` into field[pos-1 .. pos-1+width) (1-based column pos >= 1,
// as the record layouts count), padding or cutting by bytes as fixed() does.
// The field grows with blanks if it is shorter than pos-1+width. A double-
// byte character of the old field that straddles either edge of the written
// columns loses its other half too (it becomes a blank), so the record never
// holds half a character.
void put_field(std::string& field, std::size_t pos, std::size_t width, std::string_view value);
// Columns pos .. pos+width-1 of a record (1-based, pos >= 1), blank-padded
// when the record is shorter. Half a double-byte character at either edge
// of the columns reads as a blank.
std::string get_field(std::string_view record, std::size_t pos, std::size_t width);

// One number in a C format as the record layouts and tables give them
// ("%5d", "%.2f"; the format holds exactly one conversion of that type).
std::string c_format(const char* format, int value);
std::string c_format(const char* format, double value);
// The same for a number shown to the user: a finite value that the format
// rounds to zero reads as 0 does ("0.000", not "-0.000"), whatever its sign.
std::string shown_real(const char* format, double value);

// Console output: CP932 text converted for a UTF-8 terminal.
void print_out(std::string_view cp932);   // standard output, no line end added
void print_err(std::string_view cp932);   // standard error, no line end added

}  // namespace text
