/*
 * Tests how save text is parsed, printed and cut into pieces. Names and whole documents go in as
 * strings, and the results are compared with what was put in, with expected text, or with
 * TinyXML's own reading. A null document from saveText::parse, or an empty optional from
 * saveText::cut, counts as a refusal; nameIn() turns the former into a marker string. repeated()
 * builds the deeply nested inputs. The tests share no state, so they can run in any order.
 */
#include "saves/SaveText.h"

#include "util/Saveable.h"

#include <gtest/gtest.h>
#include <random>
#include <tinyxml.h>

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(SaveText, AwkwardNamesSurviveBeingRewritten) {
    // These names look like markup, character references or section ends, or hold control and
    // non-ASCII characters. The empty name is among them, since its element has no text node to
    // read.
    for (const std::string name : {"\"Ann\" 'O <Hara> & 100%s", "海賊島", "&#x41;", "&#x<b", "a&#x", "<!-- x --><?y?>",
                                   "]]> <![CDATA[", "tab\there\n\x01", "🏴\uFEFF", ""}) {
        auto document = std::make_unique<TiXmlDocument>();
        // LinkEndChild takes ownership of the new element and returns the linked node, so nothing
        // here has to be deleted.
        Saveable::addXMLVariable(document->LinkEndChild(new TiXmlElement("root"))->ToElement(), "name", name);
        // Every save parses and prints the other games too.
        for (int save = 0; save < 2; ++save) {
            // The second pass reads what the first one printed, which catches an escape that is
            // lost or doubled on each save: "&#x41;" must still be those six characters, not "A".
            // The old document is printed before the assignment destroys it.
            document = saveText::parse(saveText::print(*document));
            ASSERT_TRUE(document) << name;
            EXPECT_EQ(Saveable::getXMLVariable<std::string>(document->RootElement(), "name"), name);
        }
    }
}

TEST(SaveText, AnEmptyValueIsPrintedInTheShortFormAndTheLongFormOfOlderSavesReadsTheSame) {
    TiXmlDocument document;
    auto* slot = document.LinkEndChild(new TiXmlElement("slot"))->ToElement();
    Saveable::addXMLVariable(slot, "IslandName", "");
    Saveable::addXMLVariable(slot, "PirateName", "Ann");
    slot->LinkEndChild(new TiXmlElement("Roads"));
    const std::string printed = "<slot>\n"
                                "    <IslandName type=\"string\" />\n"
                                "    <PirateName type=\"string\">Ann</PirateName>\n"
                                "    <Roads />\n"
                                "</slot>\n";
    EXPECT_EQ(saveText::print(document), printed);

    // Parsing the long form and printing it must give the same string as above, so layout and
    // empty end tags leave no trace in the result.
    const std::unique_ptr<TiXmlDocument> older =
        saveText::parse("<slot><IslandName type=\"string\"></IslandName><PirateName "
                        "type=\"string\">Ann</PirateName><Roads></Roads></slot>");
    ASSERT_TRUE(older);
    EXPECT_EQ(saveText::print(*older), printed);
}

std::string nameIn(const std::string& text) {
    const std::unique_ptr<TiXmlDocument> document = saveText::parse(text);
    return document ? Saveable::getXMLVariable<std::string>(document->RootElement(), "name") : "(refused)";
}

