// platform/ui/tests/qtext_test.cpp
#include "platform/ui/qtext.h"

#include <gtest/gtest.h>

namespace {

TEST(QText, Cp932ToQtAndBack)
{
    const std::string shown = "表示";   // CP932: 95 5C 8E A6
    ASSERT_EQ(shown, std::string("\x95\x5C\x8E\xA6"));
    const QString q = ui::to_q(shown);
    EXPECT_EQ(q, QString::fromUtf16(u"表示"));
    EXPECT_EQ(ui::from_q(q), shown);
    // Half-width katakana and ASCII keep their one byte each.
    EXPECT_EQ(ui::from_q(ui::to_q("ｷｬﾝｾﾙ OK")), std::string("ｷｬﾝｾﾙ OK"));
    EXPECT_EQ(ui::from_q(ui::to_q("ｷｬﾝｾﾙ OK"))->size(), 8u);
}

TEST(QText, TypedTextWithoutCp932FormIsRefused)
{
    const QString micro = QString::fromUtf16(u"\u00b5s");   // the micro sign
    const QString accented = QString::fromUtf16(u"\u00e9t\u00e9");
    EXPECT_FALSE(ui::from_q(micro).has_value());
    EXPECT_FALSE(ui::from_q(accented).has_value());
    EXPECT_EQ(ui::from_q(QString()), std::string());
}

TEST(QText, InvalidBytesShowAsReplacementCharacters)
{
    // A lead byte that ends the text: visible, and the text before it kept.
    const QString q = ui::to_q("A\x81");
    ASSERT_EQ(q.size(), 2);
    EXPECT_EQ(q[0], QLatin1Char('A'));
    EXPECT_EQ(q[1], QChar(0xFFFD));
}

}  // namespace
