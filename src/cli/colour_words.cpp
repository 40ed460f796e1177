#include "colour_words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace colourWords {

namespace {

// ASCII and Cyrillic capitals of UTF-8 text to lower case, and ё to е, in place: the colour boxes
// ignore case and the difference of е and ё, which Russian typists often leave out.
void foldInPlace(char *text, std::size_t size)
{
    constexpr auto firstPage = static_cast<char>(0xd0); // А..п, Ё
    constexpr auto secondPage = static_cast<char>(0xd1); // р..я, ё
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 'A' && byte <= 'Z') {
            text[i] = static_cast<char>(byte - 'A' + 'a');
            continue;
        }
        if ((text[i] != firstPage && text[i] != secondPage) || i + 1 >= size) {
            continue;
        }
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (text[i] == firstPage && next >= 0x90 && next <= 0x9f) { // А..П → а..п
            text[i + 1] = static_cast<char>(next + 0x20);
        } else if (text[i] == firstPage && next >= 0xa0 && next <= 0xaf) { // Р..Я → р..я
            text[i] = secondPage;
            text[i + 1] = static_cast<char>(next - 0x20);
        } else if ((text[i] == firstPage && next == 0x81)
            || (text[i] == secondPage && next == 0x91)) {
            text[i] = firstPage; // Ё, ё → е
            text[i + 1] = static_cast<char>(0xb5);
        }
        ++i;
    }
}

using resistor::allColours;
using resistor::BoxRole;

// In the order of allColours: silver .. white.
constexpr std::array<std::string_view, 12> englishNames = { "silver", "gold", "black", "brown",
    "red", "orange", "yellow", "green", "blue", "violet", "grey", "white" };
constexpr std::array<std::string_view, 12> codes
    = { "sr", "gd", "bk", "bn", "rd", "og", "ye", "gn", "bu", "vt", "gy", "wh" };
constexpr std::size_t grey = 10;

constexpr std::string_view black = "Чёрный";

// Byte by byte: the words are a few bytes long, and most differ at the first or second byte,
// where a library compare would cost more than the comparing.
bool startsWith(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (text[i] != prefix[i]) {
            return false;
        }
    }
    return true;
}

std::size_t colourIndex(std::string_view colour)
{
    return static_cast<std::size_t>(
        std::find(allColours.begin(), allColours.end(), colour) - allColours.begin());
}

// A list's names folded once, next to the English name of each entry.
struct FoldedList
{
    std::vector<std::string> russian;
    std::vector<std::string_view> english;
};

FoldedList foldedList(const std::vector<std::string_view> &names)
{
    FoldedList list;
    for (const std::string_view name : names) {
        list.russian.push_back(folded(name));
        list.english.push_back(englishNames[colourIndex(name)]);
    }
    return list;
}

const FoldedList &foldedList(BoxRole role)
{
    static const std::array<FoldedList, 6> lists = { foldedList(roleColours(BoxRole::FirstDigit)),
        foldedList(roleColours(BoxRole::SecondDigit)), foldedList(roleColours(BoxRole::ThirdDigit)),
        foldedList(roleColours(BoxRole::Multiplier)), foldedList(roleColours(BoxRole::Tolerance)),
        foldedList(roleColours(BoxRole::Coefficient)) };
    return lists[static_cast<std::size_t>(role)];
}

const FoldedList &everyColour()
{
    static const FoldedList list
        = foldedList(std::vector<std::string_view>(allColours.begin(), allColours.end()));
    return list;
}

// The first entry beginning with the word: the rule of the boxes.
std::optional<std::size_t> firstRussianMatch(const FoldedList &list, std::string_view word)
{
    for (std::size_t i = 0; i < list.russian.size(); ++i) {
        if (startsWith(list.russian[i], word)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> firstEnglishMatch(const FoldedList &list, std::string_view word)
{
    for (std::size_t i = 0; i < list.english.size(); ++i) {
        if (startsWith(list.english[i], word)) {
            return i;
        }
    }
    return std::nullopt;
}

// A whole English name or code, as an index of allColours.
std::optional<std::size_t> exactEnglish(std::string_view word)
{
    if (word == "gray") {
        return grey;
    }
    for (std::size_t i = 0; i < englishNames.size(); ++i) {
        if ((word.size() == englishNames[i].size() && startsWith(englishNames[i], word))
            || (word.size() == codes[i].size() && startsWith(codes[i], word))) {
            return i;
        }
    }
    return std::nullopt;
}

BoxColour inBox(std::string_view colour, BoxRole role)
{
    if (role == BoxRole::ThirdDigit && colour == black) {
        return { WordMatch::Found, -1, colour };
    }
    const auto &names = roleColours(role);
    const auto found = std::find(names.begin(), names.end(), colour);
    if (found == names.end()) {
        return { WordMatch::WrongPlace, -1, colour };
    }
    return { WordMatch::Found, static_cast<int>(found - names.begin()), colour };
}

} // namespace

std::string folded(std::string_view utf8)
{
    std::string result(utf8);
    foldInPlace(result.data(), result.size());
    return result;
}

BoxColour boxColour(std::string_view utf8Word, BoxRole role)
{
    // The longest name, "Серебристый", is 22 bytes.
    constexpr std::size_t longest = 32;
    if (utf8Word.empty() || utf8Word.size() > longest) {
        return {};
    }
    char buffer[longest];
    std::copy(utf8Word.begin(), utf8Word.end(), buffer);
    foldInPlace(buffer, utf8Word.size());
    const std::string_view word(buffer, utf8Word.size());
    const FoldedList &list = foldedList(role);
    const auto &names = roleColours(role);
    if (const auto russian = firstRussianMatch(list, word)) {
        return { WordMatch::Found, static_cast<int>(*russian), names[*russian] };
    }
    if (const auto english = exactEnglish(word)) {
        return inBox(allColours[*english], role);
    }
    if (const auto english = firstEnglishMatch(list, word)) {
        return { WordMatch::Found, static_cast<int>(*english), names[*english] };
    }
    // Not in this box: a colour all the same when it completes against the whole palette.
    const FoldedList &palette = everyColour();
    if (const auto any = firstRussianMatch(palette, word)) {
        return inBox(allColours[*any], role);
    }
    if (const auto any = firstEnglishMatch(palette, word)) {
        return inBox(allColours[*any], role);
    }
    return {};
}

} // namespace colourWords
