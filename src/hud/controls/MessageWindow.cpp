/*
 * Cuts a story into pages that fit the text box and reveals them word by word. The pages are
 * worked out once, in the constructor, which leaves the label empty until play is called. play
 * runs a repeating tagged action that adds a word at each turn, and isPlaying asks whether that
 * action is still there. The next button leads to skipForward, which decides from this state what
 * a press does.
 */
#include "hud/controls/MessageWindow.h"

#include "adapter/entity/Text.h"
#include "adapter/entity/TiledSprite.h"
#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "engine/LineBreaks.h"
#include "hud/MainHUD.h"

#include <span>

using namespace engine::actions;

namespace hud::controls {
namespace {

using Words = MessageWindow::Words;
using WordSpan = std::span<const std::string>;

constexpr engine::Size textBox{250, 125};
constexpr float pictureSide = 150;
constexpr float secondsPerWord = 0.1f;
constexpr int revealTag = 1;

/// The hand-lettered face runs much smaller than the fonts that stand in for it.
float messageFontSize() {
    return fonts().getMessageFontFile() == pools::Fonts::handLetteredFile ? 23 : 15;
}

/// The words carry their own blanks.
std::string join(WordSpan words) {
    std::string text;
    for (const std::string& word : words)
        text += word;
    return text;
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \n") == std::string::npos;
}

// Font size and box are both multiplied by the hub's scale. The size is cut to whole pixels: 15 at
// a scale of 1.5 becomes 22.
bool fitsOnPage(WordSpan words) {
    const std::string text = join(words);
    const float scale = hub().getScaleModifier();
    const int pixels = static_cast<int>(messageFontSize() * scale);
    return engine::getFontDimensions(text, fonts().getMessageFontFile(), pixels, textBox.width * scale).height <=
           textBox.height * scale;
}

/// A hyphen holds the halves of a word together, as a blank would not: a line may break there, but the reveal and the
/// pages take the word whole.
Words storyWords(const std::string& text) {
    Words words;
    for (std::string& piece : engine::splitIntoWords(text)) {
        if (!words.empty() && words.back().ends_with('-'))
            words.back() += piece;
        else
            words.push_back(std::move(piece));
    }
    return words;
}

int halfRoundedUp(int value) {
    return (value + 1) / 2;
}

/// How many of the words go on the next page: at least one, found in halving steps, so not always the most that fit.
int countForPage(WordSpan words) {
    const int all = static_cast<int>(words.size());
    int count = all;
    // Stays 1 if no count is found to fit, so that getPages moves on even past a word too tall for
    // the box.
    int lastFit = 1;
    // With 10 words of which 7 fit: 10 fails at step 5, 5 fits at step 3, 8 fails at step 2, and 6
    // fits at step 1 and is returned. Step 1 ends the search either way.
    for (int step = halfRoundedUp(all);; step = halfRoundedUp(step)) {
        if (fitsOnPage(words.first(count))) {
            if (step == 1 || count == all)
                return count;
            lastFit = count;
            count = std::min(count + step, all);
        } else {
            if (step == 1)
                return lastFit;
            count = std::max(count - step, 1);
        }
    }
}

} // namespace

MessageWindow::MessageWindow(const std::string& title, const std::string& text, const Shared<TiledTextureRegion>& image,
                             bool pictureOnRight, Callback onEnd)
    : UIWindow(&mainHud()), pages(getPages(text)), onEnd(std::move(onEnd)) {
    if (image)
        addPicture(image, pictureOnRight);
    label = tinted(add<Text>(126, 90, fonts().getMessageFontFile(), "", messageFontSize(), textBox.width, HAlign::Left,
                             VAlign::Top),
                   colors::black);
    // A text of one page starts with this picture too; finishPage changes it once the page is
    // fully shown.
    setNextButton("Next_button.png");
    setTitle(title);
}

std::vector<Words> MessageWindow::getPages(const std::string& text) {
    std::vector<Words> pages;
    for (const std::string& chunk : string_split(text, "%pagebreak")) {
        const Words words = storyWords(chunk);
        // rest is only a view into words, which must outlive the loop; the pages take copies.
        for (WordSpan rest = words; !rest.empty();) {
            const WordSpan page = rest.first(countForPage(rest));
            if (!isBlank(join(page)))
                pages.emplace_back(page.begin(), page.end());
            rest = rest.subspan(page.size());
        }
    }
    // animateText and finishPage index the current page without a test, so there has to be one.
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

void MessageWindow::addPicture(const Shared<TiledTextureRegion>& image, bool onRight) {
    const auto sprite = add<TiledSprite>(onRight ? 280 : 100, 80, image);
    // Brings the longer side to 150: a picture of 300 x 200 is scaled by 0.5 to 150 x 100. A
    // picture without a size is left unscaled, as it would divide by zero.
    if (const float longerSide = std::max(sprite->getWidth(), sprite->getHeight()); longerSide > 0)
        sprite->setScale(pictureSide / longerSide);
    sprite->setAlpha(0.3f);
    sprite->setFlippedHorizontal(!onRight);
}

void MessageWindow::setNextButton(const std::string& image) {
    if (nextButton)
        removeButton(nextButton);
    nextButton = addButton(203, 212, image, [this] { skipForward(); });
}

void MessageWindow::changeNextButton() {
    if (isOnLastPage())
        setNextButton("ok_button.png");
}

void MessageWindow::play() {
    wordsShown = 0;
    label->setText("");
    run(tagged(revealTag, forever(sequence(call([this] { animateText(); }), delay(secondsPerWord)))));
}

bool MessageWindow::isPlaying() const {
    return getNode()->hasAction(revealTag);
}

void MessageWindow::animateText() {
    const WordSpan words = pages[currentPage];
    if (wordsShown < std::ssize(words))
        label->setText(join(words.first(++wordsShown)));
    else
        finishPage();
}

// Reached both from the reveal, one turn after the last word, and from a press in mid-page, so it
// sets the whole text itself.
void MessageWindow::finishPage() {
    getNode()->stopAction(revealTag);
    label->setText(join(pages[currentPage]));
    changeNextButton();
}

void MessageWindow::skipForward() {
    if (isPlaying()) {
        finishPage();
    } else if (!isOnLastPage()) {
        ++currentPage;
        play();
    } else if (const Callback end = std::exchange(onEnd, {})) {
        // onEnd was emptied in the condition above, so a further press does nothing, and the local
        // copy stays alive while the callback closes the window.
        nextButton->disable();
        end();
    }
}

} // namespace hud::controls
