/*
 * Builds a small install of two files and a list of their SHA-256 digests in a temporary
 * directory, then damages the files or the list and looks at what InstalledFiles::check says. The
 * constructor leaves an install that passes, and each test starts from there. Damage is reported
 * as one IoError whose message names the files concerned, or the list itself.
 */
#include "platform/io/InstalledFiles.h"

#include <filesystem>
#include <functional>

#include "platform/io/Digest.h"
#include "support/RunTest.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class InstalledFilesTest : public RunTest {
protected:
    InstalledFilesTest() {
        Files::writeText(path("img/title.png"), "picture");
        Files::writeText(path("sound/se.mp3"), "sound");
        // The digests are of the very texts written above, so a change to one needs the same
        // change to the other.
        Files::writeText(path(InstalledFiles::LIST), InstalledFiles::list({{"img/title.png", digest("picture")},
                                                                           {"sound/se.mp3", digest("sound")}}));
    }

    static std::string digest(std::string_view text) { return toHex(sha256(asBytes(text))); }
    FilePath path(std::string_view name) const { return Files::resolve(_install.path(), name); }
    void check() const { InstalledFiles::check(_install.path()); }

    TemporaryDirectory _install;
};

TEST_F(InstalledFilesTest, ListsEachFileAsSha256sumDoes) {
    // "b" is given first, yet the list comes out in the order of the names. A line is the digest,
    // two blanks and the name.
    EXPECT_EQ(InstalledFiles::list({{"b", digest("")}, {"a/c", digest("x")}}),
              digest("x") + "  a/c\n" + digest("") + "  b\n");
    EXPECT_NO_THROW(check());
    // The check goes by the list, so a file that the list doesn't mention is no damage.
    Files::writeText(path("extra.txt"), "not listed");
    EXPECT_NO_THROW(check());
}

TEST_F(InstalledFilesTest, NamesEveryFileThatIsNotAsItWasInstalled) {
    struct Damage {
        const char* what;
        std::function<void(const FilePath&)> apply;
        const char* message;
    };
    // "pictura" is as long as "picture", so only the digest can tell them apart; the empty and the
    // longer file differ in size as well.
    const std::vector<Damage> damages = {
        {"missing", [](const FilePath& file) { Files::remove(file); }, "img/title.png is missing"},
        {"empty", [](const FilePath& file) { Files::writeText(file, ""); }, "img/title.png is not as it was installed"},
        {"flipped", [](const FilePath& file) { Files::writeText(file, "pictura"); }, "img/title.png is not as"},
        {"longer", [](const FilePath& file) { Files::writeText(file, "picture!"); }, "img/title.png is not as"},
        {"a folder",
         [](const FilePath& file) {
             Files::remove(file);
             std::filesystem::create_directory(file);
         },
         "img/title.png cannot be read"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Clears away what the round before left, and must accept that nothing is there, as after
        // "missing".
        Files::remove(path("img/title.png"));
        Files::writeText(path("img/title.png"), "picture");
        damage.apply(path("img/title.png"));
        EXPECT_THAT([this] { check(); },
                    ThrowsMessage<IoError>(AllOf(HasSubstr(damage.message), Not(HasSubstr("se.mp3")))));
    }
    // The title is still a folder from the last round. With the sound changed too, one message has
    // to name both files.
    Files::writeText(path("sound/se.mp3"), "noise");
    EXPECT_THAT([this] { check(); },
                ThrowsMessage<IoError>(AllOf(HasSubstr("img/title.png"), HasSubstr("sound/se.mp3"))));
}

TEST_F(InstalledFilesTest, NamesTheListWhenItIsDamaged) {
    const std::string list = Files::readText(path(InstalledFiles::LIST));
    // In turn: an empty list, one cut within its last name, one of zero bytes, one with a tail
    // that is no entry, one whose first digest is a digit too long, and a well-formed line whose
    // name leads out of the install.
    for (const std::string& damaged : {std::string(), list.substr(0, list.size() - 5), std::string(list.size(), '\0'),
                                       list + "more", "0" + list, list.substr(0, 64) + "  ../outside\n"}) {
        SCOPED_TRACE(damaged);
        Files::writeText(path(InstalledFiles::LIST), damaged);
        EXPECT_THAT([this] { check(); }, ThrowsMessage<IoError>(HasSubstr("contents.sha256")));
    }
    Files::remove(path(InstalledFiles::LIST));
    EXPECT_THAT([this] { check(); }, ThrowsMessage<IoError>(HasSubstr("contents.sha256")));
}

}  // namespace
}  // namespace platform
