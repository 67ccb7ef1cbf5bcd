#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlNode;

/// Turns the save document into text and back, guarding against the inputs that TinyXML cannot cope with.
namespace saveText {

/// Null for a text that is malformed, or nested far deeper than any save. Runs of white space are condensed.
std::unique_ptr<TiXmlDocument> parse(const std::string& text);

/// `depth` levels further in than the node would be at the top.
std::string print(const TiXmlNode& node, int depth = 0);

/// A document cut at the child elements of its root, so that each can be parsed, kept or replaced alone.
struct Pieces {
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    /// The text as the reader takes it, of whole characters and with a blank document type; the spans lie in it.
    std::string markup;
    /// Of each child element of the root, from its '<' to one past its '>'.
    std::vector<Span> children;
    /// Where the root's end tag begins; none when the root is empty and closes itself.
    std::size_t rootEnd = std::string::npos;
    /// The markup with the children cut out. Whether they parse is for the caller to find out.
    std::unique_ptr<TiXmlDocument> rest;

    std::string childText(std::size_t index) const;
};

/// Nothing for a text that parse() would refuse before it looks at the root's children, which are not parsed.
std::optional<Pieces> cut(std::string text);

} // namespace saveText
