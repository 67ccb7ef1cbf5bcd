/*
 * Pins down how text turns into values and values into text: splitting, replacing, parsing and
 * printing numbers, and the XML form of saved variables. The tests stand alone and compare against
 * literal results. One of them swaps the process-wide locale and must put it back, or later tests
 * would run under it.
 */
#include "util/GridIndex.h"
#include "util/Utils.h"
#include "util/Xml.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Pieces = std::vector<std::string>;

TEST(ValuesTest, SplittingKeepsEmptyPiecesButNotATrailingOne) {
    // Empty text gives no piece at all, not one empty piece.
    EXPECT_EQ(string_split("", ','), Pieces{});
    EXPECT_EQ(string_split("a,", ','), Pieces{"a"});
    // The parentheses keep the macro from taking the commas inside the braces for argument
    // separators.
    EXPECT_EQ(string_split(",a,,b", ','), (Pieces{"", "a", "", "b"}));
    EXPECT_EQ(string_split("a %break b", "%break"), (Pieces{"a ", " b"}));
}

TEST(ValuesTest, AReplacementIsNotReplacedAgain) {
    // The replacement contains the pattern, so a search that resumed inside the inserted text
    // would find it again and nest without end.
    EXPECT_EQ(replaceAll("%a and %a", "%a", "<%a>"), "<%a> and <%a>");
}

TEST(ValuesTest, NumbersReadTheirPrefixAndStopAtTheirLimits) {
    // Text without a leading number reads as 0, and a number beyond the range of int is clamped to
    // the nearer limit instead of wrapping.
    const std::pair<const char*, int> cases[] = {
        {" -42", -42},           {"12abc", 12}, {"3.9", 3}, {"abc", 0}, {"", 0}, {"99999999999999999999", INT_MAX},
        {"-3000000000", INT_MIN}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(parseInt(text), number) << text;
    EXPECT_EQ(parseFloat("1e999"), std::numeric_limits<float>::max());
    EXPECT_EQ(parseFloat("nan"), 0);
}

TEST(ValuesTest, NumbersLookTheSameInEveryLocale) {
    struct Continental : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet, so nothing deletes it here. The call returns the previous
    // global locale, which is kept for the last line.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Continental));
    EXPECT_EQ(toString(1234567), "1234567");
    // The commas must come from the function itself, as this locale would group with dots.
    EXPECT_EQ(toDecimalString(-1234567), "-1,234,567");
    EXPECT_EQ(toFloatString(1234.25), "1234.25");
    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    // Reached even when a check above fails, because EXPECT, unlike ASSERT, does not leave the
    // test.
    std::locale::global(before);
}

TEST(ValuesTest, TypedValuesAreWrittenAsTheSaveFormatSpellsThem) {
    TiXmlElement record("record");
    Saveable::addXMLVariable(&record, "n", -42);
    // Six significant digits are kept, so 1234567 is written as 1.23457e+06 and loses its last
    // digit.
    Saveable::addXMLVariable(&record, "f", 1234567.f);
    Saveable::addXMLVariable(&record, "b", true);
    Saveable::addXMLVariable(&record, "s", "<a>");
    Saveable::addXMLVariable(&record, "cell", util::GridIndex(2, 3));
    std::string text;
    text << record;
    EXPECT_EQ(text, "<record><n type=\"int\">-42</n><f type=\"float\">1.23457e+06</f><b type=\"bool\">true</b>"
                    "<s type=\"string\">&lt;a&gt;</s><cell type=\"GridIndex\"><a type=\"int\">2</a>"
                    "<b type=\"int\">3</b></cell></record>");
}

TEST(ValuesTest, OnlyAMissingValueGivesTheFallback) {
    TiXmlDocument document;
    document.Parse("<r><empty/><n>7</n><n>8</n><flag>True</flag></r>");
    const TiXmlElement* record = document.RootElement();
    EXPECT_EQ(Saveable::getXMLVariable<std::string>(record, "empty", "fallback"), "");
    EXPECT_EQ(Saveable::getXMLVariable<std::string>(record, "absent", "fallback"), "fallback");
    // Of two elements with the same name the first one counts.
    EXPECT_EQ(Saveable::getXMLVariable(record, "n", 1), 7);
    // The spelling must be exact: "True" is present, so the fallback does not apply, but it reads
    // as false.
    EXPECT_FALSE(Saveable::getXMLVariable(record, "flag", true));
    EXPECT_EQ(Saveable::getXMLGridIndex(record, "absent"), util::GridIndex(0, 0));
    EXPECT_FALSE(Saveable::createFromXMLPtr(record));
}

} // namespace
