/*
 * Loads the sound switches once into a shared instance and writes them back on request. Changing a
 * switch alters memory only, until save is called. Both directions use the same file name and
 * alias, so these must stay in step.
 */
#include "kestrun/file/SoundSetting.h"

#include "kestrun/file/FileUtil.h"
#include "orvel/util/Console.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/io/ObjectCodec.h"

namespace kestrun {
namespace {

constexpr std::string_view SOUND_SETTING_FILE = "SoundSetting";
constexpr std::string_view SOUND_SETTING_ALIAS = "jp.co.zorvek.kestrun.config.SoundSetting";

}  // namespace

SoundSetting& SoundSetting::instance() {
    // Being local to a member function, this struct may call the private read, which runs when the
    // struct is constructed.
    struct ReadOnce {
        SoundSetting setting = read();
    };
    return single<ReadOnce>().setting;
}

SoundSetting SoundSetting::read() {
    const auto stored = FileUtil::read(SOUND_SETTING_FILE);
    if (!stored) return {};
    try {
        const Json& fields = typedFields(*stored, SOUND_SETTING_ALIAS, SOUND_SETTING_FILE);
        // Filled apart from the defaults: if enableBgm was read as false but enableSe is missing,
        // the catch returns both switches on.
        SoundSetting setting;
        setting.enableBgm = fields.at("enableBgm").get<bool>();
        setting.enableSe = fields.at("enableSe").get<bool>();
        return setting;
    } catch (const std::exception& error) {
        Console::warning(fmt::format("{} is ignored: {}", SOUND_SETTING_FILE, error.what()));
        return {};
    }
}

void SoundSetting::save() const {
    const Json fields = {{"enableBgm", enableBgm}, {"enableSe", enableSe}};
    FileUtil::write(SOUND_SETTING_FILE, typedObject(SOUND_SETTING_ALIAS, fields));
}

}  // namespace kestrun
