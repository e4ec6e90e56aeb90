/*
 * Keeps one shared list of native fields and switches their visibility together. The list holds a
 * reference to each field, which therefore lives at least until it is removed here.
 */
#include "kestrun/native/XStageTextManager.h"

#include "platform/core/Runtime.h"

namespace kestrun {
namespace {

std::vector<Ref<StageText>>& overlayFields() {
    struct Registry {
        std::vector<Ref<StageText>> fields;
    };
    return single<Registry>().fields;
}

// Walks a copy of the list: listeners can then change the list itself, and the copy's references
// keep the fields alive meanwhile.
void setOverlayFieldsVisible(bool visible) {
    // Hiding a field closes its keyboard, whose listeners may remove it.
    for (const auto fields = overlayFields(); const auto& field : fields) field->setVisible(visible);
}

}  // namespace

void XStageTextManager::add(StageText* field) {
    // Taken out first, so that a field added again does not stand in the list twice.
    remove(field);
    overlayFields().emplace_back(field);
}

void XStageTextManager::remove(StageText* field) {
    std::erase(overlayFields(), field);
}

void XStageTextManager::hideAll() {
    setOverlayFieldsVisible(false);
}

void XStageTextManager::showAll() {
    setOverlayFieldsVisible(true);
}

}  // namespace kestrun
