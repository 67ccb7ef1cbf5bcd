#include "saves/SaveText.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <tinyxml.h>
#include <vector>

namespace saveText {
namespace {

constexpr auto npos = std::string_view::npos;

/// A save is seven deep. TinyXML parses by recursion, so a file must not decide how deep the stack goes.
constexpr std::size_t maxDepth = 64;
/// A save gives an element one attribute. TinyXML looks through all those before for each new one, so that a file
/// must not decide how many there are.
constexpr int maxAttributes = 64;

/// TinyXML reads a character reference from "&#" up to the next semicolon, over any markup on the way. A reference
/// that is more than digits hides what it passes over.
bool hasPlainReferences(std::string_view part) {
    for (std::size_t start = part.find("&#"); start != npos; start = part.find("&#", start + 2)) {
        const std::size_t end = part.find_first_not_of("x0123456789abcdefABCDEF", start + 2);
        if (end == npos || part[end] != ';')
            return false;
    }
    return true;
}

/// Follows the text the way TinyXML reads it, without building anything, to see how deep its parsing would go and how
/// many attributes an element would have. It agrees with TinyXML on where every piece of markup ends, and refuses
/// what TinyXML would refuse on the way, so that markup can hide neither from it nor behind it.
class Lookahead {
public:
    explicit Lookahead(std::string_view text) : text(text) {}

    /// The text with each comment, instruction and declaration inside an element left out, and each CDATA section
    /// written as plain text, so that TinyXML reads the text of an element as one piece, as a reader of XML does:
    /// "Ann<!-- x -->e" is "Anne". Only after allows().
    std::string withWholeTexts() const {
        std::string whole;
        whole.reserve(text.size());
        std::size_t from = 0;
        for (const Skipped& piece : skippedInside) {
            whole += text.substr(from, piece.start - from);
            if (piece.isCharacterData)
                appendEscaped(whole, text.substr(piece.start + cdataOpening.size(),
                                                 piece.end - piece.start - cdataOpening.size() - cdataClosing.size()));
            from = piece.end;
        }
        whole += text.substr(from);
        return whole;
    }

    /// False for what is too deep or has too many attributes, and for what TinyXML cannot parse.
    bool allows() {
        std::vector<std::string_view> open;
        for (;;) {
            skipBlanks();
            if (open.size() == 1 && childBegin == npos)
                childBegin = at;
            if (at == text.size())
                return open.empty();
            if (text[at] != '<') {
                // At the top TinyXML stops at text and keeps what it has read.
                if (open.empty())
                    return true;
                const std::size_t end = text.find('<', at);
                if (end == npos || !hasPlainReferences(text.substr(at, end - at)))
                    return false;
                at = end;
            } else if (!open.empty() && startsWith("</")) {
                const std::size_t endTag = at;
                if (!skipEndTag(open.back()))
                    return false;
                open.pop_back();
                noteEnd(open.size(), endTag);
            } else {
                const std::size_t start = at;
                const Piece piece = skipPiece();
                if (piece == Piece::Hostile)
                    return false;
                // Inside an element that is an error; at the top TinyXML ends the document there.
                if (piece == Piece::Unfinished)
                    return open.empty();
                if (piece == Piece::Skipped && !open.empty())
                    skippedInside.push_back({start, at, text.substr(start).starts_with(cdataOpening)});
                if (piece == Piece::Element) {
                    const std::optional<std::string_view> name = skipStartTag();
                    if (!name || open.size() == maxDepth)
                        return false;
                    if (!name->empty())
                        open.push_back(*name);
                    else
                        noteEnd(open.size(), npos);
                }
            }
            if (open.size() == 1)
                childBegin = npos;
        }
    }

    /// Of the first element at the top.
    const std::vector<Pieces::Span>& rootChildren() const { return children; }
    std::size_t rootEndTag() const { return rootEnd; }

private:
    enum class Piece { Skipped, Element, Unfinished, Hostile };

    /// A piece of markup that TinyXML would make a node of its own, between the texts of an element.
    struct Skipped {
        std::size_t start = 0;
        std::size_t end = 0;
        bool isCharacterData = false;
    };

    static constexpr std::string_view cdataOpening = "<![CDATA[";
    static constexpr std::string_view cdataClosing = "]]>";

    static void appendEscaped(std::string& text, std::string_view characters) {
        for (const char c : characters) {
            if (c == '&')
                text += "&amp;";
            else if (c == '<')
                text += "&lt;";
            else if (c == '>')
                text += "&gt;";
            else
                text += c;
        }
    }

    static bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool isLetter(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 127 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    }
    static bool isNameStart(char c) { return isLetter(c) || c == '_'; }
    static bool isNamePart(char c) {
        return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
    }
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    bool atEnd() const { return at >= text.size(); }
    bool startsWith(std::string_view start) const { return text.substr(at).starts_with(start); }
    bool startsWithInAnyCase(std::string_view start) const {
        const std::string_view here = text.substr(at, start.size());
        return here.size() == start.size() &&
               std::equal(here.begin(), here.end(), start.begin(), [](char a, char b) { return lower(a) == b; });
    }

