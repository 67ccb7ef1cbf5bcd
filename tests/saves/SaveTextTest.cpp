#include "saves/SaveText.h"

#include "util/Saveable.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(SaveText, AwkwardNamesSurviveBeingRewritten) {
    for (const std::string name : {"\"Ann\" 'O <Hara> & 100%s", "海賊島", "&#x41;", "&#x<b", "a&#x", "<!-- x --><?y?>",
                                   "tab\there\n\x01", "cut\xE6", ""}) {
        auto document = std::make_unique<TiXmlDocument>();
        Saveable::addXMLVariable(document->LinkEndChild(new TiXmlElement("root"))->ToElement(), "name", name);
        // Every save parses and prints the other games too.
        for (int save = 0; save < 2; ++save) {
            document = saveText::parse(saveText::print(*document));
            ASSERT_TRUE(document) << name;
            EXPECT_EQ(Saveable::getXMLVariable<std::string>(document->RootElement(), "name"), name);
        }
    }
}

TEST(SaveText, DeepNestingIsRefusedHoweverItIsDisguised) {
    constexpr int depth = 200000;
    for (const char* level :
         {"<a>", "<a><!-- > </a> -->", "<a><![CDATA[> </a>]]>", "<a b='/>'>", "<a b='></a>'>", "<a>&#x</a>x41;"}) {
        EXPECT_FALSE(saveText::parse(repeated(level, depth))) << level;
        EXPECT_FALSE(saveText::parse(repeated(level, depth) + repeated("</a>", depth))) << level;
    }
}

TEST(SaveText, ACutOffDocumentIsRefused) {
    const std::string whole = "<?xml version='1.0'?><root><!-- note --><a type=\"int\">1</a><b /></root>";
    EXPECT_TRUE(saveText::parse(whole));
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(saveText::parse(whole.substr(0, length))) << length;
}

} // namespace
