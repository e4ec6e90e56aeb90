#pragma once

#include "orvel/wobbix/model/Record.h"

namespace orvel {

/// An announcement of the platform.
struct AppInfo : Record<AppInfo> {
    static constexpr const char* NAME = "AppInfo";

    std::string applicationId;
    std::string title;
    std::string summary;
    std::string content;
    Json images;
    Json relations;
    bool important = false;
    bool listed = false;
    std::optional<Millis> publicDate;

    /// The server's "publicDate" only says that there is a date; its text is in "formattedPublicDate".
    static AppInfo parse(const Json& object) {
        AppInfo info = Record::parse(object);
        if (object.contains("publicDate"))
            info.publicDate = memberAs<std::optional<Millis>>(object, "formattedPublicDate");
        return info;
    }

    static void visitFields(auto& info, auto visit) {
        visit("applicationId", info.applicationId);
        visit("title", info.title);
        visit("summary", info.summary);
        visit("content", info.content);
        visit("images", info.images);
        visit("relations", info.relations);
        visit("important", info.important);
        visit("listed", info.listed);
        visit("publicDate", info.publicDate);
    }
};

}  // namespace orvel
