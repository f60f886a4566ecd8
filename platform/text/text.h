// platform/text/text.h
// CP932 text at the edges, and the blank-padded fixed-width fields that the
// suite's records are made of. Every narrow string inside the suite holds
// CP932 bytes; conversion to UTF-8 happens only where text leaves for the
// operating system, the console or the window layer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace text {

// CP932 -> UTF-8. Bytes that are not valid CP932 are carried through as they
// stand (so nothing is lost); `ok` (when given) turns false if any were met.
std::string to_utf8(std::string_view cp932, bool* ok = nullptr);
// UTF-8 -> CP932; std::nullopt when the text has a character with no CP932
// form (a clear error for the caller, never a silent mangling).
std::optional<std::string> from_utf8(std::string_view utf8);

// True when byte b opens a double-byte CP932 character.
bool is_lead_byte(unsigned char b);

// The first `width` bytes of s, blank-padded to exactly `width`. A double-
// byte character that would be split by the cut is replaced by a blank.
std::string fixed(std::string_view s, std::size_t width);
// s without trailing blanks (the fields' padding).
std::string_view rtrim(std::string_view s);
// s without leading and trailing blanks.
std::string_view trim(std::string_view s);

// Writes `value` into field[pos-1 .. pos-1+width) (1-based column pos, as
// the record layouts count), padding or cutting by bytes as fixed() does.
// The field grows with blanks if it is shorter than pos-1+width.
void put_field(std::string& field, std::size_t pos, std::size_t width, std::string_view value);
// Columns pos .. pos+width-1 of a record (1-based), blank-padded when the
// record is shorter.
std::string get_field(std::string_view record, std::size_t pos, std::size_t width);

// Console output: CP932 text converted for a UTF-8 terminal.
void print_out(std::string_view cp932);   // standard output, no line end added
void print_err(std::string_view cp932);   // standard error, no line end added

}  // namespace text
