#pragma once

#include <optional>

#include "orvel/core/scene/Scene.h"

namespace game {

/// The five scenes that the tab bar leads to, from left to right.
enum class MainScene { SHOP, FUSION, HOME_ROOM, WORLD_MAP, OTHER };

class MainSceneMark {
public:
    virtual ~MainSceneMark() = default;
    virtual MainScene mainScene() const = 0;
};

/// A second base class, by which the tab bar and the tutorial pointers know a main scene and those derived from it:
///     class ShopScene : public RpgVelquinBaseScene, public IsMainScene<MainScene::SHOP> {
template <MainScene WHICH>
struct IsMainScene : MainSceneMark {
    MainScene mainScene() const final { return WHICH; }
};

/// Unset for any other scene, and for null.
inline std::optional<MainScene> mainSceneOf(const orvel::Scene* scene) {
    const auto* mark = dynamic_cast<const MainSceneMark*>(scene);
    return mark ? std::optional(mark->mainScene()) : std::nullopt;
}

}  // namespace game
