// platform/ui/qtext.h, namespace ui
// The one road of text between the suite and Qt. Every narrow string of the
// suite holds CP932 bytes; Qt holds UTF-16. Window code hands texts to Qt
// only through to_q and takes typed texts back only through from_q, never
// through QString::fromUtf8, tr() or QStringLiteral, which would read the
// CP932 bytes as something else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace ui {

// CP932 -> QString. A byte that is not valid CP932 shows as the replacement
// character (U+FFFD), so a damaged text is visible rather than cut short.
QString to_q(std::string_view cp932);

// QString -> CP932; std::nullopt when the text holds a character that has no
// CP932 form (the caller refuses the input with a message instead of storing
// a mangled text).
std::optional<std::string> from_q(const QString& text);

}  // namespace ui
