/*
 * Compares the app's version with the two versions in the server's record, at once and again
 * whenever a record loads. A needed update wins over a recommended one, and both dialogs lead to
 * the store page.
 */
#include "game/phone/UpdateUtil.h"

#include "game/phone/UrlUtil.h"
#include "game/ui/VelquinUi.h"
#include "orvel/util/NativeApplicationUtil.h"
#include "orvel/util/StringUtil.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/model/Application.h"

namespace game {
namespace {

struct UpdateCheck : Owner {
    void onRecord(const Application& record) { UpdateUtil::checkAndShowDialog(record); }

    bool already_recommended = false;
};

std::string versionOf(const Json& optional, const char* key) {
    // A missing key counts as version 0, which asks for no update. A version written as a JSON
    // number is turned into its text, so 1.2 becomes "1.2".
    if (!optional.contains(key)) return "0";
    const Json& version = optional[key];
    return version.is_string() ? version.get<std::string>() : version.dump();
}

}  // namespace

void UpdateUtil::watchApplicationRecord() {
    checkAndShowDialog($w()->application());
    $w()->sigLoadApplication.add(&single<UpdateCheck>(), &UpdateCheck::onRecord);
}

void UpdateUtil::checkAndShowDialog(const Application& record) {
    const Json& optional = record.optional;
    const std::string current = NativeApplicationUtil::versionNumber();
    if (isGreather(versionOf(optional, "need_ver"), current))
        forceUpdate();
    else if (isGreather(versionOf(optional, "recommend_ver"), current) && !single<UpdateCheck>().already_recommended)
        recommendUpdate();
}

Future<> UpdateUtil::recommendUpdate() {
    // Set before the wait, so that a record arriving while the question is open does not ask a
    // second time.
    single<UpdateCheck>().already_recommended = true;
    const bool agreed = co_await VelquinUi::showQuestion(
        "お使いのアプリは古いバージョンです。\nアップデートで不具合が解消されたり、\n"
        "より快適に遊んで頂くことができるので、\nアップデートをおすすめします。",
        "アップデートする", "キャンセル", {.strengthenYes = true});
    if (agreed) UrlUtil::open(UrlUtil::getStoreUrl());
}

Future<> UpdateUtil::forceUpdate() {
    for (;;) {
        co_await VelquinUi::showAlert("お使いのアプリは古いバージョンです。\nアップデートが必要です。");
        UrlUtil::open(UrlUtil::getStoreUrl());
    }
}

bool UpdateUtil::isGreather(std::string_view version, std::string_view other) {
    const auto parts = StringUtil::split(version, ".");
    const auto otherParts = StringUtil::split(other, ".");
    const auto numbersOf = [&](const std::vector<std::string>& texts) {
        // Both lists get the longer length, with zeros for missing parts, and vectors compare from
        // the left: "1.2.1" against "1.2" is {1,2,1} against {1,2,0}, so it is greater.
        std::vector<int> numbers(std::max(parts.size(), otherParts.size()));
        std::ranges::transform(texts, numbers.begin(), StringUtil::toIntOrZero);
        return numbers;
    };
    return numbersOf(parts) > numbersOf(otherParts);
}

}  // namespace game
