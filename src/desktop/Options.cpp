#include "desktop/Options.h"

#include "engine/CommandLine.h"

namespace desktop {

const char* const usage = R"(Usage: bosunvale [OPTION]...
Found a pirate village and send its crews to sea.

  --size WxH       the window's size (the largest multiple of 480x320 that fits the display)
  --fullscreen     fill the display
  --lang xx        en, de, es, fr, it, ja, ko, pt, ru, tr or zh (the system's language)
  --save-dir DIR   where games are saved (~/.local/share/bosunvale)
  --console        the icon in the middle of the top bar opens the developer console
  --verbose        print the diagnostic log
  --help           print this text
  --version        print the version

Click or touch to tap, drag to move the island, turn the wheel or pinch to zoom.
)";

Options parseOptions(std::vector<std::string> arguments) {
    Options options;
    for (engine::CommandLine line(std::move(arguments)); line.advance();) {
        const std::string& option = line.option();
        if (option == "--size")
            options.size = line.frameSize();
        else if (option == "--fullscreen")
            options.fullscreen = true;
        else if (option == "--lang")
            options.language = line.language();
        else if (option == "--save-dir")
            options.saveDirectory = line.text();
        else if (option == "--console")
            options.console = true;
        else if (option == "--verbose")
            options.verbose = true;
        else if (option == "--help")
            options.help = true;
        else if (option == "--version")
            options.version = true;
        else
            line.rejectOption();
    }
    return options;
}

} // namespace desktop
