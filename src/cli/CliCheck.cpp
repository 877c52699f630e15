#include "CliCheck.h"

#include "Json.h"
#include "model/ArmyList.h"
#include "model/Messages.h"

#include <QJsonArray>

namespace evenmarch::cli {

namespace {

void PrintCheckText(std::ostream& out, const ArmyList& list, const std::vector<ArmyWarning>& warnings)
{
    out << "Limit: " << (list.Limit() ? std::to_string(*list.Limit()) : "none") << "\nTotal: " << list.ArmyTotal()
        << '\n';
    for (std::size_t type = 0; type < kTroopTypes.size(); ++type)
        out << kTroopTypes[type].code << ' ' << kTroopTypes[type].plural << ": " << list.UnitCounts()[type] << " ("
            << UnitRangeText(list.Organisation().ranges[type]) << ")\n";
    for (const ArmyWarning& warning : warnings)
        out << WarningKindName(warning.kind) << ": " << Shown(warning.text) << '\n';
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
        warningList.append(JsonObject({{"kind", QLatin1String(WarningKindName(warning.kind))},
            {"troopType", warning.troopType.empty() ? QJsonValue(QJsonValue::Null) : JsonText(warning.troopType)},
            {"unit", warning.unit ? JsonText(warning.unitName) : QJsonValue(QJsonValue::Null)},
            {"text", JsonText(warning.text)}}));
    }
    WriteJsonLine(out,
        JsonObject({{"limit", list.Limit() ? QJsonValue(*list.Limit()) : QJsonValue(QJsonValue::Null)},
            {"total", qint64{list.ArmyTotal()}}, {"troopTypes", troopTypes}, {"warnings", warningList}}));
}

} // namespace

int Check(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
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
    list.ReplaceAll(std::move(read->units), givenLimit ? givenLimit : read->pointsLimit);
    const std::vector<ArmyWarning> warnings = list.Warnings();
    arguments.Has("--json") ? PrintCheckJson(out, list, warnings) : PrintCheckText(out, list, warnings);
    return warnings.empty() ? kDone : kProblemsFound;
}

} // namespace evenmarch::cli
