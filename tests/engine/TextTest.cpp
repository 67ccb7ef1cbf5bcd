/*
 * Checks how text is broken into lines, decoded, measured, drawn and typed. The line break tests
 * need no screen and measure by a plain count of characters or bytes; the others run in the
 * fixture's package, where there is a font. Drawn text is judged by the box of its ink or by
 * comparing whole frames, and typing goes through the one keyboard that all fields share.
 */
#include "PackageTest.h"

#include "engine/LineBreaks.h"
#include "engine/TextField.h"
#include "engine/Texture.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;
using Lettering = PackageTest;
/// A text field needs a font.
using Utf8 = PackageTest;

/// A joiner or a break mark takes no room.
bool fitsSixCharacters(std::string_view line) {
    // Counts characters, not bytes: 海盗的村庄很 has 18 bytes but fits.
    return utf8::decode(withoutInvisibleMarks(line)).size() <= 6;
}

TEST(LineBreaks, FallWhereAReaderExpectsThem) {
    // Blanks at a break are dropped. A hyphen may end a line, but the minus of -1000 stays with
    // its digits, and a mark such as "!" or "。" may not begin a line, so す moves down with it.
    // Chinese and Japanese break between characters unless a joiner forbids it, Korean at its
    // blank. A word too long for a line is cut after six characters.
    const std::pair<std::string, Lines> cases[] = {
        {"", {""}},
        {"a\n\nb\n", {"a", "", "b", ""}},
        {"yo ho  and rum", {"yo ho", "and", "rum"}},
        {"sea-dogs", {"sea-", "dogs"}},
        {"oh -1000", {"oh", "-1000"}},
        {"oh non !", {"oh", "non !"}},
        {"a Größenwahn", {"a", "Größen", "wahn"}},
        {"海盗的村庄很大", {"海盗的村庄很", "大"}},
        {"海賊の村です。", {"海賊の村で", "す。"}},
        {"해적 마을입니다", {"해적", "마을입니다"}},
        {"海賊村の塩\u2060漬\u2060けです", {"海賊村の", "塩\u2060漬\u2060けです"}},
        {"yo Jabberwocky ho", {"yo", "Jabber", "wocky", "ho"}},
        {"Jabberwocky-ho rum", {"Jabber", "wocky-", "ho rum"}},
        {"ho 1/345", {"ho", "1/345"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(breakIntoLines(text, fitsSixCharacters), lines);
    // Nothing fits here, yet each line takes one character, so the breaking still comes to an end.
    EXPECT_EQ(breakIntoLines("éa", [](std::string_view) { return false; }), (Lines{"é", "a"}));
    // After a slash, even before a full stop.
    EXPECT_EQ(breakIntoLines(breakableAtSlashes("ab/.cd/e"), fitsSixCharacters), (Lines{"ab/\u200B", ".cd/\u200Be"}));
}

TEST(LineBreaks, WordsAreWhereALineMayBreakAndKeepTheirBlanks) {
    // The words of a case put together give its text again: blanks and line ends go with the word
    // before them, or with the next where the text begins with one. Closing marks stay with what
    // they follow, opening ones with what comes after.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"yo ho  rum ", {"yo ", "ho  ", "rum "}},
        {" sea-dogs \n\nahoy", {" sea-", "dogs \n", "\n", "ahoy"}},
        {"海賊の村です。", {"海", "賊", "の", "村", "で", "す。"}},
        {"「塩\u2060漬\u2060け」だ！Bess、", {"「塩\u2060漬\u2060け」", "だ！", "Bess、"}},
        {"欢迎来到Bosunvale， 贝\u2060丝！", {"欢", "迎", "来", "到", "Bosunvale， ", "贝\u2060丝！"}},
        {"/\u200Btmp/\u200B", {"/\u200B", "tmp/\u200B"}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(splitIntoWords(text), words) << text;
}

TEST(LineBreaks, WordsAreJoinedWithABlankUnlessBothSidesAreWrittenWithoutBlanks) {
    // Korean is written with blanks and so gets one, and so does a pair with only one side in
    // Chinese or Japanese. The long vowel mark that ends メニュー is a letter here, not a full-width
    // mark that brings its own room.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Skull", "Rock", "Skull Rock"},
        {"登陆", "摇晃岩", "登陆摇晃岩"},
        {"ドクロ", "岩", "ドクロ岩"},
        {"해골", "바위", "해골 바위"},
        {"登陆", "Rock", "登陆 Rock"},
        {"", "Rock", "Rock"},
        // A full-width mark holds its own room.
        {"定員：", "4", "定員：4"},
        {"新：", "'Rock'", "新：'Rock'"},
        {"Inside:", "4", "Inside: 4"},
        {"メニュー", "Rock", "メニュー Rock"},
    };
    for (const auto& [first, second, joined] : cases)
        EXPECT_EQ(joinWords(first, second), joined);
}

TEST(LineBreaks, AWordManyLinesLongIsMeasuredAboutAsMuchAsItsLines) {
    const std::string word(30005, 'w');
    std::size_t measured = 0;
    const Lines lines = breakIntoLines("ahoy " + word + " matey", [&measured](std::string_view line) {
        measured += line.size();
        return line.size() <= 20;
    });
    // One line for "ahoy", 30000 / 20 = 1500 full ones, and a last one where the remaining five
    // letters share the room with "matey".
    ASSERT_EQ(lines.size(), 1502u);
    EXPECT_EQ(lines[1], std::string(20, 'w'));
    EXPECT_EQ(lines.back(), "wwwww matey");
    // The limit is about 600,000 bytes. Measuring all that is left of the word for each line would
    // come to some 22 million.
    EXPECT_LT(measured, 20 * word.size());
}

TEST_F(Utf8, ConvertsToAndFromUtf16AndReplacesWhatIsMalformed) {
    EXPECT_EQ(utf8::toUtf16("aé島🦜"), u"aé島🦜");
    EXPECT_EQ(utf8::fromUtf16(u"aé島🦜"), "aé島🦜");
    EXPECT_EQ(utf8::fromUtf16(u"\xD83Ez"), "\uFFFDz");
}

struct Reading {
    std::string text;
    std::u32string characters;
    /// What a backspace at its end leaves.
    std::string shortened;
};

TEST_F(Utf8, EveryReaderTakesTheSameCharactersAndEachMalformedByteAlone) {
    // The good cases include the smallest and the largest character of several lengths, such as
    // U+0800 and U+10FFFF, and the bad ones lie just past such limits. Each malformed byte counts
    // as a character of its own, so "z" with two bytes of an unfinished one reads as three
    // characters, and a backspace takes away one byte, not both.
    const Reading readings[] = {
        {"a", U"a", ""},
        {"a\xC2\x80", U"a\u0080", "a"},
        {"\xC3\xA9", U"é", ""},
        {"a\xE0\xA0\x80", U"a\u0800", "a"},
        {"\xE5\xB3\xB6", U"島", ""},
        {"\xED\x9F\xBF", U"\uD7FF", ""},
        {"\xEF\xBF\xBD", U"\uFFFD", ""},
        {"a\xF0\x90\x80\x80", U"a\U00010000", "a"},
        {"\xF0\x9F\xA6\x9C", U"🦜", ""},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF", ""},
        // Written longer than need be: "<", "/" and "/" again.
        {"a\xC0\xBC", U"a\uFFFD\uFFFD", "a\xC0"},
        {"\xC1\xBF", U"\uFFFD\uFFFD", "\xC1"},
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", "\xE0\x80"},
        {"\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD", "\xF0\x80\x80"},
        // Surrogates, and past the last character.
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", "\xED\xA0"},
        {"\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD", "\xED\xBF"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", "\xF4\x90\x80"},
        {"\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", "\xF8\x88\x80\x80"},
        // Cut short, at the end and before another character.
        {"z\xE5\xB3", U"z\uFFFD\uFFFD", "z\xE5"},
        {"\xF0\x9F\xA6", U"\uFFFD\uFFFD\uFFFD", "\xF0\x9F"},
        {"\xE5\xB3z", U"\uFFFD\uFFFDz", "\xE5\xB3"},
        {"\xC3\xC3\xA9", U"\uFFFDé", "\xC3"},
        // Continuation bytes that follow no lead.
        {"\x80z", U"\uFFFDz", "\x80"},
        {"\xC3\xA9\xA9", U"é\uFFFD", "\xC3\xA9"},
        {"\xFF", U"\uFFFD", ""},
    };
    const auto field = show<TextField>({}, TextStyle{});
    for (const auto& [text, characters, shortened] : readings) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(utf8::decode(text), characters);
        // The save reader and the name field keep what decode reads, and so cut a name where a save cuts it.
        EXPECT_EQ(utf8::withWholeCharacters(text), utf8::fromUtf16(utf8::toUtf16(text)));
        EXPECT_EQ(utf8::decode(utf8::withWholeCharacters(text)), characters);
        // No text here is empty, so the count is at least one and the subtraction cannot wrap
        // around.
        EXPECT_EQ(utf8::firstCharacters(text, characters.size() - 1), shortened);
        EXPECT_EQ(utf8::firstCharacters(text, characters.size()), text);
        field->setEntry(text);
        EXPECT_EQ(field->getEntryLength(), std::ssize(characters));
        field->deleteBackward();
        EXPECT_EQ(field->getEntry(), shortened);
    }
}

TEST_F(Lettering, TextIsDrawnUprightAndAsLargeAsMeasured) {
    const Size oneLine = getFontDimensions("HHHH", "", 20, 0);
    const Size wrapped = getFontDimensions("HHHH L", "", 20, oneLine.width);
    EXPECT_EQ(wrapped, (Size{oneLine.width, 2 * oneLine.height}));
    const auto label = show<Label>({0, 0}, "HHHH L", TextStyle{.size = 20, .box = {oneLine.width, 0}});
    EXPECT_EQ(label->getSize(), wrapped);

    const Image frame = render();
    const Rect ink = inkOf(frame);
    EXPECT_NEAR(ink.right(), wrapped.width, 3);
    // Capitals are 0.71 em high in this font.
    EXPECT_NEAR(ink.height, oneLine.height + 0.71 * 20, 1);
    // The second line holds only an L at the left, so its right end must be empty. Text drawn
    // upside down or mirrored would put ink here.
    EXPECT_EQ(frame.at(static_cast<int>(ink.right()) - 2, static_cast<int>(ink.bottom()) - 1), black);
    EXPECT_NE(frame.at(6, static_cast<int>(ink.bottom()) - 1), black) << "the foot of the L";
}

TEST_F(Lettering, AlignmentPlacesTheLinesInTheBox) {
    const auto label = show<Label>({0, 0}, "H", TextStyle{.size = 20});
    const Rect alone = inkOf(render());
    // The room that the label leaves in a box as large as the screen. Top left is where it stands
    // alone, so the other places are moved from there by the whole of this room or by half of it.
    const Size spare{120 - label->getSize().width, 80 - label->getSize().height};
    const std::tuple<HAlign, VAlign, Vec2> cases[] = {
        {HAlign::Left, VAlign::Bottom, {0, spare.height}},
        {HAlign::Center, VAlign::Center, {spare.width / 2, spare.height / 2}},
        {HAlign::Right, VAlign::Top, {spare.width, 0}},
    };
    for (const auto& [horizontal, vertical, offset] : cases) {
        label->setStyle({.size = 20, .box = {120, 80}, .horizontal = horizontal, .vertical = vertical});
        const Rect ink = inkOf(render());
        EXPECT_NEAR(ink.x, alone.x + offset.x, 0.5);
        EXPECT_NEAR(ink.y, alone.y + offset.y, 0.5);
    }
}

TEST_F(Lettering, GlyphsKeepTheirPixelsAtAnyScreenScaleAndPosition) {
    const auto label = show<Label>({10, 10}, "Ahoy!", TextStyle{.size = 30});
    const Image sharp = render();
    for (const float scale : {1.f, 2.f, 3.375f})
        for (const float offset : {-0.5f, 0.3f}) {
            // A point is now scale pixels, and the label shrinks by as much, so its letters stay
            // 30 pixels large and start at pixel 9.5 or 10.3. Both must be drawn exactly as at 10,
            // so glyphs have to settle on whole pixels without being resampled.
            openScreen({120 / scale, 80 / scale});
            label->setScale({1 / scale, -1 / scale});
            label->setPosition(Vec2{10 + offset, 10 + offset} * (1 / scale));
            EXPECT_TRUE(render().pixels == sharp.pixels) << scale << ", " << offset;
        }
}

TEST_F(Lettering, AnAccentAboveTheLineNeitherMovesTheBaselineNorIsCut) {
    borrowAsset("NarrowLettering.otf");
    const auto label = show<Label>({10, 30}, "E", TextStyle{.font = "NarrowLettering.otf", .size = 30});
    const Rect plain = inkOf(render());
    label->setText("É");
    const Rect accented = inkOf(render());
    EXPECT_EQ(accented.bottom(), plain.bottom());
    // The label's top is at 30, so the accent reaches out of the measured box and has to be drawn
    // all the same.
    EXPECT_LT(accented.y, 30);
}

TEST_F(Lettering, AWordJoinerTakesNoRoomAndDrawsNothing) {
    borrowAsset("WenQuanYiMicroHei.ttc");
    const TextStyle style{.font = "WenQuanYiMicroHei.ttc", .size = 20};
    const auto label = show<Label>({0, 0}, "塩漬けだ", style);
    const Image plain = render();
    // Includes a joiner at the very end, where it could still add to the width.
    label->setText("塩\u2060漬\u2060けだ\u2060");
    EXPECT_EQ(getFontDimensions(label->getText(), style.font, 20, 0), getFontDimensions("塩漬けだ", style.font, 20, 0));
    EXPECT_TRUE(render().pixels == plain.pixels);
}

TEST_F(Lettering, OldGlyphsAreFreedAndABadFontFallsBack) {
    writeAsset("broken.ttf", "not a font");
    const std::size_t before = Texture::liveCount();
    const auto label = show<Label>({0, 0}, "", TextStyle{.font = "broken.ttf"});
    for (const char* text : {"1", "22", "333"}) {
        label->setText(text);
        EXPECT_NE(inkOf(render()), Rect{});
    }
    // Three texts were drawn, but only the glyphs of the last may still hold a texture.
    EXPECT_EQ(Texture::liveCount(), before + 1);
    EXPECT_EQ(getFontDimensions("333", "absent.ttf", 12, 0), label->getSize());
    EXPECT_EQ(getFontDimensions("333", "absent.ttf", 20, 0), getFontDimensions("333", "", 20, 0));
    EXPECT_EQ(badAssets, (Lines{"broken.ttf", "absent.ttf"}));
}

TEST_F(Lettering, OnlyTheOpenFieldTakesTypingInWholeCharacters) {
    const auto first = show<TextField>({}, TextStyle{});
    auto second = std::make_shared<TextField>(TextStyle{});
    first->setPlaceholder("Name");
    second->openKeyboard();
    first->openKeyboard();
    // The first field has taken the keyboard over, so closing the second must not take it away.
    second->closeKeyboard();

    keyboard::type("é島");
    EXPECT_EQ(first->getEntryLength(), 2);
    keyboard::backspace();
    EXPECT_EQ(first->getText(), "é");
    keyboard::backspace();
    // One more than the entry holds: it changes nothing, and the placeholder shows.
    keyboard::backspace();
    EXPECT_EQ(first->getText(), "Name");
    // The line end finishes the entry and gives up the keyboard, so neither the rest of this text
    // nor the next one arrives.
    keyboard::type("Ann\nlost");
    keyboard::type("lost too");
    EXPECT_EQ(first->getEntry(), "Ann");
    EXPECT_EQ(second->getEntry(), "");

    second->openKeyboard();
    // The field is in no scene, so this frees it while it has the keyboard.
    second.reset();
    EXPECT_FALSE(keyboard::isOpen());
}

TEST_F(Lettering, TheCaretBlinksWhileTheFieldHasTheKeyboard) {
    double time = 0;
    platform().clock = [&time] { return time; };
    const auto field = show<TextField>({10, 10}, TextStyle{.size = 20});
    field->setEntry("H");
    const Rect closed = inkOf(render());
    field->openKeyboard();
    EXPECT_GT(inkOf(render()).right(), closed.right());
    // The caret stands to the right of the H at time 0 and is dark at 0.7, though the keyboard is
    // still open.
    time = 0.7;
    EXPECT_EQ(inkOf(render()), closed);
}

} // namespace
} // namespace engine
