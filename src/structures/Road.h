#pragma once

#include "structures/Panel.h"

namespace structures {

/// A piece of road. It shows the one of its sixteen tiles that matches its links.
class Road : public Panel, public Saveable {
public:
    static constexpr const char* typeId = "R::id::road";

    explicit Road(const util::Point& point);

    /// Also shows the links that the road would get on its cell.
    void setCenter(const util::Point& point) override;

    void insertXMLValues(TiXmlElement* element) const override;
    static Shared<Road> loadFromXML(const TiXmlElement* element);

private:
    void refreshTile() override;
};

} // namespace structures
