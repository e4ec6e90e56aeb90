/*
 * Keeps the latest texts that the player has read as a queue of entries, and joins them on
 * request. Texts enter through add, which puts names in place of the placeholder words before
 * storing, so later changes of the party do not alter old entries.
 */
#include "game/service/LogService.h"

#include "game/model/member/Member.h"
#include "game/model/party/MemberParty.h"
#include "game/model/record/UserData.h"
#include "game/service/BattleService.h"

namespace game {
namespace {

/// Replaces the first `word`, and the digit after it, by the name of that member of the list.
void nameNumberedWord(std::string& text, std::string_view word, MemberList (UserData::*list)() const, bool wraps) {
    const std::size_t start = text.find(word);
    if (start == text.npos) return;
    // When the word ends the text, this reads the string's closing null character, which the digit
    // check below rejects.
    const char digit = text[start + word.size()];
    const MemberList members = (UserData::current().*list)();
    if (digit < '1' || digit > '9' || members.empty()) return;
    const std::size_t index = digit - '1';
    // With four members and wrapping, "member5" has index 4 and names the first member again.
    // Without wrapping a number beyond the list leaves the text as it is.
    if (wraps || index < members.size())
        text.replace(start, word.size() + 1, members[index % members.size()]->displayName);
}

void nameSpecialSupporter(std::string& text) {
    constexpr std::string_view WORD = "special";
    const auto& party = $battle().memberParty;
    const std::size_t start = text.find(WORD);
    // Outside a battle the party is null, and the word stays in the text.
    if (start != text.npos && party && party->specialSupporter)
        text.replace(start, WORD.size(), party->specialSupporter->displayName);
}

}  // namespace

void LogService::add(std::string text) {
    nameNumberedWord(text, "member", &UserData::partyMembers, true);
    nameNumberedWord(text, "supporter", &UserData::supporterMembers, false);
    nameSpecialSupporter(text);
    _texts.push_back(std::move(text));
    // Each call adds one entry, so dropping a single one is enough to stay within MAX.
    if (_texts.size() > MAX) _texts.pop_front();
}

void LogService::breakLine(bool force) {
    // Only an entry that is exactly a line break counts as one. After a text that merely ends in a
    // line break, such as a border, another is still added.
    if (force || _texts.empty() || _texts.back() != "\n") add("\n");
}

void LogService::strong(std::string text) {
    border();
    add(std::move(text));
    border();
}

std::string LogService::getText() const {
    std::string all;
    for (const std::string& text : _texts) all += text;
    return all;
}

LogService& $log() {
    return single<LogService>();
}

}  // namespace game
