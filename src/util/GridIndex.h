#pragma once

#include "util/Saveable.h"

namespace util {

/// A cell of the island's grid: A is the row, B the column.
class GridIndex : public Saveable {
public:
    GridIndex() : GridIndex(0, 0) {}
    GridIndex(int a, int b) : Saveable("GridIndex"), a(a), b(b) {}
    explicit GridIndex(const TiXmlElement* element);

    int getA() const { return a; }
    void setA(int value) { a = value; }
    int getB() const { return b; }
    void setB(int value) { b = value; }
    bool operator==(const GridIndex& other) const { return a == other.a && b == other.b; }

    void insertXMLValues(TiXmlElement* element) const override;

private:
    int a = 0;
    int b = 0;
};

} // namespace util
