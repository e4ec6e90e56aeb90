#pragma once

/// Lists the members that an event file holds, each under its own name. The one list serves reading and writing:
/// `visitFields` calls the visitor with the names, as one text, and then the members.
#define JSON_FIELDS(...)                                \
    void visitFields(auto&& visit) {                    \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }                                                   \
    void visitFields(auto&& visit) const {              \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// The same for a script command, which a file names as "@c": ".Name".
#define COMMAND_FIELDS(Name, ...)              \
    static constexpr const char* NAME = #Name; \
    JSON_FIELDS(__VA_ARGS__)