    /// White space, and the marks that TinyXML takes for byte order marks wherever it skips white space.
    void skipBlanks() {
        static constexpr std::array<std::string_view, 3> marks = {"\xEF\xBB\xBF", "\xEF\xBF\xBE", "\xEF\xBF\xBF"};
        while (!atEnd()) {
            if (isBlank(text[at]))
                ++at;
            else if (std::ranges::any_of(marks, [this](std::string_view mark) { return startsWith(mark); }))
                at += 3;
            else
                return;
        }
    }

    std::string_view skipName() {
        const std::size_t start = at;
        if (!atEnd() && isNameStart(text[at]))
            while (!atEnd() && isNamePart(text[at]))
                ++at;
        return text.substr(start, at - start);
    }

    /// False when nothing closes it.
    bool skipPast(std::string_view closing, std::size_t from) {
        const std::size_t end = text.find(closing, from);
        at = end == npos ? text.size() : end + closing.size();
        return end != npos;
    }

    /// At a '<' that opens no end tag: the piece of markup that TinyXML takes it for.
    Piece skipPiece() {
        if (startsWithInAnyCase("<?xml"))
            return skipDeclaration();
        if (startsWith("<!--"))
            return skipPast("-->", at + 4) ? Piece::Skipped : Piece::Unfinished;
        if (startsWith(cdataOpening))
            return skipPast(cdataClosing, at + cdataOpening.size()) ? Piece::Skipped : Piece::Unfinished;
        if (startsWith("<!") || at + 1 == text.size() || !isNameStart(text[at + 1]))
            return skipPast(">", at + 1) ? Piece::Skipped : Piece::Unfinished;
        return Piece::Element;
    }

    /// The version, encoding and standalone values are read like attributes, anything else up to a blank or a '>'.
    Piece skipDeclaration() {
        at += 5;
        while (!atEnd()) {
            if (text[at] == '>') {
                ++at;
                return Piece::Skipped;
            }
            skipBlanks();
            if (startsWithInAnyCase("version") || startsWithInAnyCase("encoding") ||
                startsWithInAnyCase("standalone")) {
                if (const Piece value = skipAttribute(); value != Piece::Skipped)
                    return value;
            } else {
                while (!atEnd() && text[at] != '>' && !isBlank(text[at]))
                    ++at;
            }
        }
        return Piece::Unfinished;
    }

    Piece skipAttribute() {
        if (skipName().empty())
            return Piece::Unfinished;
        skipBlanks();
        if (atEnd() || text[at] != '=')
            return Piece::Unfinished;
        ++at;
        skipBlanks();
        if (atEnd())
            return Piece::Unfinished;
        if (const char quote = text[at]; quote == '"' || quote == '\'') {
            const std::size_t end = text.find(quote, at + 1);
            if (end == npos)
                return Piece::Unfinished;
            if (!hasPlainReferences(text.substr(at + 1, end - at - 1)))
                return Piece::Hostile;
            at = end + 1;
            return atEnd() ? Piece::Unfinished : Piece::Skipped;
        }
        for (; !atEnd() && !isBlank(text[at]) && text[at] != '/' && text[at] != '>'; ++at)
            if (text[at] == '"' || text[at] == '\'')
                return Piece::Unfinished;
        return Piece::Skipped;
    }

    /// The name of the element, empty when it is closed in its own tag; nothing when TinyXML would refuse the tag.
    std::optional<std::string_view> skipStartTag() {
        ++at;
        skipBlanks();
        const std::string_view name = skipName();
        if (name.empty() || atEnd())
            return std::nullopt;
        for (int attributes = 0;;) {
            skipBlanks();
            if (atEnd())
                return std::nullopt;
            if (text[at] == '/') {
                ++at;
                if (atEnd() || text[at] != '>')
                    return std::nullopt;
                ++at;
                return std::string_view();
            }
            if (text[at] == '>') {
                ++at;
                return name;
            }
            if (++attributes > maxAttributes || skipAttribute() != Piece::Skipped || atEnd())
                return std::nullopt;
        }
    }

    bool skipEndTag(std::string_view name) {
        at += 2;
        if (!startsWith(name))
            return false;
        at += name.size();
        skipBlanks();
        if (atEnd() || text[at] != '>')
            return false;
        ++at;
        return true;
    }

    /// An element has ended, and `depth` are still open; an end tag begins at `endTag`.
    void noteEnd(std::size_t depth, std::size_t endTag) {
        if (rootClosed)
            return;
        if (depth == 1)
            children.push_back({childBegin, at});
        else if (depth == 0) {
            rootEnd = endTag;
            rootClosed = true;
        }
    }

