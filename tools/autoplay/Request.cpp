#include "autoplay/Request.h"

#include "engine/CommandLine.h"

namespace autoplay {

const char* const usage = R"(Usage: bosunvale-autoplay [OPTION]...
Plays a whole game as a sensible player would, by touch alone, and prints a timeline.
It succeeds once the final score has been shown.

  --seed N          the second at which the clock starts; it seeds the game (1)
  --size WxH        the frame in pixels (960x640)
  --careless        never equip anyone and never hold an event
  --keep-saves DIR  keep a save at each story quest, as DIR/quest01.bin to DIR/quest12.bin
  --from FILE       play on from a kept save
  --weeks N         stop, with success, after that many weeks
  --judge           fail if a whole game misses one of the goals in docs/content.md
  --details         also print every voyage, battle and purchase
  --shot FILE.png   write the last screen, also after a failure

  --monkey          play at random instead, and print what was reached. Every 1000 actions the game must come back to
                    the island, end a week, save and load; then a monkey with the next seed takes over, on another
                    screen, in another language, from a first launch or from a kept save. To repeat one, give its seed.
                    --from may name a folder of kept saves; without it, a whole game is played first to make them.
                    --details prints every action, and --shot writes the screen of a failure.
  --actions K       how many actions in all (10000)
)";

Request parseRequest(std::vector<std::string> arguments) {
    Request request;
    for (engine::CommandLine line(std::move(arguments)); line.advance();) {
        const std::string& option = line.option();
        if (option == "--seed")
            request.game.seed = line.number();
        else if (option == "--size")
            request.game.size = line.frameSize();
        else if (option == "--careless")
            request.careless = true;
        else if (option == "--keep-saves")
            request.keepDirectory = line.text();
        else if (option == "--from")
            request.keptSave = line.text();
        else if (option == "--weeks")
            request.weeks = static_cast<int>(line.number());
        else if (option == "--judge")
            request.judge = true;
        else if (option == "--details")
            request.details = true;
        else if (option == "--shot")
            request.shot = line.text();
        else if (option == "--monkey")
            request.monkey = true;
        else if (option == "--actions")
            request.actions = line.number();
        else if (option == "--help")
            request.help = true;
        else
            line.rejectOption();
    }
    if (request.judge && (request.weeks > 0 || !request.keptSave.empty()))
        throw std::invalid_argument("--judge needs a whole game");
    return request;
}

} // namespace autoplay
