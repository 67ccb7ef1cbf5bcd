/*
 * Checks how a story text is cut into pages of words and how a window reveals them. The paging
 * tests call getPages directly and compare pages or their joined text, so they need no window. The
 * others add a window to the story layer, show and play it, then drive the game by taps or single
 * steps and read back what is on screen.
 */
#include "hud/controls/MessageWindow.h"

#include "replay/Screen.h"
#include "support/NewGameTest.h"

using hud::controls::MessageWindow;
using Pages = std::vector<MessageWindow::Words>;

namespace {

using MessageWindowTest = NewGameTest;

// U+2060 is the invisible word joiner, which forbids a break between the characters around it.
constexpr std::string_view joiner = "\u2060";

std::string join(const MessageWindow::Words& words) {
    std::string text;
    for (const std::string& word : words)
        text += word;
    return text;
}

/// What the window's text shows; its title is left empty.
std::string shownText(MessageWindow& window) {
    for (const replay::ScreenNode& node : replay::readScreen(*window.getNode()))
        if (node.kind == replay::Kind::Text)
            return node.content;
    return "";
}

TEST_F(MessageWindowTest, PagingLosesNoWordAndLeavesNoPageEmpty) {
    // A space belongs to the word before it, but one that follows a page break leads the next
    // word, hence " c ".
    EXPECT_EQ(MessageWindow::getPages("a b %pagebreak c d"), (Pages{{"a ", "b "}, {" c ", "d"}}));
    // Between the first two breaks stands only a space, which makes no page of its own.
    EXPECT_EQ(MessageWindow::getPages("a%pagebreak %pagebreak%pagebreakb"), (Pages{{"a"}, {"b"}}));

    // The second word is taller than a page by itself.
    for (const std::string& word : {std::string("barnacle"), std::string(300, 'o')}) {
        std::string text = word;
        // Counting starts at 1 because the text already holds one word, so 45 words are joined by
        // 44 spaces.
        for (int i = 1; i < 45; ++i)
            text += ' ' + word;
        const Pages pages = MessageWindow::getPages(text);
        std::string paged;
        for (const MessageWindow::Words& page : pages) {
            EXPECT_FALSE(page.empty());
            paged += join(page);
        }
        EXPECT_GT(pages.size(), 2u);
        // Equal text shows that no word was lost, doubled or moved, and that the spaces at the
        // page cuts survive.
        EXPECT_EQ(paged, text);
    }
}

TEST_F(MessageWindowTest, AHyphenatedWordIsRevealedAndPagedWhole) {
    EXPECT_EQ(MessageWindow::getPages("Bienvenue à Perche-Perroquet, mousse"),
              (Pages{{"Bienvenue ", "à ", "Perche-Perroquet, ", "mousse"}}));

    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Perche-Perroquet ";
    const Pages pages = MessageWindow::getPages(text);
    ASSERT_GT(pages.size(), 1u);
    // A page cut at the hyphen would end in "Perche-".
    for (const MessageWindow::Words& page : pages)
        EXPECT_TRUE(join(page).ends_with("Perroquet ")) << join(page);
}

TEST_F(MessageWindowTest, TheButtonFinishesThePageThenTurnsItThenEndsTheWindowOnce) {
    // Two pages take four taps: finish the first, turn it, finish the second, end. A text without
    // words has nothing to reveal, so its first tap ends the window.
    const std::pair<const char*, int> tapsToEnd[] = {
        {"one two three%pagebreakfour five six", 4}, {"", 1}, {"%pagebreak", 1}};
    for (const auto& [text, taps] : tapsToEnd) {
        int ends = 0;
        const auto window = mainHud().getStoryLayer()->add<MessageWindow>("", text, nullptr, false, [&] { ++ends; });
        window->show();
        window->play();
        game().step();
        // One tap more than needed shows that the end is reported only once.
        for (int tap = 1; tap <= taps + 1; ++tap) {
            EXPECT_EQ(game().showsPicture(replay::okButton), tap >= taps) << text << tap;
            game().tap({240, 230});
            EXPECT_EQ(ends, tap >= taps ? 1 : 0) << text << tap;
        }
        window->close();
    }
}

class StoryInJapanese : public NewGameTest {
protected:
    // The constructor runs before SetUp, so the language is set before the base fixture's SetUp
    // begins.
    StoryInJapanese() { options.language = "ja"; }
};

TEST_F(StoryInJapanese, IsRevealedACharacterAtATimeAndAJoinedNameAtOnce) {
    const std::string name = "塩\u2060漬\u2060け\u2060バ\u2060ー\u2060ナ\u2060ビ\u2060ー";
    const auto window =
        mainHud().getStoryLayer()->add<MessageWindow>("", "ようこそ、" + name + "！", nullptr, false, [] {});
    window->show();
    window->play();
    std::vector<std::string> shown;
    int firstFrame = 0;
    int frame = 0;
    for (; !game().showsPicture(replay::okButton); ++frame) {
        // Fails after 120 steps instead of looping forever if the button does not appear.
        ASSERT_LT(frame, 120);
        // A text is kept only when it differs from the last one, so shown holds one entry for each
        // stage of the reveal.
        if (const std::string text = shownText(*window); !text.empty() && (shown.empty() || text != shown.back())) {
            firstFrame = shown.empty() ? frame : firstFrame;
            shown.push_back(text);
        }
        game().step();
    }
    // The comma and the exclamation mark come together with what precedes them, and the joined
    // name counts as one character.
    EXPECT_EQ(shown, (std::vector<std::string>{"よ", "よう", "ようこ", "ようこそ、", "ようこそ、" + name + "！"}));
    // One more step of 0.1 seconds notices that the page is done.
    EXPECT_NEAR(frame - firstFrame, std::ssize(shown) * 6, 1);
    window->close();
}

TEST_F(StoryInJapanese, PagesAreCutBetweenCharactersButNeverInsideAJoinedName) {
    const std::string name = "塩\u2060漬\u2060け\u2060バ\u2060ー\u2060ナ\u2060ビ\u2060ー";
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "船長の" + name + "が来た。";
    const Pages pages = MessageWindow::getPages(text);
    ASSERT_GT(pages.size(), 2u);
    std::string paged;
    for (const MessageWindow::Words& page : pages) {
        paged += join(page);
        // Once the whole names are taken out, a joiner that is left can only come from a name cut
        // in two.
        EXPECT_EQ(replaceAll(join(page), name, "").find(joiner), std::string::npos) << join(page);
    }
    EXPECT_EQ(paged, text);
}

} // namespace
