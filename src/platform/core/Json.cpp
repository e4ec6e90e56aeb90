#include "platform/core/Json.h"

#include <fmt/format.h>

#include <span>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Unicode.h"

namespace platform {
namespace {

// Copying and writing a value recurse, so its depth has to be bounded.
constexpr std::size_t MAX_JSON_DEPTH = 200;

// The library's own builder lets an ordered object grow key by key, and each growth copies all that it holds so far.
// This one gathers the members and sizes each list and object once.
class JsonBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit JsonBuilder(std::string_view source) : _source(source) {}

    Json result() { return std::move(_values.back()); }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& text) override { return add(text); }
    bool binary(binary_t& bytes) override { return add(bytes); }
    bool key(string_t& name) override { return add(name); }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }

    bool end_object() override {
        const std::span<Json> keysAndValues = members();
        Json::object_t object;
        object.reserve(keysAndValues.size() / 2);
        for (std::size_t i = 0; i < keysAndValues.size(); i += 2) {
            object[keysAndValues[i].get_ref<const string_t&>()] = std::move(keysAndValues[i + 1]);
        }
        return close(std::move(object));
    }
    bool end_array() override {
        return close(Json::array_t(std::move_iterator(members().begin()), std::move_iterator(members().end())));
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        // Its "last read" quotes the damaged bytes as they stand.
        throw FormatError(fmt::format("{}: {}", _source, printable(error.what())));
    }

private:
    bool add(Json value) {
        _values.push_back(std::move(value));
        return true;
    }
    bool open() {
        if (_starts.size() >= MAX_JSON_DEPTH) throw FormatError(fmt::format("{}: nested too deeply", _source));
        _starts.push_back(_values.size());
        return true;
    }
    std::span<Json> members() { return std::span(_values).subspan(_starts.back()); }
    bool close(Json container) {
        _values.resize(_starts.back());
        _starts.pop_back();
        return add(std::move(container));
    }

    std::string_view _source;
    std::vector<Json> _values;         // of all the open containers
    std::vector<std::size_t> _starts;  // where the values of each begin
};

}  // namespace

Json parseJson(std::string_view text, std::string_view source) {
    JsonBuilder builder(source);
    Json::sax_parse(text, &builder);
    return builder.result();
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
