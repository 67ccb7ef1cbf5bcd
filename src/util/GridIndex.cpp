/*
 * Saves a cell as two integer entries, a and b, and reads it back from the same two.
 */
#include "util/GridIndex.h"

namespace util {

GridIndex::GridIndex(const TiXmlElement* element)
    : GridIndex(getXMLVariable<int>(element, "a"), getXMLVariable<int>(element, "b")) {}

void GridIndex::insertXMLValues(TiXmlElement* element) const {
    addXMLVariable(element, "a", a);
    addXMLVariable(element, "b", b);
}

} // namespace util
