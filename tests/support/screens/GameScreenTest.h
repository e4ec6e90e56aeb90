#pragma once

#include "game/model/record/UserData.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/ui/Ui.h"
#include "support/screens/FittedScreenTest.h"

namespace game {

inline constexpr PixelSize TALL_SCREEN{640, 1136};
inline constexpr PixelSize SHORT_SCREEN{640, 960};

struct GameScreenSetup {
    PixelSize screen = TALL_SCREEN;
    /// The game's own master data in place of the small ones of the tests.
    bool realMaster = false;
    /// Added to the tests' master data; see testMasterJson.
    std::string moreRows = "{}";
};

/// The game as the boot leaves it, on an empty scene: master data, a new player record, the kit, the common assets and
/// the atlases of the interface. There is no header and no tab bar. Play with `phone()`, look with `shot()`.
class GameScreenTest : public FittedScreenTest {
protected:
    explicit GameScreenTest(const GameScreenSetup& setup = {});

    static UserData& record() { return UserData::current(); }
    /// A creature without skills, in the roster and, while there is room, in the party.
    static MemberPtr addMember(const std::string& name, const Job* job, int level = 1);

    /// Steps frames until the future has completed, and gives its value. Throws when it does not, or fails.
    template <class T>
    static T finish(const Future<T>& future, double seconds = 10) {
        if (!phone().waitUntil([&] { return future.isCompleted(); }, seconds))
            throw Error("The future never completed");
        return future.value();
    }

    /// Pushes a scene, and steps frames until it is active.
    template <class T, class... Data>
    static Ref<T> enter(Data... data) {
        return as<T>(finish($o()->container()->pushScene<T>(nullptr, std::move(data)...)));
    }

    /// A real tap on the middle of the object, which whatever lies above it would take.
    static void tap(const DisplayObject* object) { phone().tap(object->globalBounds().center()); }

    /// Taps there `count` times 0.3 s apart, as a player taps on through a show, and then once more after a rest:
    /// only that last tap may bring up the text.
    static void expectOnlyARestedTapToShow(Point at, int count, const std::string& text) {
        for (int tap = 0; tap < count; ++tap) {
            phone().tap(at);
            phone().wait(0.3);
        }
        phone().wait(0.5);
        EXPECT_FALSE(phone().shows(text)) << "after the taps meant to go on";
        phone().tap(at);
        EXPECT_TRUE(phone().waitUntil([&] { return phone().shows(text); }, 2)) << "after a rest";
    }

    /// Every object of that class on the stage, from the bottom up.
    template <class T>
    static std::vector<T*> findAll() {
        std::vector<T*> found;
        for (DisplayObject* object : allOnStage())
            if (T* match = as<T>(object)) found.push_back(match);
        return found;
    }

    /// The topmost one, or null.
    template <class T>
    static T* find() {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }

    /// What a line that the box broke leaves before the writer's next break, when it is so little that it looks left
    /// behind: 「よ。」 or a lone 「。」.
    static std::vector<std::string> strandedTails(const TextField& field);

    /// The classes of the pictures and quads that show over part of the object, being drawn after it with bounds that
    /// meet its own, as a badge over a name. Texts and what shows nothing are left out.
    static std::vector<std::string> drawnOver(const DisplayObject& object);

private:
    static std::vector<DisplayObject*> allOnStage();
};

}  // namespace game