    std::string_view text;
    std::size_t at = 0;
    std::vector<Skipped> skippedInside;
    /// Where the child of the root that is being read began: its '<'.
    std::size_t childBegin = npos;
    std::vector<Pieces::Span> children;
    std::size_t rootEnd = npos;
    bool rootClosed = false;
};

/// TinyXML ends a document type at its first '>', which may lie inside the declarations of its internal subset. It
/// carries nothing that is read, so it is blanked out whatever it holds, when it stands before the first element.
void blankDocumentType(std::string& text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::size_t at = text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
    for (at = text.find_first_not_of(blanks, at); at != npos; at = text.find_first_not_of(blanks, at)) {
        const std::string_view rest = std::string_view(text).substr(at);
        if (rest.starts_with("<?") || rest.starts_with("<!--")) {
            const std::string_view closing = rest.starts_with("<?") ? "?>" : "-->";
            at = text.find(closing, at + 2);
            if (at == npos)
                return;
            at += closing.size();
            continue;
        }
        if (!rest.starts_with("<!DOCTYPE"))
            return;
        char quote = 0;
        bool inSubset = false;
        for (std::size_t end = at + 2; end < text.size(); ++end) {
            const char c = text[end];
            if (quote != 0) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (inSubset && text.compare(end, 4, "<!--") == 0) {
                end = text.find("-->", end + 4);
                if (end == npos)
                    return;
                end += 2;
            } else if (c == '[' || c == ']') {
                inSubset = c == '[';
            } else if (c == '>' && !inSubset) {
                std::fill(text.begin() + static_cast<std::ptrdiff_t>(at),
                          text.begin() + static_cast<std::ptrdiff_t>(end) + 1, ' ');
                return;
            }
        }
        return;
    }
}

/// What carries nothing (comments, declarations, document types, instructions) is dropped, so that a value is the
/// text that its element holds.
void keepElementsAndTexts(TiXmlNode* parent) {
    for (TiXmlNode* node = parent->FirstChild(); node;) {
        TiXmlNode* next = node->NextSibling();
        if (node->ToElement())
            keepElementsAndTexts(node);
        else if (!node->ToText())
            parent->RemoveChild(node);
        node = next;
    }
}

std::unique_ptr<TiXmlDocument> parseWithTinyXml(const std::string& text) {
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return document->Error() || !document->RootElement() ? nullptr : std::move(document);
}

} // namespace

std::unique_ptr<TiXmlDocument> parse(const std::string& text) {
    // TinyXML takes as many bytes as the first byte of a character announces, so that a character cut short would
    // take the markup after it along, or run past the end of the text.
    std::string whole = engine::utf8::withWholeCharacters(text);
    blankDocumentType(whole);
    Lookahead lookahead(whole);
    if (whole.find('\0') != npos || !lookahead.allows())
        return nullptr;

    TiXmlBase::SetCondenseWhiteSpace(true);
    std::unique_ptr<TiXmlDocument> document = parseWithTinyXml(whole);
    if (!document)
        return nullptr;
    // Leaving markup out may join two texts into a reference that reaches over markup, as "&<!-- -->#<a/>;" would:
    // the file is then read as it stands, piece by piece.
    if (const std::string joined = lookahead.withWholeTexts(); joined != whole && Lookahead(joined).allows())
        if (std::unique_ptr<TiXmlDocument> joinedDocument = parseWithTinyXml(joined))
            document = std::move(joinedDocument);
    keepElementsAndTexts(document.get());
    return document;
}

std::string print(const TiXmlNode& node, int depth) {
    constexpr std::string_view indent = "    ";
    TiXmlPrinter printer;
    printer.SetIndent(indent.data());
    printer.SetLineBreak("\n");
    node.Accept(&printer);
    if (depth == 0)
        return printer.Str();
    // The printer writes every other line feed and control character as a reference, so each line feed ends a line.
    std::string levels;
    for (int level = 0; level < depth; ++level)
        levels += indent;
    std::string text;
    for (std::string_view lines = printer.Str(); !lines.empty();) {
        const std::size_t end = std::min(lines.find('\n'), lines.size() - 1) + 1;
        text.append(levels).append(lines.substr(0, end));
        lines.remove_prefix(end);
    }
    return text;
}

std::string Pieces::childText(std::size_t index) const {
    const Span& span = children.at(index);
    return markup.substr(span.begin, span.end - span.begin);
}

std::optional<Pieces> cut(std::string text) {
    // Of whole characters, as parse() reads it.
    Pieces pieces{.markup = engine::utf8::withWholeCharacters(std::move(text))};
    blankDocumentType(pieces.markup);
    Lookahead lookahead(pieces.markup);
    if (pieces.markup.find('\0') != npos || !lookahead.allows())
        return std::nullopt;
    pieces.children = lookahead.rootChildren();
    pieces.rootEnd = lookahead.rootEndTag();

    std::string rest;
    std::size_t kept = 0;
    for (const Pieces::Span& child : pieces.children) {
        rest.append(pieces.markup, kept, child.begin - kept);
        kept = child.end;
    }
    rest.append(pieces.markup, kept);
    pieces.rest = parse(rest);
    if (!pieces.rest)
        return std::nullopt;
    return pieces;
}

} // namespace saveText
