/*
 * Lays out the credits from a table of text lines and closes them with an OK button. The window
 * starts hidden; while it is visible it claims every touch it is given, and OK resumes the main
 * menu and hides the window again.
 */
#include "hud/windows/InfoWindow.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "menu/MainMenuScene.h"

namespace hud::windows {
namespace {

// The defaults describe a plain credits line, so an entry names only what differs: "infoDevNames"
// stops after its vertical alignment and gets the normal font, size 11, aligned left.
struct Line {
    const char* key = "";
    float x = 0;
    float y = 0;
    VAlign vertical = VAlign::Top;
    bool bold = false;
    float size = 11;
    HAlign horizontal = HAlign::Left;
};

constexpr Line lines[] = {
    {"infoGameDesign", 20, 50, VAlign::Center, true},
    {"infoGameDesignNames", 20, 60, VAlign::Top},
    {"infoDevelopment", 20, 80, VAlign::Top, true},
    {"infoDevNames", 20, 95, VAlign::Top},
    {"infoArtists", 170, 50, VAlign::Center, true},
    {"infoArtistsNames", 170, 60, VAlign::Top},
    {"infoAudio", 170, 110, VAlign::Center, true},
    {"infoAudioNames", 170, 120, VAlign::Top},
    {"infoCurrentVersion", 280, 212, VAlign::Center, false, 10, HAlign::Right},
    {"infoRights", 15, 205, VAlign::Center, false, 10},
};

} // namespace

// Picture files are looked up through localized keys, so they can differ between languages.
InfoWindow::InfoWindow() : Sprite(90, 40, 300, 240, picture(localized("windowFile"))) {
    add<Sprite>(5, 34, 290, 188, picture(localized("infoTitleImage")))->setAlpha(0.4f);
    okButton = add<Sprite>(118, 178, picture(localized("okButtonFile")));
    const Font& titleFont = fonts().getTitleFont();
    tinted(add<Text>(getWidth() / 2, 15, titleFont.file, localized("infoTitleText"), titleFont.size, HAlign::Center,
                     VAlign::Center),
           colors::heading);
    for (const Line& line : lines)
        tinted(add<Text>(line.x, line.y, line.bold ? boldFont() : normalFont(), localized(line.key), line.size,
                         line.horizontal, line.vertical),
               colors::black);
    setVisible(false);
}

bool InfoWindow::onAreaTouched(const TouchEvent& event) {
    // The window stays attached while hidden, so without this check it would swallow touches and
    // react to an OK button that can't be seen.
    if (!isVisible())
        return false;
    if (okPress.isActivatedBy(event, *okButton))
        buttonAction();
    return true;
}

void InfoWindow::buttonAction() {
    playSound("R::id::fxButton1");
    hub().getMainMenuScene()->resume();
    setVisible(false);
}

} // namespace hud::windows
