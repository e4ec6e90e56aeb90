#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kestrun/Prelude.h"

namespace kestrun {

/// What Android's build-properties file says about the device. A field that no line sets stays empty.
struct CheckAndroidProp {
    /// Reads the device's file; an unreadable one counts as empty.
    static CheckAndroidProp read();
    static CheckAndroidProp parse(std::string_view text);
    /// The lines of a text, however they end.
    static std::vector<std::string> convertStringToArray(std::string_view text);

    /// Some text was read.
    bool isSuccess = false;

    std::string build_id;
    std::string build_display_id;
    std::string build_version_incremental;
    std::string build_version_sdk;
    std::string build_version_codename;
    std::string build_version_release;
    std::string build_date;
    std::string build_date_utc;
    std::string build_type;
    std::string build_user;
    std::string build_host;
    std::string build_tags;
    std::string build_description;
    std::string build_fingerprint;
    std::string product_model;
    std::string product_brand;
    std::string product_name;
    std::string product_device;
    std::string product_board;
    std::string product_cpu_abi;
    std::string product_cpu_abi2;
    std::string product_manufacturer;
    std::string product_locale_language;
    std::string product_locale_region;
};

}  // namespace kestrun