TEST(SaveText, AWellFormedDocumentIsReadHoweverItIsWritten) {
    // Each pair is a document and the name to be read from it. References are decoded before
    // pieces are joined, so "&amp;", a comment and "#x41;" give the text "&#x41;" rather than "A".
    // In the last pair the 2 + 3 + 4 bytes are an overlong form, a surrogate and a value above
    // U+10FFFF, and each of the nine bytes becomes its own U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF<root><name>Ann</name></root>", "Ann"},
        {"<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE root>\n<root><name>Ann</name></root>", "Ann"},
        {"<!DOCTYPE root [<!ENTITY a \"]>\"><!-- ]> --><!ATTLIST name type CDATA '>'>]>\n<root><name>Ann</name></root>",
         "Ann"},
        {"<root><name><![CDATA[<Ann> & Co]]></name></root>", "<Ann> & Co"},
        {"<root><name>&#x1F3F4;&#233;&#x41;&lt;</name></root>", "🏴éA<"},
        {"<root><name><!-- her name: -->Ann<?reviewed?></name></root><!-- end -->", "Ann"},
        // A text that other markup cuts into pieces is still one value.
        {"<root><name>An<!-- x -->ne<?pi?>tte</name></root>", "Annette"},
        {"<root><name><![CDATA[Gull & <Rock>]]> Bay</name></root>", "Gull & <Rock> Bay"},
        {"<root><name>&amp;<!-- -->#x41;</name></root>", "&#x41;"},
        {"<root><name type=\"&#x3C;/name>\">Ann</name></root>", "Ann"},
        // TinyXML would take the markup after a cut-off character along with it.
        {"<root><name>cut\xE6</name></root>", "cut\uFFFD"},
        {"<root><name>\xC0\xBC\xED\xA0\x80\xF4\x90\x80\x80</name></root>",
         "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(nameIn(text), name) << text;
}

/// Random documents from pieces that TinyXML reads in many ways: ours are those it reads, less those too deep.
TEST(SaveText, OnlyWhatTinyXmlCannotReadOrWhatIsTooDeepIsRefused) {
    // Repeating "<a>" and "</a>" makes them likelier, so that more of the random texts close
    // properly.
    constexpr const char* pieces[] = {
        "<a>",
        "<a>",
        "<a>",
        "</a>",
        "</a>",
        "<b x='1'>",
        "</b>",
        "<c/>",
        "<d y=\"/>\" z='<'>",
        "</d>",
        "<e f=g>",
        "<e f=<a>",
        "</e>",
        "<_h>",
        "</_h>",
        "text",
        " ",
        "\n",
        "&amp;",
        "&#x41;",
        "&#233;",
        "&bogus;",
        "&",
        "<!-- > -->",
        "<!--",
        "-->",
        "<![CDATA[ </a> ]]>",
        "<![CDATA[",
        "]]>",
        "<!DOCTYPE a>",
        "<?xml version='1.0'?>",
        "<?xml version='>'?>",
        "<?XML standalone=yes?>",
        "<?pi </a> ?>",
        "<",
        ">",
        "/",
        "'",
        "\"",
        "=",
        "\xEF\xBB\xBF",
        "海",
        "<a b='1' b='2'>",
        "< a>",
        "</a >",
        "</ a>",
        "<a/ >",
        "<f g>",
        "<a b='1'/>",
        "</>",
    };
    // Has to equal the depth that saveText::parse allows, or the comparison below fails for texts
    // near the limit.
    constexpr int maxDepth = 64;
    // The fixed seed and the plain remainders give the same texts on every platform; the
    // standard's distributions would not promise that.
    std::mt19937 random(5);
    // Takes itself as a parameter because a lambda cannot name itself. Called on the document it
    // counts the root as 1, so "<a><b/></a>" gives 2.
    const auto depthOf = [](const TiXmlNode* node, const auto& depthOf) -> int {
        int deepest = 0;
        for (const TiXmlElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement())
            deepest = std::max(deepest, 1 + depthOf(child, depthOf));
        return deepest;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int count = static_cast<int>(random() % 150); count > 0; --count)
            text += pieces[random() % std::size(pieces)];
        // A third lies about as deep as is allowed.
        const int nesting = round % 3 ? round % 2 : maxDepth - 6 + static_cast<int>(random() % 10);
        text = repeated("<a>", nesting) + text + repeated("</a>", nesting);

        TiXmlDocument plain;
        plain.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        // TinyXML's verdict is the yardstick, with two additions: there must be a root element,
        // and the depth must be within the limit.
        const bool readable = !plain.Error() && plain.RootElement() && depthOf(&plain, depthOf) <= maxDepth;
        ASSERT_EQ(saveText::parse(text) != nullptr, readable) << text;
    }
}

