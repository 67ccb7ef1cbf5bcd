/*
 * Shows the saved games one page at a time, with a button for the manual and one for the automatic
 * slot. show reads the list afresh and picks the page to open on, and showSave then writes the
 * current page into the title, the names and both buttons. Scrolling moves the index and calls
 * showSave again. Choosing a slot closes the window and passes the save to the menu, while
 * cancelling wakes the menu instead.
 */
#include "menu/LoadGameWindow.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "controller/RoundTimer.h"
#include "engine/Actions.h"
#include "engine/LineBreaks.h"
#include "menu/MainMenuScene.h"
#include "saves/SaveAndLoad.h"

#include <ctime>

using namespace engine::actions;

namespace {

Shared<Text> addLine(Sprite& parent, float x, float y, engine::Size box, float size, const std::string& text = "") {
    return tinted(parent.add<Text>(x, y, boldFont(), text, box, HAlign::Center, VAlign::Center, size), colors::ink);
}

// Gives a dash when the time cannot be converted or its text does not fit the buffer. The clock
// has twelve hours, so 15:05 reads 03:05 with the locale's afternoon mark.
std::string localTimeText(std::time_t seconds) {
    std::tm local{};
    char text[80] = "";
    return localtime_r(&seconds, &local) && std::strftime(text, sizeof text, "%x %I:%M%p", &local) > 0 ? text : "-";
}

} // namespace

/// The summary of one slot.
class LoadGameWindow::SaveButton : public UIButton {
public:
    // The base class is built first, so the initialisers of the lines can already attach texts to
    // the button and ask for its width. The lines stand 15 apart, from 38 to 98. The button starts
    // out disabled, until a save is set.
    SaveButton(float x, float y, const std::string& caption, Callback callback)
        : UIButton(x, y, "savedGameButtonBig.png", std::move(callback)), saveTime(createButtonText(38)),
          money(createButtonText(53)), pirates(createButtonText(68)), date(createButtonText(83)),
          fame(createButtonText(98)) {
        addLine(*this, getWidth() / 2, 15, lineBox, 12, caption);
        setNoSave();
    }

    void setNoSave() {
        disable();
        for (const Shared<Text>& line : {saveTime, money, pirates, date, fame})
            line->setText("-");
    }

    // Can be called again and again while paging: it either fills every line or puts dashes in all
    // of them, so nothing of the previous game stays behind.
    void setFromSave(const GameSave& save) {
        if (!save.exists) {
            setNoSave();
            return;
        }
        enable();
        saveTime->setText(localTimeText(save.realLifeDate));
        money->setText("$" + toString(save.money));
        pirates->setText(localized("pirates") + " " + toString(save.pirateCount));
        // The date that the game will go on from, which a stored date out of range is not.
        using controller::RoundTimer;
        date->setText(localized("yearAbbreviation") + toString(RoundTimer::yearInRange(save.year)) + " " +
                      localized("monthAbbreviation") + toString(RoundTimer::monthInRange(save.month)) + " " +
                      localized("weekAbbreviation") + toString(RoundTimer::weekInRange(save.week)));
        fame->setText(localized("highscoreTotalFame") + " " + toString(save.statistics.getTotalFame()));
    }

private:
    static constexpr engine::Size lineBox{88, 17};

    Shared<Text> createButtonText(float y) { return addLine(*this, getWidth() / 2, y, lineBox, 10); }

    Shared<Text> saveTime;
    Shared<Text> money;
    Shared<Text> pirates;
    Shared<Text> date;
    Shared<Text> fame;
};

LoadGameWindow::LoadGameWindow(MainMenuScene* menu) : UIWindow(menu), menu(menu) {
    addSprite(90, 40, "listWindowTop.png");
    addButton(92, 39, "scrollbarLeft.png", [this] { scrollLeft(); });
    addButton(345, 39, "scrollbarRight.png", [this] { scrollRight(); });
    addFlashers();
    title = addLine(*this, 240, 55, {226, 15}, 11);
    names = addLine(*this, 240, 88, {274, 19}, 12);
    manualButton = make<SaveButton>(104, 99, localized("loadGameManualSave"), [this] { selectManualSaveCallback(); });
    addButton(manualButton);
    autoButton = make<SaveButton>(245, 99, localized("loadGameAutoSave"), [this] { selectAutoSaveCallback(); });
    addButton(autoButton);
    addButton(134, 224, "previous_button.png", [this] { cancelCallback(); });
    notice = addLine(*this, 295, 245, {166, 52}, 10);
}

