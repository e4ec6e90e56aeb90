#pragma once

#include "bake/maps/Arguments.h"
#include "bake/maps/MapScope.h"

namespace bake {

/// Reads the events of a map. All are declared before any script is written, so that scripts can name later ones.
class EventReader {
public:
    explicit EventReader(MapScope& scope) : _scope(scope) {}

    static bool isEvent(const std::string& keyword);

    /// The statement has to outlive this reader.
    void declare(Arguments& arguments);
    void writeScripts();

private:
    struct Declared {
        game::EventPtr event;
        const Statement* statement;
        Speaker voice;
        std::optional<FlagRef> once;
        Landmark landmark;
    };

    int takeId(Arguments& arguments);
    void require(game::EventRequirement& requirement, const std::string& condition, const SourceLine& line);
    void checkAutomatic(const Declared& declared);

    MapScope& _scope;
    std::vector<Declared> _declared;
};

}  // namespace bake
