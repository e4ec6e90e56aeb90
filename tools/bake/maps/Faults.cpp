/*
 * Gathers the messages of failed pieces of work in one text, a line for each, so that attempt()
 * can let the next piece run and raise() can throw them together.
 */
#include "bake/maps/Faults.h"

namespace bake {
namespace {

class FaultList : public ContentError {
public:
    // The base class gets an empty message, since what() answers with the gathered lines.
    explicit FaultList(std::string lines) : ContentError({}, ""), _lines(std::move(lines)) {}
    const char* what() const noexcept override { return _lines.c_str(); }

private:
    std::string _lines;
};

}  // namespace

void Faults::attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const ContentError& error) {
        note(error);
    }
}

void Faults::note(const ContentError& error) {
    // A faulty snippet would be reported at each of its uses.
    if (_lines.find(error.what()) != std::string::npos) return;
    if (!_lines.empty()) _lines += '\n';
    _lines += error.what();
}

void Faults::raise() const {
    if (!_lines.empty()) throw FaultList(_lines);
}

}  // namespace bake
