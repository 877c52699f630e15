/*
 * Finds what a race datafile says that the loader would ignore, cut short or read as something
 * else, and reports each case with its line. The checker follows the loader's own order of troop
 * sections and its key lookup, so its findings match what is really read. It first gathers the
 * weapon and ability names that are described, then walks the troop sections, whose lines refer to
 * those names. Problems collect in one list, which is sorted by line at the end. The checker keeps
 * views and pointers into the file, so the file must outlive it.
 */
#include "DatafileCheck.h"

#include "ArmyRules.h"
#include "Datafile.h"
#include "DatafileFormat.h"
#include "FoldedTable.h"
#include "Race.h"
#include "Text.h"
#include "TroopTypes.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace evenmarch {

namespace {

using namespace datafile;
using Entry = IniFile::Section::Entry;
using Kind = DatafileProblem::Kind;

// The first two are how many comma fields of a description line are read, so more than that is
// reported. The third is the exact number a Chars value must have. DescribedNames also uses
// kWeaponFields to tell whether it is checking weapons or abilities.
constexpr std::size_t kWeaponFields = 6;
constexpr std::size_t kAbilityFields = 2;
constexpr std::size_t kCharacteristics = 9;

std::string Quoted(std::string_view text)
{
    // Keeps a message short whatever the value's length: 40 bytes are shown whole, while 41 become
    // the first 40 and three dots.
    constexpr std::size_t kShown = 40;
    if (text.size() > kShown)
        return "\"" + std::string(text.substr(0, kShown)) + "...\"";
    return "\"" + std::string(text) + "\"";
}

std::string Bracketed(std::string_view sectionName)
{
    return "[" + std::string(sectionName) + "]";
}

std::string TroopSectionName(std::size_t number)
{
    return std::string(kTroopSection) + std::to_string(number);
}

std::size_t FieldCount(std::string_view line)
{
    // One more than the commas, so an empty line counts as one field and "a,b,,c" as four.
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

// The edits (a character added, dropped, changed, or two neighbours swapped) that turn one key
// into another, letters compared without regard to case, as keys are looked up.
std::size_t KeyDistance(std::string_view a, std::string_view b)
{
    // d[i][j] is the number of edits between the first i characters of a and the first j of b. The
    // first row and column are the cost of building a text from nothing.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = FoldedAscii(a[i - 1]) == FoldedAscii(b[j - 1]);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same ? 0 : 1)});
            // Two swapped neighbours cost one edit instead of two: for "Naem" and "Name" the last
            // cell takes d[2][2] + 1, which is 1.
            if (i > 1 && j > 1 && FoldedAscii(a[i - 1]) == FoldedAscii(b[j - 2])
                && FoldedAscii(a[i - 2]) == FoldedAscii(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// The known key nearest to a key nothing reads, when it is near enough to be a slip of the
// fingers; a numbered key keeps its number ("Weapn2" is Weapon2).
std::optional<std::string> NearestKey(
    std::string_view key, const std::vector<std::string_view>& plainKeys, const std::vector<std::string_view>& families)
{
    // In a key of digits alone nothing is found, and adding 1 to npos wraps round to 0: the stem
    // is empty and the whole key is the number.
    const std::size_t digitsAt = key.find_last_not_of("0123456789") + 1;
    const std::string_view stem = key.substr(0, digitsAt);
    const std::string_view number = key.substr(digitsAt);
    std::optional<std::string> nearest;
    // The edits allowed grow with the key's length: none for two letters, one for three to five,
    // two from six on. Without this a short key would seem close to almost any other.
    std::size_t best = std::min<std::size_t>(2, key.size() / 3);
    const auto consider = [&](std::string_view known, std::string_view compared, std::string_view suffix) {
        const std::size_t distance = KeyDistance(compared, known);
        // The first candidate may lie right at the allowed distance, but later ones must be
        // strictly nearer. A tie therefore stays with the earlier name, and plain keys, tried
        // first, win over families.
        if (distance <= best && (!nearest || distance < best)) {
            best = distance;
            nearest = std::string(known) + std::string(suffix);
        }
    };
    for (const std::string_view known : plainKeys)
        consider(known, key, {});
    // Families are compared by the stem alone, and the number is put back on the suggestion. A key
    // without a number, or with one that starts with 0, gets no family suggested.
    if (!number.empty() && number.front() != '0') {
        for (const std::string_view family : families)
            consider(family, stem, number);
    }
    return nearest;
}

// The comma fields of a line one after the other, as ExtractField counts them: past the last
// field every field is empty.
class FieldCursor {
public:
    explicit FieldCursor(std::string_view line)
        : rest_(line)
    {
    }
    std::string_view Next()
    {
        if (!rest_)
            return {};
        const std::size_t comma = rest_->find(',');
        // Without a comma the count is npos, so substr takes all that is left.
        const std::string_view field = rest_->substr(0, comma);
        rest_ = comma == std::string_view::npos ? std::nullopt : std::optional(rest_->substr(comma + 1));
        return field;
    }

private:
    // Holds nullopt once the last field has been handed out. That differs from an empty rest,
    // which is one more empty field to come: "a," gives "a", then "", and then has ended.
    std::optional<std::string_view> rest_;
};

// Names looked up exactly, a hundred thousand times for a large race: open addressing over views
// spares the node, and the cache miss on it, that a node-based set pays for each name.
class NameSet {
public:
    // The number of slots must be a power of two, as positions are wrapped by masking with the
    // size less one. At least one slot must also stay free, since a search for an absent name ends
    // only at a free one.
    explicit NameSet(const std::vector<std::string_view>& names = {})
        : slots_(FoldedTable::SlotsFor(names.size()))
    {
        for (const std::string_view name : names) {
            // An empty name would look like a free slot in the table, so a flag remembers it
            // instead.
            if (name.empty()) {
                holdsEmpty_ = true;
                continue;
            }
            std::size_t slot = SlotOf(name);
            // Steps on past other names to a free slot or to the same name, so a name given twice
            // takes one slot.
            while (!slots_[slot].empty() && slots_[slot] != name)
                slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = name;
        }
    }

    bool Contains(std::string_view name) const
    {
        if (name.empty())
            return holdsEmpty_;
        // Follows the same steps as the insertion. Names are never taken out, so the first free
        // slot proves that the name is absent.
        for (std::size_t slot = SlotOf(name); !slots_[slot].empty(); slot = (slot + 1) & (slots_.size() - 1)) {
            if (slots_[slot] == name)
                return true;
        }
        return false;
    }

private:
    std::size_t SlotOf(std::string_view name) const { return FoldedTable::Hash(name) & (slots_.size() - 1); }

    // Only views are kept: the text behind the names must outlive the set.
    std::vector<std::string_view> slots_; // an empty view is a free slot
    bool holdsEmpty_ = false;
};

// Meant for a single run: Run moves the problems out, and the names met in earlier troop sections
// stay in namesByType_.
class Checker {
public:
    explicit Checker(const IniFile& file)
        : file_(file)

    {
    }

    std::vector<DatafileProblem> Run()
    {
        const IniFile::Section* race = file_.FindSection(kRaceSection);
        if (race) {
            CheckKeys(*race);
            CheckRaceKeys(*race);
        }
        CheckOrganisation();
        // Both name sets must be filled before CheckSectionsRead, which looks up the weapons and
        // abilities of each troop entry in them. The other way round, every such name would be
        // reported as not described.
        weaponNames_ = DescribedNames(kWeaponSection, kWeaponFields);
        abilityNames_ = DescribedNames(kAbilitySection, kAbilityFields);
        CheckSectionsRead();
        // The checks do not run in file order, so the problems are put in order here. The stable
        // sort keeps those on one line in the order they were found.
        std::stable_sort(problems_.begin(), problems_.end(),
            [](const DatafileProblem& a, const DatafileProblem& b) { return a.line < b.line; });
        // A member is not moved out by a plain return, so the move spares a copy of the whole
        // list.
        return std::move(problems_);
    }

private:
    const IniFile::LineNumbers& Lines()
    {
        // Counts the file's lines at the first request and keeps the result for all later ones.
        if (!lines_)
            lines_.emplace(file_.CountLines());
        return *lines_;
    }

    // place: a view into the file's text on the problem's line.
    void Report(Kind kind, const IniFile::Section& section, std::string_view place, std::optional<std::string_view> key,
        std::string text)
    {
        problems_.push_back({kind, Lines().LineOf(place), std::string(section.Header()),
            key ? std::optional<std::string>(*key) : std::nullopt, std::move(text)});
    }
    void ReportSection(Kind kind, const IniFile::Section& section, std::string text)
    {
        Report(kind, section, section.Header(), std::nullopt, std::move(text));
    }
    void ReportKey(Kind kind, const IniFile::Section& section, const Entry& entry, std::string text)
    {
        Report(kind, section, entry.first, entry.first, std::move(text));
    }

    // Keys that are read: a repeated one is not, and a long value is cut.
    void CheckKeys(const IniFile::Section& section)
    {
        // A repeated entry has an earlier one with the same key, so the result of FindEntry is
        // used without a null test.
        for (const Entry& repeated : section.RepeatedEntries()) {
            const Entry* first = section.FindEntry(repeated.first);
            ReportKey(Kind::DuplicateKey, section, repeated,
                std::string(repeated.first) + " repeats the key at line " + std::to_string(Lines().LineOf(first->first))
                    + ", whose value is read");
        }
        for (const Entry& entry : section.Entries()) {
            // Only a value that reaches the limit can have been cut, so the length as written is
            // worked out for those alone. A value written at exactly the limit is whole and is not
            // reported.
            if (entry.second.size() < IniFile::kMaxValueLength)
                continue;
            const std::size_t written = file_.WrittenLength(entry.second);
            if (written > IniFile::kMaxValueLength)
                ReportKey(Kind::LongValue, section, entry,
                    std::string(entry.first) + " has " + std::to_string(written) + " characters: only the first "
                        + std::to_string(IniFile::kMaxValueLength) + " are read");
        }
    }

    void ReportUnknownKey(const IniFile::Section& section, const Entry& entry,
        const std::vector<std::string_view>& plainKeys, const std::vector<std::string_view>& families)
    {
        std::string text
            = std::string(entry.first) + " is no key of " + Bracketed(section.Header()) + ": it is never read";
        if (const std::optional<std::string> nearest = NearestKey(entry.first, plainKeys, families))
            text += "; did you mean " + *nearest + "?";
        ReportKey(Kind::UnknownKey, section, entry, std::move(text));
    }

    void CheckRaceKeys(const IniFile::Section& section)
    {
        const std::vector<std::string_view> known{kRaceKeyNames.begin(), kRaceKeyNames.end()};
        // The race section has no numbered keys, so an unknown key is compared with the plain
        // names only.
        for (const Entry& entry : section.Entries()) {
            if (std::none_of(known.begin(), known.end(),
                    [&](std::string_view key) { return EqualsIgnoreCase(entry.first, key); }))
                ReportUnknownKey(section, entry, known, {});
        }
    }

    // The weapon or ability names a description section gives (the lines the loader keeps:
    // distinct keys with a value), after checking those lines.
    NameSet DescribedNames(std::string_view sectionName, std::size_t fieldsRead)
    {
        const IniFile::Section* section = file_.FindSection(sectionName);
        // Without the section the set is empty, and every weapon or ability that a troop entry
        // names is later reported as not described.
        if (!section)
            return NameSet();
        CheckKeys(*section);
        std::vector<std::string_view> names;
        for (const Entry& entry : section->Entries()) {
            if (entry.second.empty())
                continue;
            names.push_back(FieldView(entry.second, 1));
            if (names.back().empty())
                ReportKey(Kind::EmptyName, *section, entry,
                    std::string(entry.first) + " describes a " + (fieldsRead == kWeaponFields ? "weapon" : "ability")
                        + " without a name: no entry can name it");
            // A comma inside a weapon's name makes seven fields of six, and what follows it moves
            // along by one. Lines with fewer fields pass without a report.
            const std::size_t fields = FieldCount(entry.second);
            if (fields > fieldsRead)
                ReportKey(Kind::ExtraFields, *section, entry,
                    Quoted(FieldView(entry.second, 1)) + " has " + std::to_string(fields) + " fields where "
                        + std::to_string(fieldsRead) + " are read: a comma inside a field cuts the line short");
        }
        return NameSet(names);
    }

    // The chart's keys: each a troop type code whose value is a range; anything else leaves the
    // standard chart's range in place.
    void CheckOrganisation()
    {
        const IniFile::Section* section = file_.FindSection(kOrganisationSection);
        if (!section)
            return;
        CheckKeys(*section);
        for (const Entry& entry : section->Entries()) {
            // The position found here is also the position in the chart's ranges, which lets the
            // message quote the standard range: a bad value for TR is answered with 2-6.
            const auto type = std::find_if(kTroopTypes.begin(), kTroopTypes.end(),
                [&](const TroopTypeInfo& info) { return EqualsIgnoreCase(entry.first, info.code); });
            if (type == kTroopTypes.end())
                ReportKey(Kind::BadOrganisation, *section, entry,
                    std::string(entry.first) + " is none of HQ, EL, TR, FA and HS: it is never read");
            else if (!ParseUnitRange(entry.second))
                ReportKey(Kind::BadOrganisation, *section, entry,
                    std::string(entry.first) + " " + Quoted(entry.second)
                        + " is not a range of units such as 2-6: the standard "
                        + UnitRangeText(
                            ForceOrganisation::Standard().ranges[static_cast<std::size_t>(type - kTroopTypes.begin())])
                        + " holds");
        }
    }

    // Which sections the loader reads, and why a section it would be expected to read is not.
    void CheckSectionsRead()
    {
        const std::vector<std::string>& names = file_.SectionNames();
        const std::vector<std::size_t> order = TroopSectionOrder(file_);

        // The number wanted when each section is met, and the sections named exactly TroopN.
        std::vector<std::size_t> wantedAt(names.size());
        std::map<std::size_t, std::vector<std::size_t>> exactTroops;
        std::size_t readCount = 0;
        for (std::size_t position = 0; position < names.size(); ++position) {
            // Taken before this section is counted as read. For Troop1, Troop3, Troop2 the numbers
            // wanted are 1, 2 and 2, so Troop3 was met while Troop2 was still to come.
            wantedAt[position] = readCount + 1;
            if (readCount < order.size() && order[readCount] == position)
                ++readCount;
            const std::size_t number = NumberInFamily(names[position], kTroopSection, kLargestNumber);
            // The prefix must match exactly, as TroopSectionOrder compares whole names. A section
            // written in another case is left to the TroopCase report below.
            if (number && names[position].compare(0, kTroopSection.size(), kTroopSection) == 0)
                exactTroops[number].push_back(position);
        }

        std::unordered_set<const IniFile::Section*> troopsRead;
        for (std::size_t index = 0; index < order.size(); ++index) {
            // The order gives the position whose name matched, but the values come from the first
            // section of that name without regard to case. A [troop1] above [Troop1] is therefore
            // the one checked and marked as read, just as the loader reads it.
            const IniFile::Section& section = *file_.FindSection(names[order[index]]);
            troopsRead.insert(&section);
            // Sections are checked in the order they are read, so of two entries with the same
            // name it is the later one that is reported.
            CheckTroop(section);
        }

        for (std::size_t position = 0; position < names.size(); ++position) {
            const IniFile::Section& section = file_.SectionAt(position);
            const std::string& name = names[position];
            const std::size_t number = NumberInFamily(name, kTroopSection, kLargestNumber);
            // Names the loader looks up. A section with any other name is never asked for, so
            // repeating it is no problem to report.
            const bool looked = number || EqualsIgnoreCase(name, kRaceSection) || EqualsIgnoreCase(name, kWeaponSection)
                || EqualsIgnoreCase(name, kAbilitySection) || EqualsIgnoreCase(name, kOrganisationSection);
            const IniFile::Section* first = file_.FindSection(name);
            // Lookup by name gives the first section, so a later one of the same name cannot be
            // reached. It is left here, so it is not reported again as an unread troop section.
            if (first != &section) {
                if (looked)
                    ReportSection(Kind::DuplicateSection, section,
                        Bracketed(name) + " is never read: a section of the same name stands at line "
                            + std::to_string(Lines().LineOf(first->Header())));
                continue;
            }
            // What passes this test is a numbered troop section that was not read. The tests below
            // go from spelling to catalogue size to order, and ReportUnreadTroop counts on the
            // first two being settled.
            if (number == 0 || troopsRead.count(&section))
                continue;
            const std::string wanted = TroopSectionName(number);
            if (name != wanted)
                ReportSection(Kind::TroopCase, section,
                    Bracketed(name) + " is not read as a troop section: write it " + Bracketed(wanted));
            else if (number > Race::kCatalogueSize)
                ReportSection(Kind::TooManyTroops, section,
                    Bracketed(name) + " is never read: the catalogue holds " + std::to_string(Race::kCatalogueSize)
                        + " troop entries");
            else
                ReportUnreadTroop(section, position, wantedAt[position], exactTroops);
        }
    }

    // A section named exactly TroopN, within the catalogue, that the walk passed over while it
    // wanted a lower number: either that number comes later, or the troops end there.
    void ReportUnreadTroop(const IniFile::Section& section, std::size_t position, std::size_t wanted,
        const std::map<std::size_t, std::vector<std::size_t>>& exactTroops)
    {
        const std::string wantedName = Bracketed(TroopSectionName(wanted));
        // With Troop1 and Troop3 but no Troop2 anywhere, the number wanted at Troop3 is 2, nothing
        // is found, and the gap is reported.
        const auto found = exactTroops.find(wanted);
        if (found == exactTroops.end()) {
            ReportSection(Kind::TroopGap, section,
                Bracketed(section.Header()) + " is never read: there is no " + wantedName + ", where the troops end");
            return;
        }
        const std::vector<std::size_t>& places = found->second;
        // The places were gathered in file order, so the last one tells whether the wanted section
        // still follows this one.
        if (places.back() > position) {
            ReportSection(Kind::TroopOrder, section,
                Bracketed(section.Header()) + " is passed over: it stands before " + wantedName);
            return;
        }
        // The wanted section exists but stands only earlier, where a lower number was wanted. For
        // Troop2, Troop1, Troop3 the walk reads Troop1 and then wants Troop2, which is already
        // behind it, so Troop3 is never reached.
        ReportSection(Kind::TroopGap, section,
            Bracketed(section.Header()) + " is never read: the troops end at " + wantedName + " (line "
                + std::to_string(Lines().LineOf(file_.SectionAt(places.front()).Header())) + "), which is passed over");
    }

    void CheckTroop(const IniFile::Section& section)
    {
        CheckKeys(section);
        // Fills plain_ and byFamily_, which all the checks after it read.
        GatherTroopKeys(section);
        const Entry* nameEntry = plain_[kName];
        const std::string_view name = nameEntry ? nameEntry->second : std::string_view("noname");
        if (nameEntry && name.empty())
            ReportKey(Kind::EmptyName, section, *nameEntry,
                "Name is empty: neither this entry nor any entry after it is offered");
        CheckTroopType(section, name, nameEntry);
        CheckNumbers(section);
        // A missing Chars key is no problem, as the loader's default already has nine fields.
        if (const Entry* chars = plain_[kChars]) {
            const std::size_t fields = FieldCount(chars->second);
            if (fields != kCharacteristics)
                ReportKey(Kind::BadChars, section, *chars,
                    "Chars has " + std::to_string(fields) + " fields, not the nine WS, BS, S, T, W, I, A, Ld, Sv");
        }
        CheckFamilies(section);
    }

    void GatherTroopKeys(const IniFile::Section& section)
    {
        // Entries of the section before must go first, or their problems would be reported under
        // this one. Clearing the family lists keeps their storage for reuse.
        plain_.fill(nullptr);
        for (auto& keys : byFamily_)
            keys.clear();
        for (const Entry& entry : section.Entries()) {
            // The loader limits numbers by the section's count of keys, but here the limit is
            // kLargestNumber. A number far past a gap is thus still known as a family key and
            // reported as unread, not as unknown.
            if (const std::optional<FamilyKey> numbered = FamilyKeyOf(entry.first, kLargestNumber))
                byFamily_[numbered->family].emplace_back(numbered->number, &entry);
            else if (const PlainKey key = PlainKeyOf(entry.first); key != kPlainKeyCount)
                plain_[key] = &entry;
            else
                ReportUnknownKey(section, entry, {kPlainKeyNames.begin(), kPlainKeyNames.end()},
                    {kFamilyNames.begin(), kFamilyNames.end()});
        }
    }

    void CheckTroopType(const IniFile::Section& section, std::string_view name, const Entry* nameEntry)
    {
        const Entry* type = plain_[kType];
        // Each of these three cases returns early: an entry that is never offered cannot clash
        // with another, so its name is not recorded.
        if (!type) {
            Report(Kind::NoType, section, section.Header(), "Type",
                Bracketed(section.Header()) + " has no Type: " + Quoted(name) + " is never offered");
            return;
        }
        if (type->second.empty()) {
            ReportKey(Kind::NoType, section, *type, "Type is empty: " + Quoted(name) + " is never offered");
            return;
        }
        if (!FindTroopType(std::string(type->second))) {
            ReportKey(Kind::UnknownType, section, *type,
                "Type " + Quoted(type->second) + " is none of HQ, EL, TR, FA and HS: " + Quoted(name)
                    + " is never offered");
            return;
        }
        // Folding the name makes entries that differ only in case clash: "Captain" and "CAPTAIN"
        // under HQ both become "HQ captain". The type in front keeps equal names of different
        // types apart.
        std::string folded(type->second);
        folded += ' ';
        std::transform(name.begin(), name.end(), std::back_inserter(folded), FoldedAscii);
        // A clash leaves the first entry in the map, so a third entry of the same name is also
        // compared with the first, not the second.
        const auto [earlier, added] = namesByType_.emplace(std::move(folded), &section);
        if (!added) {
            Report(Kind::DuplicateName, section, nameEntry ? nameEntry->first : section.Header(),
                nameEntry ? nameEntry->first : "Name",
                Quoted(name) + " is also the name of the " + std::string(type->second) + " entry "
                    + Bracketed(earlier->second->Header()) + " at line "
                    + std::to_string(Lines().LineOf(earlier->second->Header())));
        }
    }

    // The value of an integer key as read: 0 when it is no whole number, which is reported.
    std::int32_t CheckedInteger(const IniFile::Section& section, PlainKey key)
    {
        // A missing key counts 0 without a report, the same as the loader's fallback.
        const Entry* entry = plain_[key];
        if (!entry)
            return 0;
        const std::optional<std::int32_t> value = IniFile::ParseInteger(entry->second);
        if (!value)
            ReportKey(Kind::BadInteger, section, *entry,
                std::string(entry->first) + " " + Quoted(entry->second) + " is not a whole number: it counts 0");
        return value.value_or(0);
    }

    void CheckNumbers(const IniFile::Section& section)
    {
        const std::int32_t min = CheckedInteger(section, kMin);
        const std::int32_t max = CheckedInteger(section, kMax);
        // Called only for the report it may make; the value is not needed here.
        CheckedInteger(section, kWeapons);
        // Missing keys take part as 0: Min 5 without a Max is reported as 5 above 0. If Min itself
        // is missing, the report points at the section's header.
        if (min > max) {
            const Entry* minEntry = plain_[kMin];
            Report(Kind::MinAboveMax, section, minEntry ? minEntry->first : section.Header(),
                minEntry ? minEntry->first : "Min",
                "Min " + std::to_string(min) + " is above Max " + std::to_string(max));
        }
        if (const Entry* points = plain_[kPoints])
            CheckCost(section, *points, points->second);
    }

    // paidFor: the weapon or ability a cost in the value is for, or none for the value itself.
    // The text naming it is made only for a problem: the costs checked are many.
    void CheckCost(const IniFile::Section& section, const Entry& entry, std::string_view cost,
        std::optional<std::string_view> paidFor = std::nullopt)
    {
        const LenientReading reading = ReadLenientNumber(cost);
        if (reading.whole)
            return;
        const std::string what = paidFor ? "the cost of " + Quoted(*paidFor) : std::string(entry.first);
        ReportKey(Kind::BadPoints, section, entry,
            what + " " + Quoted(cost) + " is not a plain number: it counts " + std::to_string(reading.value));
    }

    void CheckWeapon(const IniFile::Section& section, const Entry& entry, std::string_view weapon, const char* role)
    {
        // Tested before the lookup, because a description line without a name puts the empty name
        // into the set, and the lookup would then find it.
        if (weapon.empty())
            ReportKey(Kind::MissingWeapon, section, entry, std::string(entry.first) + " names no " + role);
        else if (!weaponNames_.Contains(weapon))
            ReportKey(Kind::MissingWeapon, section, entry,
                std::string(entry.first) + " names the " + role + " " + Quoted(weapon) + ", which no "
                    + Bracketed(kWeaponSection) + " line describes");
    }

    // The four numbered families: what is read up to the first missing or empty number, and
    // what stands after it, unread.
    void CheckFamilies(const IniFile::Section& section)
    {
        for (std::size_t family = 0; family < kFamilyCount; ++family) {
            // Each pair starts with the number, so sorting puts the keys in numeric order however
            // the section lists them.
            auto& keys = byFamily_[family];
            // Mostly written in order already.
            if (!std::is_sorted(keys.begin(), keys.end()))
                std::sort(keys.begin(), keys.end());
            std::size_t next = 1; // the first number not read
            // Once a number is missing or empty, next stays where it is and every later value
            // counts as unread. With Weapon1 filled, Weapon2 empty and Weapon3 filled, next stops
            // at 2, and Weapon3 is reported because Weapon2 is empty.
            for (const auto& [number, entry] : keys) {
                if (number == next && !entry->second.empty()) {
                    CheckFamilyValue(section, static_cast<Family>(family), *entry);
                    ++next;
                } else if (number > next && !entry->second.empty()) {
                    // Tells an empty key from one that is not there; it is searched for only when
                    // there is something to report.
                    const bool empty
                        = std::any_of(keys.begin(), keys.end(), [&](const auto& key) { return key.first == next; });
                    ReportKey(Kind::FamilyGap, section, *entry,
                        std::string(entry->first) + " is never read: " + std::string(kFamilyNames[family])
                            + std::to_string(next) + (empty ? " is empty" : " is missing"));
                }
            }
        }
    }

    void CheckFamilyValue(const IniFile::Section& section, Family family, const Entry& entry)
    {
        const std::string_view value = entry.second;
        switch (family) {
        case kStandardWeapons:
            CheckWeapon(section, entry, value, "weapon");
            break;
        case kReplaceWeapons: {
            FieldCursor fields(value);
            fields.Next(); // the slot's label
            CheckWeapon(section, entry, fields.Next(), "default weapon");
            // After the default weapon come pairs of an alternative and its cost:
            // "label,A,B,5,C,10" checks B at 5 and C at 10. The first empty alternative ends the
            // loop, and past the last field the cursor gives just that.
            for (std::string_view alternative = fields.Next(); !alternative.empty(); alternative = fields.Next()) {
                CheckWeapon(section, entry, alternative, "alternative");
                CheckCost(section, entry, fields.Next(), alternative);
            }
            break;
        }
        case kAdditionalWeapons: {
            FieldCursor fields(value);
            const std::string_view weapon = fields.Next();
            CheckWeapon(section, entry, weapon, "weapon");
            CheckCost(section, entry, fields.Next(), weapon);
            break;
        }
        case kAbilities: {
            FieldCursor fields(value);
            fields.Next(); // the line's label
            const std::string_view ability = fields.Next();
            // As with weapons, the empty name is caught before the set is asked, since the set may
            // hold it.
            if (ability.empty())
                ReportKey(Kind::MissingAbility, section, entry, std::string(entry.first) + " names no ability");
            else if (!abilityNames_.Contains(ability))
                ReportKey(Kind::MissingAbility, section, entry,
                    std::string(entry.first) + " names the ability " + Quoted(ability) + ", which no "
                        + Bracketed(kAbilitySection) + " line describes");
            CheckCost(section, entry, fields.Next(), ability);
            break;
        }
        // The count is no family; the case is there so that the switch names every enumerator.
        case kFamilyCount:
            break;
        }
    }

    const IniFile& file_;
    // Counted when the first problem is reported: a sound file never needs them.
    std::optional<IniFile::LineNumbers> lines_;
    NameSet weaponNames_;
    NameSet abilityNames_;
    // The troop section's plain keys, and its numbered keys by family (kept from one section to
    // the next), gathered in one pass over its keys.
    std::array<const Entry*, kPlainKeyCount> plain_{};
    // Each number goes with a pointer to its entry in the section, so nothing is copied.
    std::array<std::vector<std::pair<std::size_t, const Entry*>>, kFamilyCount> byFamily_;
    // "HQ " and the entry's name folded to lower case: the first entry of that name and type.
    std::unordered_map<std::string, const IniFile::Section*> namesByType_;
    std::vector<DatafileProblem> problems_;
};

} // namespace

std::string_view ProblemKindName(DatafileProblem::Kind kind)
{
    static constexpr std::array<std::string_view, 21> kNames{"troop-gap", "troop-order", "troop-case",
        "too-many-troops", "duplicate-section", "no-type", "unknown-type", "duplicate-name", "missing-weapon",
        "missing-ability", "family-gap", "duplicate-key", "long-value", "bad-integer", "bad-points", "min-above-max",
        "bad-chars", "extra-fields", "bad-organisation", "unknown-key", "empty-name"};
    // The kind's value is the position in the array, so the names must stay in the order of the
    // enumerators. A new kind needs its name at the matching place.
    return kNames[static_cast<std::size_t>(kind)];
}

std::vector<DatafileProblem> CheckDatafile(const IniFile& file)
{
    // Each call has a checker of its own, so nothing carries over from one file to the next.
    return Checker(file).Run();
}

} // namespace evenmarch
