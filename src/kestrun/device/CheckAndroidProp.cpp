/*
 * Turns the text of Android's build properties into named fields. `read` fetches the text from the
 * platform and hands it to `parse`, which cuts it into lines and looks up each one in a table of
 * key prefixes. Lines with other keys are passed over.
 */
#include "kestrun/device/CheckAndroidProp.h"

#include "orvel/util/Console.h"
#include "orvel/util/StringUtil.h"
#include "platform/host/NativeApplication.h"

namespace kestrun {
namespace {

// Ties a key prefix to the member that it fills, so a new property needs just a field and a table
// row.
struct Property {
    std::string_view prefix;
    std::string CheckAndroidProp::* field;
};

// The first prefix that a line begins with decides; two end in "=" because longer keys begin with them.
constexpr Property PROPERTIES[] = {
    {"ro.build.id", &CheckAndroidProp::build_id},
    {"ro.build.display.id", &CheckAndroidProp::build_display_id},
    {"ro.build.version.incremental", &CheckAndroidProp::build_version_incremental},
    {"ro.build.version.sdk", &CheckAndroidProp::build_version_sdk},
    {"ro.build.version.codename", &CheckAndroidProp::build_version_codename},
    {"ro.build.version.release", &CheckAndroidProp::build_version_release},
    {"ro.build.date=", &CheckAndroidProp::build_date},
    {"ro.build.date.utc", &CheckAndroidProp::build_date_utc},
    {"ro.build.type", &CheckAndroidProp::build_type},
    {"ro.build.user", &CheckAndroidProp::build_user},
    {"ro.build.host", &CheckAndroidProp::build_host},
    {"ro.build.tags", &CheckAndroidProp::build_tags},
    {"ro.build.description", &CheckAndroidProp::build_description},
    {"ro.build.fingerprint", &CheckAndroidProp::build_fingerprint},
    {"ro.product.model", &CheckAndroidProp::product_model},
    {"ro.product.brand", &CheckAndroidProp::product_brand},
    {"ro.product.name", &CheckAndroidProp::product_name},
    {"ro.product.device", &CheckAndroidProp::product_device},
    {"ro.product.board", &CheckAndroidProp::product_board},
    {"ro.product.cpu.abi=", &CheckAndroidProp::product_cpu_abi},
    {"ro.product.cpu.abi2", &CheckAndroidProp::product_cpu_abi2},
    {"ro.product.manufacturer", &CheckAndroidProp::product_manufacturer},
    {"ro.product.locale.language", &CheckAndroidProp::product_locale_language},
    {"ro.product.locale.region", &CheckAndroidProp::product_locale_region},
};

}  // namespace

CheckAndroidProp CheckAndroidProp::read() {
    const auto text = NativeApplication::current().buildProperties();
    if (!text) Console::log("openerror");
    return parse(text.value_or(""));
}

CheckAndroidProp CheckAndroidProp::parse(std::string_view text) {
    CheckAndroidProp properties;
    // Tells that there was text, not that a known key was found in it.
    properties.isSuccess = !text.empty();
    for (const std::string& line : convertStringToArray(text)) {
        const auto* property =
            std::ranges::find_if(PROPERTIES, [&](const Property& known) { return line.starts_with(known.prefix); });
        if (property == std::end(PROPERTIES)) continue;
        // The second piece is the value: "ro.product.model=X1" gives "X1", and a line without "="
        // gives an empty string. If a key comes twice, the later line wins.
        const auto pieces = StringUtil::split(line, "=");
        properties.*property->field = pieces.size() > 1 ? pieces[1] : "";
    }
    return properties;
}

std::vector<std::string> CheckAndroidProp::convertStringToArray(std::string_view text) {
    // The pair "\r\n" must be replaced first: if the lone "\r" went before it, "a\r\nb" would
    // become "a\n\nb" and gain an empty line.
    return StringUtil::split(StringUtil::replace(StringUtil::replace(text, "\r\n", "\n"), "\r", "\n"), "\n");
}

}  // namespace kestrun
