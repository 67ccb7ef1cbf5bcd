#pragma once

#include "util/Shared.h"
#include "util/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace creatures {
class Pirate;
}
namespace structures {
class Building;
}

namespace balloon {

class SpeechBalloon;

/// What pirates say on each occasion, and how often. An occasion whose list of texts is empty gets no balloon.
class BalloonGenerator : public Singleton<BalloonGenerator> {
public:
    BalloonGenerator();

    Shared<SpeechBalloon> newStartGameBalloon(const creatures::Pirate& pirate) const;
    Shared<SpeechBalloon> newAfterQuestBalloon(const creatures::Pirate& pirate, bool success) const;
    /// Empty for a pirate that carries a balloon.
    Shared<SpeechBalloon> noHouseBalloon(const creatures::Pirate& pirate) const;
    /// Empty five times in six.
    Shared<SpeechBalloon> newAnyTimeBalloon(const creatures::Pirate& pirate) const;
    /// Nothing, a remark, or the two lines of a dialogue.
    std::vector<Shared<SpeechBalloon>> newVisitBuildingBalloon(const structures::Building& building,
                                                               const creatures::Pirate& pirate) const;

    /// Fill in the names and remove backslashes.
    static std::string replaceTextArtifacts(const creatures::Pirate& pirate, std::string text);
    static std::string replaceTextArtifacts(const creatures::Pirate& first, const creatures::Pirate& second,
                                            std::string text);

private:
    using Texts = std::vector<std::string>;

    static Shared<SpeechBalloon> newRemark(const Texts& texts, const creatures::Pirate& pirate);
    std::vector<Shared<SpeechBalloon>> newMeeting(const structures::Building& building,
                                                  const creatures::Pirate& pirate) const;

    Texts anyTimeFemale;
    Texts anyTimeMale;
    Texts gameStart;
    /// Each answer belongs to the greeting of the same index.
    Texts greetings;
    Texts answers;
    Texts questCompleted;
    Texts questFailed;
    Texts noHouse;
    std::map<std::string, Texts> visitsByBuildingId;
};

} // namespace balloon
