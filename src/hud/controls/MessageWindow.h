#pragma once

#include "adapter/widgets/UIWindow.h"

#include <string>
#include <vector>

namespace hud::controls {

/// The window in which the story speaks: a text cut into pages and revealed word by word, over a faded picture.
class MessageWindow : public UIWindow {
public:
    using Words = std::vector<std::string>;

    /// The image may be empty. onEnd is called once, when the player leaves the last page, and closes the window.
    MessageWindow(const std::string& title, const std::string& text, const Shared<TiledTextureRegion>& image,
                  bool pictureOnRight, Callback onEnd);

    /// Starts revealing the current page.
    void play();
    bool isPlaying() const;
    /// Finishes the page, or turns it, or ends the window.
    void skipForward();

    /// Words are where a line may break, as the labels wrap: blanks, and between Chinese or Japanese characters
    /// that are not joined; but not hyphens. Each keeps the blanks that follow it. Only a text without a word has an
    /// empty page, its only one.
    static std::vector<Words> getPages(const std::string& text);

private:
    void addPicture(const Shared<TiledTextureRegion>& image, bool onRight);
    void setNextButton(const std::string& image);
    /// On the last page, to the button that ends the window.
    void changeNextButton();
    void animateText();
    void finishPage();
    bool isOnLastPage() const { return currentPage + 1 >= std::ssize(pages); }

    std::vector<Words> pages;
    int currentPage = 0;
    int wordsShown = 0;
    Shared<Text> label;
    Shared<UIButton> nextButton;
    Callback onEnd;
};

} // namespace hud::controls