TEST(SaveText, AnElementWithAbsurdlyManyAttributesIsRefused) {
    // The attribute names a0, a1 and so on all differ, so a refusal comes from their number and
    // not from a repeated name.
    const auto withAttributes = [](int count) {
        std::string tag = "<root";
        for (int i = 0; i < count; ++i)
            tag += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
        return tag + "><name>Ann</name></root>";
    };
    // A hand-written or another program's file may well give an element more than the one a save writes.
    EXPECT_EQ(nameIn(withAttributes(64)), "Ann");
    EXPECT_EQ(nameIn(withAttributes(65)), "(refused)");
    EXPECT_EQ(nameIn(withAttributes(50000)), "(refused)");
}

TEST(SaveText, DeepNestingIsRefusedHoweverItIsDisguised) {
    constexpr int depth = 200000;
    // The levels hide end tags or "/>" in comments, CDATA sections, attribute values and the like,
    // where a simple count of tags would believe that the nesting had ended.
    for (const char* level : {"<a>", "<a><!-- > </a> -->", "<a><![CDATA[> </a>]]>", "<a b='/>'>", "<a b='></a>'>",
                              "<a>&#x</a>x41;", "<a b=<a>", "<a b='&#x' c='x41;'>", "<a><?xml version='></a>'?>"}) {
        EXPECT_FALSE(saveText::parse(repeated(level, depth))) << level;
        // An unclosed "<a>" could be refused for its missing end tags alone; with the end tags
        // added, depth is what is left to object to.
        EXPECT_FALSE(saveText::parse(repeated(level, depth) + repeated("</a>", depth))) << level;
    }
}

TEST(SaveText, ACutOffDocumentIsRefused) {
    // The root closes with the very last character, so every shorter prefix, the empty one
    // included, is incomplete.
    const std::string whole = "<?xml version='1.0'?><root><!-- note --><a type=\"int\">1</a><b /></root>";
    EXPECT_TRUE(saveText::parse(whole));
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(saveText::parse(whole.substr(0, length))) << length;
}

TEST(SaveText, ADocumentIsCutAtTheChildrenOfItsRootAlone) {
    // The children are expected as exact source text, and fromRootEnd is everything from the
    // root's end tag on, left empty for a root that has none.
    struct Case {
        std::string text;
        std::vector<std::string> children;
        std::string fromRootEnd;
    };
    const Case cases[] = {
        {"<r />", {}, ""},
        {"<r></r>", {}, "</r>"},
        {"<!-- <x/> --><r> <a/>text<b k='>'><c/><c></c></b>\n</r><s><t/></s>",
         {"<a/>", "<b k='>'><c/><c></c></b>"},
         "</r><s><t/></s>"},
    };
    for (const Case& expected : cases) {
        const std::optional<saveText::Pieces> pieces = saveText::cut(expected.text);
        ASSERT_TRUE(pieces) << expected.text;
        std::vector<std::string> children;
        for (std::size_t index = 0; index < pieces->children.size(); ++index)
            children.push_back(pieces->childText(index));
        EXPECT_EQ(children, expected.children) << expected.text;
        // substr would throw for npos, so a root without an end tag is compared as an empty
        // string.
        EXPECT_EQ(pieces->rootEnd == std::string::npos ? "" : pieces->markup.substr(pieces->rootEnd),
                  expected.fromRootEnd);
        // The children are cut out of the rest, which keeps the root element without any child
        // element.
        EXPECT_EQ(pieces->rest->RootElement()->FirstChildElement(), nullptr) << expected.text;
    }
    // Refused for a child that is never closed, and below for a character reference that the end
    // tag interrupts.
    EXPECT_FALSE(saveText::cut("<r><a></r>"));
    EXPECT_FALSE(saveText::cut("<r>&#x</r>"));
}

} // namespace
