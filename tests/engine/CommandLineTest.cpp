/*
 * Tries the option parser on one small table, from which both the help text and the parsing are
 * worked out. Each entry names an option and holds a function that reads what it needs from the
 * line and fills in Chosen.
 */
#include "engine/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using engine::CommandLine;

struct Chosen {
    long count = 0;
    bool loud = false;
    std::vector<std::string> words;
};

constexpr engine::Option<Chosen> options[] = {
    {"--count", "N", "how many", [](CommandLine& line, Chosen& chosen) { chosen.count = line.number(); }},
    {.name = "--loud",
     .help = "shout,\nand then\nshout again",
     .take = [](CommandLine&, Chosen& chosen) { chosen.loud = true; },
     .apart = true},
    {"--quiet", "", "", [](CommandLine&, Chosen& chosen) { chosen.loud = false; }},
};

TEST(CommandLineTest, TheHelpListsTheOptionsThatHaveWordsInAColumn) {
    // Column 12 is just past "  --count N ", so each line of help for --loud is filled up to it.
    // --quiet has no help and is left out.
    EXPECT_EQ(engine::describeOptions(options, 12), "  --count N how many\n"
                                                    "\n"
                                                    "  --loud    shout,\n"
                                                    "            and then\n"
                                                    "            shout again\n");
}

TEST(CommandLineTest, OptionsAreTakenInOrderAndTheRestGoesToTheFallbackOrIsRejected) {
    Chosen chosen;
    const auto keepWord = [](CommandLine& line, Chosen& kept) { kept.words.push_back(line.option()); };
    // Taken from left to right: --count uses up the 7, so it is no word for the fallback, and
    // --quiet undoes the earlier --loud. The plus makes the lambda a function pointer.
    engine::parseOptions(options, {"--loud", "one", "--count", "7", "--quiet", "two"}, chosen, +keepWord);
    EXPECT_EQ(chosen.count, 7);
    EXPECT_FALSE(chosen.loud);
    EXPECT_EQ(chosen.words, (std::vector<std::string>{"one", "two"}));

    // The first shows that a name must match whole: --counts is not taken for --count.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--counts"}, "unknown option \"--counts\"; see --help"},
        {{"--count"}, "--count needs a value"},
        {{"--count", "many"}, "--count needs a whole number, 0 or more"},
    };
    for (const auto& [arguments, reason] : refused) {
        try {
            engine::parseOptions(options, arguments, chosen);
            ADD_FAILURE() << arguments.front();
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), reason);
        }
    }
}

} // namespace
