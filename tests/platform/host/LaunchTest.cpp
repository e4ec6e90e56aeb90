#include "platform/host/CommandLine.h"
#include "support/RunTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

std::optional<int> parseWords(CommandLine& commandLine, std::vector<const char*> words) {
    words.insert(words.begin(), "velquin");
    return commandLine.parse(static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, SeparatesOptionsTheScriptAndLaunchArguments) {
    CommandLine commandLine("velquin", "");
    std::string script;
    commandLine.addOption("script", "", script, "");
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

TEST(CommandLine, NamesTheOptionThatIsWrong) {
    for (const char* word : {"--device=pc", "--size=640", "--size=0x0", "--server=http://example.invalid", "--fast"}) {
        CommandLine commandLine("velquin", "");
        testing::internal::CaptureStderr();
        EXPECT_GT(parseWords(commandLine, {word}), 0) << word;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(std::string(word, 6)));
    }
}

using LaunchTest = RunTest;

TEST_F(LaunchTest, TheInvocationWaitsForALateListenerAndComesOnce) {
    NativeApplication::current().options.arguments = {"battle_test"};
    advance(1);
    std::vector<std::vector<std::string>> heard;
    NativeApplication::current().sigInvoke.add(&owner, [&](const auto& arguments) { heard.push_back(arguments); });
    advance(1);
    EXPECT_THAT(heard, ElementsAre(ElementsAre("battle_test")));
}

}  // namespace
}  // namespace platform
