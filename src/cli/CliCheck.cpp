/*
 * Measures an army list against a points limit and its race's force organisation chart and reports
 * the outcome. Check settles the limit, loads the race and the units into one ArmyList, asks it
 * for its warnings and hands both to the text or the JSON printer. The warnings alone decide the
 * exit status, whichever printer ran. Units in reserve come last in the text and get members of
 * their own in the JSON.
 */
#include "CliCheck.h"

#include "Json.h"
#include "model/ArmyList.h"
#include "model/ArmyTotals.h"
#include "model/Messages.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

namespace evenmarch::cli {

namespace {

// The units in reserve, which no figure above counts; nothing when there are none.
void PrintReserveText(std::ostream& out, const ArmyList& list)
{
    bool first = true;
    for (const UnitRec& unit : list.Units()) {
        if (!unit.inReserve || !IsListedUnit(unit))
            continue;
        // exchange returns the old value and clears the flag, so the heading is printed before the
        // first reserve unit and not again.
        if (std::exchange(first, false))
            out << "Reserve: " << list.ReservePoints() << '\n';
        out << "  " << unit.troopType << ' ' << Shown(unit.name) << "  " << unit.points << '\n';
    }
}

// Picks the same units as PrintReserveText; an empty array makes PrintCheckJson leave both reserve
// members out.
QJsonArray ReserveJson(const ArmyList& list)
{
    QJsonArray units;
    for (const UnitRec& unit : list.Units()) {
        if (unit.inReserve && IsListedUnit(unit))
            units.append(JsonObject(
                {{"troopType", JsonText(unit.troopType)}, {"name", JsonText(unit.name)}, {"points", unit.points}}));
    }
    return units;
}

void PrintCheckText(std::ostream& out, const ArmyList& list, const std::vector<ArmyWarning>& warnings)
{
    out << "Limit: " << (list.Limit() ? std::to_string(*list.Limit()) : "none") << "\nTotal: " << list.ArmyTotal()
        << '\n';
    // One index serves kTroopTypes, the unit counts and the chart's ranges, so all three must keep
    // the same order of troop types.
    for (std::size_t type = 0; type < kTroopTypes.size(); ++type)
        out << kTroopTypes[type].code << ' ' << kTroopTypes[type].plural << ": " << list.UnitCounts()[type] << " ("
            << UnitRangeText(list.Organisation().ranges[type]) << ")\n";
    for (const ArmyWarning& warning : warnings)
        out << WarningKindName(warning.kind) << ": " << Shown(warning.text) << '\n';
    PrintReserveText(out, list);
}

void PrintCheckJson(std::ostream& out, const ArmyList& list, const std::vector<ArmyWarning>& warnings)
{
    QJsonArray troopTypes;
    for (std::size_t type = 0; type < kTroopTypes.size(); ++type) {
        const UnitRange& range = list.Organisation().ranges[type];
        troopTypes.append(JsonObject({{"code", QLatin1String(kTroopTypes[type].code)},
            {"units", list.UnitCounts()[type]}, {"min", range.least}, {"max", range.most}}));
    }
    QJsonArray warningList;
    for (const ArmyWarning& warning : warnings) {
        // A warning without a troop type or a unit gets null there, so every entry has the same
        // four members.
        warningList.append(JsonObject({{"kind", QLatin1String(WarningKindName(warning.kind))},
            {"troopType", warning.troopType.empty() ? QJsonValue(QJsonValue::Null) : JsonText(warning.troopType)},
            {"unit", warning.unit ? JsonText(warning.unitName) : QJsonValue(QJsonValue::Null)},
            {"text", JsonText(warning.text)}}));
    }
    QJsonObject check = JsonObject({{"limit", list.Limit() ? QJsonValue(*list.Limit()) : QJsonValue(QJsonValue::Null)},
        {"total", qint64{list.ArmyTotal()}}, {"troopTypes", troopTypes}, {"warnings", warningList}});
    // Only a list with a reserve has these, so every other list's output stays as it was.
    if (const QJsonArray reserve = ReserveJson(list); !reserve.isEmpty()) {
        check.insert(QStringLiteral("reserveTotal"), qint64{list.ReservePoints()});
        check.insert(QStringLiteral("reserve"), reserve);
    }
    WriteJsonLine(out, check);
}

} // namespace

int Check(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    // Parsed before a file is opened, so a bad --limit ends as wrong usage even when the files
    // would be refused too.
    PointsLimit givenLimit;
    if (arguments.Has("--limit")) {
        givenLimit = ParsePointsLimit(arguments.Value("--limit"));
        if (!givenLimit) {
            err << messages::kNotAPointsLimit << '\n' << kUsage;
            return kWrongUsage;
        }
    }
    Race race;
    // Not const: its units move into the list rather than being copied.
    std::optional<ArmyListRead> read = LoadDatafileAndList(race, arguments, err);
    if (!read)
        return kRefused;
    ArmyList list(race);
    // A given limit replaces the list's own: with --limit 1500 a list saved at 2000 is checked at
    // 1500, without it at 2000. When neither is set the army has no limit.
    list.ReplaceAll(std::move(read->units), givenLimit ? givenLimit : read->pointsLimit, std::move(read->listNote));
    const std::vector<ArmyWarning> warnings = list.Warnings();
    arguments.Has("--json") ? PrintCheckJson(out, list, warnings) : PrintCheckText(out, list, warnings);
    return warnings.empty() ? kDone : kProblemsFound;
}

} // namespace evenmarch::cli
