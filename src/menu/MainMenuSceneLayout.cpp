// What the main menu is made of. What it does is in MainMenuScene.cpp.

#include "menu/MainMenuScene.h"

#include "adapter/entity/Text.h"
#include "adapter/entity/TextInputField.h"
#include "app/Shortcuts.h"
#include "engine/ProgressBar.h"
#include "hud/controls/Button.h"
#include "hud/windows/InfoWindow.h"
#include "menu/HighscoreWindow.h"
#include "menu/LoadGameWindow.h"
#include "menu/SpaceInvaders.h"
#include "menu/SplashScreenScene.h"
#include "saves/GameSave.h"

namespace {

// The distance of a name from the left and upper edge of its box. The horizontal part is also kept
// free on the right.
constexpr engine::Vec2 nameInset{6, 2};
constexpr Color buttonLabelColor{0.25f, 0.18f, 0.18f};
constexpr Color loadingTextColor{1, 0.92f, 0.79f};
constexpr engine::Rgb nameColor{61, 35, 35};

// What the menu shows from the start: two files, and the texts that name the others.
constexpr const char* buttonPicture = "mainMenuButton.png";
constexpr const char* exitPicture = "mainMenuButtonExit.png";
constexpr const char* soundKey = "mainMenuButtonSound";
constexpr const char* informationKey = "mainMenuButtonInfo";
constexpr const char* backgroundKeys[] = {"mainMenuBackgroundLayer0", "mainMenuBackgroundLayer1",
                                          "mainMenuBackgroundLayer2"};

// The key is looked up among the localized texts, and the result is the file name, so a language
// can bring its own picture.
Shared<Sprite> makeBackground(const char* key, const engine::Rect& area, bool smooth) {
    auto layer = make<Sprite>(area.x, area.y, area.width, area.height, picture(localized(key)));
    layer->setAntialiased(smooth);
    return layer;
}

// Puts an empty input field into a box of the form. The inset of 6 is taken off on both sides, so
// a box 150 wide leaves 138 for the name. The placeholder is filled in when the form opens.
std::shared_ptr<TextInputField> addNameField(Sprite& box) {
    const Font& font = fonts().getNormalFont();
    auto field = TextInputField::textFieldWithPlaceHolder("", font.file, float(font.size));
    field->setMaxCharacters(static_cast<int>(maxNameCharacters));
    field->setMaxWidth(box.getWidth() - 2 * nameInset.x);
    field->setTint(nameColor);
    field->setPosition(nameInset);
    box.attachChild(field);
    return field;
}

} // namespace

// Gives file names and loads nothing. It draws on the same constants as the functions that build
// the menu, so a picture added to the first view there has to be added here as well.
std::vector<std::string> MainMenuScene::picturesShownFirst() {
    std::vector<std::string> pictures;
    for (const char* key : backgroundKeys)
        pictures.push_back(localized(key));
    pictures.insert(pictures.end(), {buttonPicture, localized(soundKey), localized(informationKey), exitPicture});
    return pictures;
}

// Builds the parts and keeps them in the members, but does not attach them to the scene;
// createScene does that. The two save windows get a plain pointer to the menu, because the menu
// owns them and a shared one would keep both alive for good.
void MainMenuScene::createResources() {
    const engine::Rect screen{0, 0, designSize.width, designSize.height};
    backgroundLayer0 = makeBackground(backgroundKeys[0], screen, false);
    spaceInvaders = make<SpaceInvaders>(*this);
    backgroundLayer1 = makeBackground(backgroundKeys[1], screen, true);
    backgroundLayer2 = makeBackground(backgroundKeys[2], titlePictureArea(), true);
    createButtons();

    // Covers the whole design area at half opacity. setPaused shows and hides it.
    darkener = make<TiledSprite>(0, 0, screen.width, screen.height, picture(localized("sceneDarkener")));
    darkener->setAlpha(0.5f);
    loadGameWindow = make<LoadGameWindow>(this);
    highscoreWindow = make<HighscoreWindow>(this);
    createForm();
    createLoadingScreen();
    infoWindow = make<hud::windows::InfoWindow>();
}

// Places the buttons by the visible area and not by the design size, so they keep to the edges of
// what the screen really shows.
void MainMenuScene::createButtons() {
    const engine::Rect visible = visibleArea();
    // The anchor tells which part of the button x refers to: the left edge at 0, the middle at
    // 0.5, the right edge at 1. With a visible width of 480 from 0 and the centre at 240, the
    // buttons are 150 wide and cover 5 to 155, 165 to 315 and 326 to 476.
    const auto labelled = [&visible](const char* key, float x, float anchorX) {
        auto button = make<hud::controls::Button>(x, visible.bottom() - 45, engine::Size{visible.width / 3 - 10, 39},
                                                  localized(key), 31, picture(buttonPicture), buttonLabelColor);
        button->setAnchor(anchorX, 0);
        return button;
    };
    touchables[NEW_GAME] = labelled("mainMenuNew", visible.x + 5, 0);
    touchables[LOAD] = labelled("mainMenuLoad", screenCenter.x, 0.5f);
    touchables[HIGHSCORES] = labelled("mainMenuHighScores", visible.right() - 4, 1);

    // A button of 38 placed 46 from the right leaves a margin of 8, the same as above the first
    // one. The steps of 50 leave gaps of 12 between them.
    const auto small = [&visible](float y, const Shared<TiledTextureRegion>& region) {
        auto button = make<TiledSprite>(visible.right() - 46, visible.y + y, 38, 38, region);
        button->setAntialiased(true);
        return button;
    };
    // Split into two tiles, which toggleSound and reset switch between.
    touchables[SOUND] = small(8, picture(localized(soundKey), 2));
    touchables[INFORMATION] = small(58, picture(localized(informationKey)));
    touchables[EXIT] = small(108, picture(exitPicture));
}

