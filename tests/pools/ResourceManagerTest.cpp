/*
 * Feeds small XML files to the resource managers and pools and checks the answers they give for
 * texts, numbers, weighted tables, fonts and items. The assets are written before the object under
 * test is built, because it reads them on construction. The edge cases lie in the XML itself:
 * empty elements, repeated names, missing entries and values on the border of a range.
 */
#include "pools/ResourceManager.h"
#include "engine/PackageTest.h"
#include "pools/Fonts.h"
#include "pools/ItemPool.h"

#include <map>

namespace {

using ResourceManagerTest = engine::PackageTest;

TEST_F(ResourceManagerTest, TextsFallBackFromTheLanguageToTheDefault) {
    writeAsset("strings-default.xml", R"(<r><string name="a">A</string><string name="b">one\ntwo</string>
        <string-array name="list"><item>x</item><item/></string-array>
        <string-array name="list"><other>y</other></string-array></r>)");
    // The empty string and the empty list count as missing, so the default answers for both.
    writeAsset("strings-pt.xml", R"(<r><string name="a">Á</string><string name="b"/><string-array name="list"/></r>)");
    engine::platform().language = "pt";
    const ResourceManager resources;
    EXPECT_EQ(resources.getString("a"), "Á");
    // In the raw string above, \n is a backslash and a letter. Loading turns it into a blank and a
    // line break.
    EXPECT_EQ(resources.getString("b"), "one \ntwo");
    EXPECT_EQ(resources.getString("c"), "");
    // Lists of the same name are joined, whatever their elements are called, and the empty element
    // is dropped.
    EXPECT_EQ(resources.getStringArray("list"), (std::vector<std::string>{"x", "y"}));
    engine::platform().language = "nl";
    EXPECT_EQ(ResourceManager::getLocale(), "us");
}

TEST_F(ResourceManagerTest, TheIntegerSettingsAnswerBeforeTheGeneralOnes) {
    writeAsset("integer.xml", R"(<r><item name="both">1.5</item><item name="blank"/></r>)");
    writeAsset("settings.xml", R"(<r><item name="both">9</item><item name="blank">9</item>
        <integer-array name="list"><item>4</item><item>5</item></integer-array></r>)");
    const ResourceManager resources;
    EXPECT_EQ(resources.getInteger("both"), 1);
    EXPECT_EQ(resources.getFloat("both"), 1.5f);
    // An entry that is present but blank still answers, with 0, instead of giving way to the 9 of
    // the general settings.
    EXPECT_EQ(resources.getInteger("blank"), 0);
    EXPECT_EQ(resources.getIntegerArray("list"), (std::vector{4, 5}));
}

TEST_F(ResourceManagerTest, AWeightedTableDrawsOnceFromTheRangeThatHoldsTheValue) {
    writeAsset("settings.xml", R"(<r><table>
        <level from="5" to="10"><probability value="3">often</probability><probability value="1">rare</probability></level>
        <level from="10"><probability value="0">never</probability></level></table></r>)");
    const ResourceManager resources;
    EXPECT_EQ(resources.getValueOfBasedOn("table", "level", 4), "1");
    // The upper end of a range does not belong to it, so 10 falls into the second level. Its
    // weights add up to 0, and the answer is then "0" and not the entry's text.
    EXPECT_EQ(resources.getValueOfBasedOn("table", "level", 10), "0");
    EXPECT_EQ(resources.getValueOfBasedOn("absent", "level", 5), "1");
    for (int seed = 0; seed < 20; ++seed) {
        srand48(seed);
        // The weights 3 and 1 add up to 4, so draws of 0, 1 and 2 mean often and 3 means rare.
        // Seeding again replays the same numbers, and meeting following afterwards proves that the
        // table used up exactly one.
        const long draw = lrand48() % 4;
        const long following = lrand48();
        srand48(seed);
        EXPECT_EQ(resources.getValueOfBasedOn("table", "level", 9), draw < 3 ? "often" : "rare");
        EXPECT_EQ(lrand48(), following);
    }
}

TEST_F(ResourceManagerTest, AFontIsReplacedOnlyWhereItLacksTheLanguage) {
    // Russian has a replacement listed, while Japanese is marked as unsupported without one and
    // gets the general fallback. The entry without a language must do no harm.
    writeAsset("fontLanguageSupport.xml", R"(<r>
        <ZavevudevaDavezud.ttf><unsupport/><unsupport lang="ru"/><unsupport lang="ja"/></ZavevudevaDavezud.ttf>
        <defaultFonts><ru>Cyrillic.ttf</ru></defaultFonts></r>)");
    const std::map<std::string, std::string> menuFonts = {
        {"ru", "Cyrillic.ttf"}, {"ja", "Roboto-Condensed.ttf"}, {"fr", "ZavevudevaDavezud.ttf"}};
    for (const auto& [language, file] : menuFonts) {
        engine::platform().language = language;
        const pools::Fonts fonts;
        EXPECT_EQ(fonts.getMenuFontFile(), file);
        EXPECT_EQ(fonts.getBoldFontFile(), "Roboto-BoldCondensed.ttf");
    }
}

TEST_F(ResourceManagerTest, EachItemTypeOffersItsBestLevelForARandomItem) {
    writeAsset("items.xml", R"(<r>
        <item_weapon01><type>weapon</type><level>1</level></item_weapon01>
        <item_weapon02><type>weapon</type><level>4</level></item_weapon02>
        <item_weapon20><type>weapon</type><level>0</level><value/></item_weapon20>
        <item_head07><type>head</type><level>2</level></item_head07>
        <item_handFeet01><type>handFeet</type><level>3</level></item_handFeet01></r>)");
    const ResourceManager resources;
    const pools::ItemPool pool;
    std::set<std::string> drawn;
    for (int draws = 0; draws < 100; ++draws)
        drawn.insert(pool.getRandomItem(3)->getItemId());
    // At level 3 the weapons offer level 1, the best that is not above it, and the heads offer
    // level 2. The handFeet item is not drawn although its level fits.
    EXPECT_EQ(drawn, (std::set<std::string>{"item_head07", "item_weapon01"}));
    // With a wanted level below all others the draw still yields an item, the one of level 0.
    EXPECT_EQ(pool.getRandomItem(-1)->getItemId(), "item_weapon20");
    EXPECT_EQ(pool.getItem("item_weapon20")->value, 0);

    const auto hat = pool.getItem("item_head07");
    EXPECT_EQ(hat->getId(), 7);
    // An item without a value element gets 10, unlike the empty element above, which gives 0.
    EXPECT_EQ(hat->value, 10);
    hat->decrementQuantity();
    EXPECT_EQ(hat->getQuantity(), 0);
    hat->setQuantity(255);
    // The count stops at 255 and does not wrap round to 0.
    hat->incrementQuantity();
    EXPECT_EQ(hat->getQuantity(), 255);
}

} // namespace
