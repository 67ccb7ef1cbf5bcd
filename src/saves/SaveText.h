#pragma once

#include <memory>
#include <string>

class TiXmlDocument;

/// Turns the save document into text and back, guarding against the inputs that TinyXML cannot cope with.
namespace saveText {

/// Null for a text that is malformed, or nested far deeper than any save. Runs of white space are condensed.
std::unique_ptr<TiXmlDocument> parse(const std::string& text);

std::string print(const TiXmlDocument& document);

} // namespace saveText
