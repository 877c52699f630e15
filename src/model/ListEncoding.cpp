/*
 * Converts texts and whole units into the encoding a list is written in, and whole lists to UTF-8.
 * The unit functions pass a callback to ForEachText, which hands them each text to change in
 * place. When characters cannot be held, they are gathered and the result is a refusal that names
 * them; a converted value is handed back only when there are none.
 */
#include "ListEncoding.h"

#include "Messages.h"
#include "Text.h"
#include "TextEncoding.h"
#include "UnitBlocks.h"

#include <algorithm>
#include <utility>

namespace evenmarch {

namespace {

// Calls visit on every text a unit holds: names, values and list lines.
template <typename Visit> void ForEachText(UnitRec& unit, Visit visit)
{
    const auto visitList = [&](OptionalStringList& list) {
        if (list) {
            for (std::string& line : *list)
                visit(line);
        }
    };
    visit(unit.name);
    visit(unit.note);
    for (SquadRec& squad : unit.squads) {
        visit(squad.name);
        for (ModelRec& model : squad.models) {
            // A text field added to the records has to be visited here as well, or it keeps its
            // old bytes when a unit is converted. The troop type is not visited.
            for (std::string* text :
                {&model.name, &model.frontArmour, &model.sideArmour, &model.rearArmour, &model.characteristics})
                visit(*text);
            visitList(model.standardWeapons);
            visitList(model.replaceWeapons);
            visitList(model.additionalWeapons);
            visitList(model.specialAbilities);
        }
    }
}

// Each character once, in the order met.
void AddCharacters(std::string& characters, std::string_view more)
{
    for (std::size_t at = 0; at < more.size();) {
        // Stepping by at least one byte makes the loop end even where no sequence length is found.
        const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(more, at), 1);
        const std::string_view character = more.substr(at, length);
        if (characters.find(character) == std::string::npos)
            characters.append(character);
        at += length;
    }
}

// "'Ω', 'Ж'": each character quoted, as a message names them.
std::string QuotedCharacters(std::string_view characters)
{
    std::string quoted;
    for (std::size_t at = 0; at < characters.size();) {
        const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(characters, at), 1);
        quoted.append(quoted.empty() ? "'" : ", '")
            .append(EscapedForMessage(characters.substr(at, length)))
            .append("'");
        at += length;
    }
    return quoted;
}

std::string UnheldMessage(std::string_view characters, TextEncoding listEncoding, TextEncoding datafileEncoding)
{
    return messages::CharactersNotHeld(QuotedCharacters(characters), ListCanBecomeUtf8(listEncoding, datafileEncoding));
}

} // namespace

ResultWith<std::string> InListEncoding(std::string_view shown, TextEncoding listEncoding, TextEncoding datafileEncoding)
{
    EncodedText encoded = EncodedAs(shown, listEncoding);
    if (!encoded.unheld.empty())
        return ResultWith<std::string>::Refused(UnheldMessage(encoded.unheld, listEncoding, datafileEncoding));
    return ResultWith<std::string>::Done(std::move(encoded.bytes));
}

ResultWith<UnitRec> UnitInListEncoding(UnitRec unit, TextEncoding listEncoding, TextEncoding datafileEncoding)
{
    // Collected over all texts before deciding, so one refusal names every character at once. The
    // unit is the function's own copy, so a refusal leaves the caller's untouched.
    std::string unheld;
    ForEachText(unit, [&](std::string& text) {
        // A text that shows no encoding counts as being in the list's already and keeps its bytes.
        if (EncodingShownBy(text).value_or(listEncoding) == listEncoding)
            return;
        EncodedText encoded = EncodedAs(ShownAsUtf8(text), listEncoding);
        AddCharacters(unheld, encoded.unheld);
        text = std::move(encoded.bytes);
    });
    if (!unheld.empty())
        return ResultWith<UnitRec>::Refused(UnheldMessage(unheld, listEncoding, datafileEncoding));
    return ResultWith<UnitRec>::Done(std::move(unit));
}

bool ListCanBecomeUtf8(TextEncoding listEncoding, TextEncoding datafileEncoding)
{
    return listEncoding == TextEncoding::Windows1252 && datafileEncoding != TextEncoding::Windows1252;
}

std::vector<UnitRec> UnitsAsUtf8(const std::vector<UnitRec>& units)
{
    std::vector<UnitRec> converted = units;
    TakenUnitNames taken;
    for (UnitRec& unit : converted) {
        // Names are compared only after conversion, since different bytes can turn into the same
        // UTF-8 text. Each name is added before the next unit is looked at, so a later one that
        // shows the same gets the free name.
        ForEachText(unit, [](std::string& text) { text = ShownAsUtf8(text); });
        unit.name = taken.FreeName(unit.troopType, unit.name);
        taken.Add(unit.troopType, unit.name);
    }
    return converted;
}

} // namespace evenmarch
