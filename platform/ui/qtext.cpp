// platform/ui/qtext.cpp
#include "platform/ui/qtext.h"

#include "platform/text/text.h"

namespace ui {

QString to_q(std::string_view cp932)
{
    const std::string utf8 = text::to_utf8(cp932);
    // The size is passed along, so a zero byte does not end the text.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::optional<std::string> from_q(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The view borrows utf8's bytes, so utf8 must outlive this call.
    return text::from_utf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace ui
