#pragma once

#include <map>
#include <string>

#include "game/model/Prelude.h"
#include "platform/text/TextField.h"

namespace game {

/// Keeps one text field for each text.
class TextFieldPool {
public:
    /// Takes the field out of the pool; null when there is none.
    Ref<TextField> get(const std::string& text) {
        const auto entry = _fields.extract(text);
        return entry ? entry.mapped() : nullptr;
    }
    void add(TextField* field) { _fields[field->text()] = field; }
    void clear() {
        for (const auto& [text, field] : std::exchange(_fields, {})) field->dispose();
    }

private:
    std::map<std::string, Ref<TextField>> _fields;
};

}  // namespace game
