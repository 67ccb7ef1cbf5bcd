#include "hud/controls/MessageWindow.h"

#include "support/NewGameTest.h"

using hud::controls::MessageWindow;
using Pages = std::vector<MessageWindow::Words>;

namespace {

using MessageWindowTest = NewGameTest;

TEST_F(MessageWindowTest, PagingLosesNoWordAndLeavesNoPageEmpty) {
    EXPECT_EQ(MessageWindow::getPages("a b %pagebreak c d"), (Pages{{"a", "b"}, {"", "c", "d"}}));
    EXPECT_EQ(MessageWindow::getPages("a%pagebreak %pagebreak%pagebreakb"), (Pages{{"a"}, {"b"}}));

    // The second word is taller than a page by itself.
    for (const std::string word : {"barnacle", "a\nb\nc\nd\ne\nf\ng\nh"}) {
        std::string text = word;
        for (int i = 1; i < 45; ++i)
            text += ' ' + word;
        const Pages pages = MessageWindow::getPages(text);
        std::size_t words = 0;
        for (const MessageWindow::Words& page : pages) {
            EXPECT_FALSE(page.empty());
            words += page.size();
        }
        EXPECT_GT(pages.size(), 2u);
        EXPECT_EQ(words, 45u);
    }
}

TEST_F(MessageWindowTest, TheButtonFinishesThePageThenTurnsItThenEndsTheWindowOnce) {
    const std::pair<const char*, int> tapsToEnd[] = {
        {"one two three%pagebreakfour five six", 4}, {"", 1}, {"%pagebreak", 1}};
    for (const auto& [text, taps] : tapsToEnd) {
        int ends = 0;
        const auto window = mainHud().getStoryLayer()->add<MessageWindow>("", text, nullptr, false, [&] { ++ends; });
        window->show();
        window->play();
        game().step();
        for (int tap = 1; tap <= taps + 1; ++tap) {
            EXPECT_EQ(game().showsPicture(replay::okButton), tap >= taps) << text << tap;
            game().tap({240, 230});
            EXPECT_EQ(ends, tap >= taps ? 1 : 0) << text << tap;
        }
        window->close();
    }
}

} // namespace
