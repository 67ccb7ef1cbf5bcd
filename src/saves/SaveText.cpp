#include "saves/SaveText.h"

#include <string_view>
#include <tinyxml.h>

namespace saveText {
namespace {

constexpr auto npos = std::string_view::npos;

/// A save is seven deep. TinyXML parses by recursion, so a file must not decide how deep the stack goes.
constexpr int maxDepth = 64;

/// Comments and declarations carry nothing, but could hide tags from the count of the depth.
std::string withoutSections(std::string_view text, std::string_view opening, std::string_view closing) {
    std::string kept;
    for (std::size_t start = text.find(opening); start != npos; start = text.find(opening)) {
        const std::size_t end = text.find(closing, start + opening.size());
        if (end == npos)
            break;
        kept += text.substr(0, start);
        text.remove_prefix(end + closing.size());
    }
    return kept.append(text);
}

/// TinyXML skips from "&#" to the next semicolon, over any tags and quotes on the way.
bool hasPlainCharacterReferences(std::string_view text) {
    for (std::size_t start = text.find("&#"); start != npos; start = text.find("&#", start + 1)) {
        const std::size_t end = text.find_first_not_of("x0123456789abcdefABCDEF", start + 2);
        if (end == npos || text[end] != ';')
            return false;
    }
    return true;
}

/// The place of the '>' that ends the tag, which is not one inside quotes; npos when another '<' comes first.
std::size_t findTagEnd(std::string_view text, std::size_t start) {
    char quote = 0;
    for (std::size_t i = start + 1; i < text.size() && text[i] != '<'; ++i) {
        if (quote)
            quote = text[i] == quote ? 0 : quote;
        else if (text[i] == '"' || text[i] == '\'')
            quote = text[i];
        else if (text[i] == '>')
            return i;
    }
    return npos;
}

bool isShallow(std::string_view text) {
    int depth = 0;
    for (std::size_t start = text.find('<'); start != npos; start = text.find('<', start + 1)) {
        const std::size_t end = findTagEnd(text, start);
        if (end == npos || text[start + 1] == '!' || text[start + 1] == '?')
            return false;
        if (text[start + 1] == '/')
            --depth;
        else if (text[end - 1] != '/')
            ++depth;
        if (depth < 0 || depth > maxDepth)
            return false;
    }
    return depth == 0;
}

} // namespace

std::unique_ptr<TiXmlDocument> parse(const std::string& text) {
    const std::string markup = withoutSections(withoutSections(text, "<!--", "-->"), "<?", "?>");
    if (markup.find('\0') != npos || !hasPlainCharacterReferences(markup) || !isShallow(markup))
        return nullptr;

    TiXmlBase::SetCondenseWhiteSpace(true);
    auto document = std::make_unique<TiXmlDocument>();
    // Byte by byte: names pass through unchanged, and a cut-off UTF-8 sequence cannot lead past the end of the text.
    document->Parse(markup.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    return document->Error() ? nullptr : std::move(document);
}

std::string print(const TiXmlDocument& document) {
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    document.Accept(&printer);
    return printer.Str();
}

} // namespace saveText
