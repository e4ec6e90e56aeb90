/*
 * Feeds command lines to CommandLine and checks what lands in its launch options, what it prints
 * and what parse() returns, then checks that launch arguments reach the running application's
 * listeners. An empty result from parse() means that the program goes on; a number means that it
 * ends, 0 after the help and more than 0 after an error. The last test uses the RunTest fixture,
 * as an invocation is delivered only while the application advances.
 */
#include "platform/host/CommandLine.h"
#include "support/RunTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

std::optional<int> parseWords(CommandLine& commandLine, std::vector<const char*> words) {
    // The first word stands for the program's own name, as in the argv of main, so the tests list
    // only what follows it.
    words.insert(words.begin(), "velquin");
    return commandLine.parse(static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, SeparatesOptionsTheScriptAndLaunchArguments) {
    CommandLine commandLine("velquin", "");
    std::string script;
    commandLine.addOption("script", "", script, "");
    // A lone "-" is a value, here the script, while "--" ends the options, which is why "-3" after
    // it is kept as an argument and not refused as an unknown option. A repeated --debug adds to
    // the list in order, and the server's address gains a closing slash.
    ASSERT_EQ(parseWords(commandLine, {"--device", "ios", "--size", "640x960", "--server", "http://localhost:8080",
                                       "--debug", "a", "--debug", "b", "-", "--", "forest.event", "-3"}),
              std::nullopt);

    EXPECT_EQ(commandLine.launch.device, DeviceKind::IOS);
    EXPECT_EQ(commandLine.launch.screen, (PixelSize{640, 960}));
    EXPECT_EQ(commandLine.launch.serverUrl, "http://localhost:8080/");
    EXPECT_THAT(commandLine.launch.debugSwitches, ElementsAre("a", "b"));
    EXPECT_EQ(script, "-");
    EXPECT_THAT(commandLine.launch.arguments, ElementsAre("forest.event", "-3"));
}

TEST(CommandLine, TakesTheWebPagesOfTheInstallAndShowsThemInTheHelp) {
    CommandLine commandLine("velquin", "");
    ASSERT_EQ(parseWords(commandLine,
                         {"--web-host", "example.com", "--feedback-page", "https://example.com/voice",
                          "--app-store-page", "https://apps.example/velquin", "--play-store-page",
                          "https://play.example/velquin", "--official-page", "https://a.example/1", "--official-page",
                          "https://a.example/2", "--house-ad-page", "https://ads.example/diver"}),
              std::nullopt);
    const WebAddresses& web = commandLine.launch.web;
    EXPECT_EQ(std::tuple(web.webHost, web.feedbackPage, web.appStorePage, web.playStorePage),
              std::tuple("example.com", "https://example.com/voice", "https://apps.example/velquin",
                         "https://play.example/velquin"));
    EXPECT_THAT(web.officialPages, ElementsAre("https://a.example/1", "https://a.example/2"));
    EXPECT_THAT(web.houseAdPages, ElementsAre("https://ads.example/diver"));

    CommandLine bare("velquin", "");
    ASSERT_EQ(parseWords(bare, {}), std::nullopt);
    EXPECT_EQ(bare.launch.web.webHost, "") << "an install has no web site unless it is given one";

    CommandLine helped("velquin", "");
    testing::internal::CaptureStdout();
    // A result of 0 is not the same as an empty one: the help was asked for and shown, on standard
    // output, and nothing is left to run. Errors go to standard error instead, where the next test
    // looks for them.
    EXPECT_EQ(parseWords(helped, {"--help"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    for (const char* option : {"--web-host HOST", "--feedback-page", "--app-store-page", "--play-store-page",
                               "--official-page", "--house-ad-page"})
        EXPECT_THAT(help, testing::HasSubstr(option));
}

TEST(CommandLine, NamesTheOptionThatIsWrong) {
    // Each word is wrong in one way. A size needs two positive numbers with nothing around or
    // after them, a web host is a bare name without scheme or path and not empty, and a page must
    // be a full address.
    for (const char* word :
         {"--device=pc", "--size=640", "--size=0x0", "--size=+640x960", "--size=640x 960", "--size=640x960x2",
          "--server=http://example.invalid", "--fast", "--web-host=https://example.com/",
          "--web-host=example.com/inquiry", "--web-host=", "--feedback-page=voice"}) {
        CommandLine commandLine("velquin", "");
        testing::internal::CaptureStderr();
        // An empty optional compares as less than any number, so a word that is wrongly accepted
        // fails here too.
        EXPECT_GT(parseWords(commandLine, {word}), 0) << word;
        // Six characters are enough to tell the option and leave out its value: "--size=640" is
        // looked for as "--size".
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(std::string(word, 6)));
    }
    CommandLine commandLine("velquin", "");
    testing::internal::CaptureStderr();
    EXPECT_GT(parseWords(commandLine, {"--house-ad-page=https://a.example/1", "--house-ad-page=https://a.example/2",
                                       "--house-ad-page=https://a.example/3", "--house-ad-page=https://a.example/4"}),
              0)
        << "there are three house ads";
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("--house-ad-page"));
}

using LaunchTest = RunTest;

TEST_F(LaunchTest, TheInvocationWaitsForALateListenerAndComesOnce) {
    NativeApplication::current().options.arguments = {"battle_test"};
    // Lets the application run with nobody listening. The invocation has to be kept through this
    // and handed over once a listener is added; if it were sent again later, heard would hold more
    // than one entry.
    advance(1);
    std::vector<std::vector<std::string>> heard;
    NativeApplication::current().sigInvoke.add(&owner, [&](const auto& arguments) { heard.push_back(arguments); });
    advance(1);
    EXPECT_THAT(heard, ElementsAre(ElementsAre("battle_test")));
}

}  // namespace
}  // namespace platform