// Lays a pulsing copy over each scroll arrow. One round takes 2.5 seconds: 0.5 to grow to four
// times the size and fade to 75, 0.8 to come back, and 1.2 of rest. The centred anchor makes the
// copy grow about its middle.
void LoadGameWindow::addFlashers() {
    for (const Shared<Sprite>& flasher :
         {addSprite(112.5f, 55.5f, "scrollbarLeftExpand.png"), addSprite(364.5f, 55.5f, "scrollbarRightExpand.png")}) {
        flasher->setAnchor(0.5f, 0.5f);
        flasher->run(forever(sequence(together(scaleTo(0.5f, 4), fadeTo(0.5f, 75)),
                                      together(scaleTo(0.8f, 1), fadeTo(0.8f, 255)), delay(1.2f))));
    }
}

void LoadGameWindow::show() {
    UIWindow::show();
    games = SaveAndLoad::s_instance->getSaveList();
    // After the list, which may be what finds the file damaged.
    const std::optional<std::string> damaged = SaveAndLoad::s_instance->takeUntoldDamagedCopy();
    const std::optional<std::string> unreadable = SaveAndLoad::s_instance->takeUntoldUnreadableFile();
    isFileUnreadable = unreadable.has_value();
    const char* told = damaged ? "loadGameDamagedSaves" : "loadGameUnreadableSaves";
    // The damaged copy takes precedence when there is something to tell about both. With neither,
    // the notice is emptied, which clears the text of an earlier showing.
    const std::optional<std::string>& file = damaged ? damaged : unreadable;
    notice->setText(file ? replaceAll(localized(told), "%file", engine::breakableAtSlashes(*file)) : "");
    // The last game is the choice when no slot has a time above 0. An empty list gives -1, which
    // showSave never uses as an index.
    current = static_cast<int>(games.size()) - 1;
    std::int64_t latest = 0;
    // Finds the newest save over both slots of every game. If the newest times of three games are
    // 100, 300 and 200, the index becomes 1 and the title shows 2/3. On equal times the earlier
    // game stays chosen.
    for (int index = 0; index < std::ssize(games); ++index)
        for (const GameSave* slot : {&games[index].autoSave, &games[index].manualSave})
            if (slot->exists && slot->realLifeDate > latest) {
                latest = slot->realLifeDate;
                current = index;
            }
    showSave();
}

void LoadGameWindow::showSave() {
    if (games.empty()) {
        showNoSaves();
        return;
    }
    const GameSavePair& game = games[current];
    // The names come from the automatic slot if it holds a save, otherwise from the manual one.
    const GameSave& named = game.autoSave.exists ? game.autoSave : game.manualSave;
    setTitle(current, static_cast<int>(games.size()));
    setNames(named.pirateName, named.islandName);
    autoButton->setFromSave(game.autoSave);
    manualButton->setFromSave(game.manualSave);
}

void LoadGameWindow::showNoSaves() {
    autoButton->setNoSave();
    manualButton->setNoSave();
    // The title adds one to the index, so -1 and 0 read 0/0.
    setTitle(-1, 0);
    // A file that is there but cannot be read may hold games: the notice says so, and this line does not deny it.
    if (isFileUnreadable)
        names->setText("");
    else
        setNames("- " + localized("noSaves"), "");
}

void LoadGameWindow::setTitle(int index, int count) {
    title->setText(localized("loadGameWindowTitle") + " " + toString(index + 1) + "/" + toString(count));
}

// For an empty list the first text already begins with a dash, so the line shows the message
// between two dashes.
void LoadGameWindow::setNames(const std::string& first, const std::string& second) {
    names->setText(first + " - " + second);
}

void LoadGameWindow::scrollBy(int step) {
    // Adding the count keeps the left side from going negative. With three games, a step back from
    // 0 gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives (2 + 1 + 3) % 3 = 0. An empty list
    // is left out, as the remainder by zero is undefined.
    if (const auto count = static_cast<int>(games.size()); count > 0)
        current = (current + step + count) % count;
    showSave();
}

// The member pointer says which slot of the current game is meant, so both buttons share this
// code.
void LoadGameWindow::select(GameSave GameSavePair::*slot) {
    if (games.empty() || !(games[current].*slot).exists)
        return;
    // Unlike cancelling, this does not resume the menu, which stays dark with its buttons hidden
    // behind the loading texts.
    close();
    menu->loadGame(games[current].*slot);
}

void LoadGameWindow::cancelCallback() {
    menu->resume();
    close();
}
