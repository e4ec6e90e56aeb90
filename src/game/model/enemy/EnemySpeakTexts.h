#pragma once

#include <string>
#include <vector>

namespace game {

class Enemy;

struct EnemySpeakTexts {
    /// What an enemy says when it speaks instead of acting. All of them share these lines.
    static std::vector<std::string> get(const Enemy&) {
        return {"ガルルル....", "よくもこの森に入ってきたな！", "食い殺してくれるわ！"};
    }
};

}  // namespace game