// The parts are children of the form, so their positions count from its corner and hiding the form
// hides them too. Those that react to taps are also kept in touchables, where findTouchable looks
// for them while the form is open.
void MainMenuScene::createForm() {
    newGameWindow = make<Sprite>(90, 39, picture(localized("windowFile")));
    newGameWindow->setVisible(false);
    Sprite& form = *newGameWindow;
    const auto addLabel = [&form](float y, const char* key) {
        tinted(form.add<Text>(106, y, normalFont(), localized(key), engine::Size{100, 15}, HAlign::Right,
                              VAlign::Center, 11),
               colors::ink);
    };
    const auto addPicture = [&form](float x, float y, const char* key, int columns = 1) {
        return form.add<TiledSprite>(x, y, picture(localized(key), columns));
    };

    form.attachChild(makeWindowTitle(form.getWidth() / 2, 14, localized("newGameWindowTitle")));
    addLabel(70, "newGameWindowPirateName");
    // The box takes the tap and the field inside it takes the text: buttonAction opens the
    // keyboard of the field that belongs to the touched box.
    touchables[PIRATE_NAME] = addPicture(122, 60, "mainMenuInput");
    pirateNameField = addNameField(*touchables[PIRATE_NAME]);
    addLabel(99, "newGameWindowIslandName");
    touchables[ISLAND_NAME] = addPicture(122, 88, "mainMenuInput");
    islandNameField = addNameField(*touchables[ISLAND_NAME]);
    // Both checkboxes have two tiles, and setGenderCheckboxes gives tile 1 to the chosen one.
    touchables[MALE] = addPicture(122, 114, "mainMenuNewGameCheckboxM", 2);
    touchables[FEMALE] = addPicture(182, 114, "mainMenuNewGameCheckboxF", 2);
    // These three pictures are not kept in touchables, so a tap on them counts only where it also
    // falls on a part that is.
    addPicture(52, 110, "mainMenuNewGamePalmTree");
    addPicture(144, 114, "newGamePlayerMale");
    addPicture(204, 114, "newGamePlayerFemale");
    touchables[CONFIRM] = addPicture(182, 170, "mainMenuButtonConfirmStart");
    touchables[CANCEL] = addPicture(52, 170, "mainMenuButtonCancelStart");
}

// Everything here starts hidden. leaveFor shows what it needs for the way into a game, and reset
// hides it again.
void MainMenuScene::createLoadingScreen() {
    const auto hiddenText = [](float y, const std::string& font, const std::string& text, engine::Size box,
                               float size) {
        auto label =
            tinted(make<Text>(screenCenter.x, y, font, text, box, HAlign::Center, VAlign::Top, size), loadingTextColor);
        label->setVisible(false);
        return label;
    };
    loadingNewGameText = hiddenText(210, fonts().getMenuFontFile(), localized("loadigNewGame"), {383, 27}, 26);
    // Shares its place with the text for a new game, as leaveFor shows just one of the two.
    loadingSavedGameText = hiddenText(210, fonts().getMenuFontFile(), localized("loadigOldGame"), {383, 27}, 26);
    // Empty for now; displayNextTip draws a tip each time a game is started.
    tipText = hiddenText(250, normalFont(), "", {364, 67}, 13);

    loadingBar = std::make_shared<engine::ProgressBar>("loadingNewGame.png");
    loadingBar->setPosition(screenCenter);
    loadingBar->setZ(10);
    loadingBar->setVisible(false);
}

// Attaches the parts from back to front. The space invaders go between the first two backgrounds,
// so the second can cover them. The darkener follows the main buttons, and what has to stay bright
// above it, such as the form and the loading texts, comes later.
void MainMenuScene::createScene() {
    attachChild(backgroundLayer0);
    attachChild(spaceInvaders);
    attachChild(backgroundLayer1);
    attachChild(backgroundLayer2);
    // The remaining touchables are already children of the form and must not be attached a second
    // time.
    for (int id = NEW_GAME; id <= EXIT; ++id)
        attachChild(touchables[id]);
    attachChild(darkener);
    attachChild(infoWindow);
    registerTouchArea(infoWindow);
    attachChild(loadingNewGameText);
    attachChild(tipText);
    attachChild(loadingSavedGameText);
    attachChild(newGameWindow);
    getLayer()->addChild(loadingBar);
    // Comes last because it ends in setPaused, which uses the darkener, the third background, the
    // main buttons and the space invaders.
    start();
}
