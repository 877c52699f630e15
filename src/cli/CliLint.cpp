/*
 * Opens a race datafile, collects its problems in one pass through CheckDatafile and prints them
 * as text or JSON, the exit status depending only on whether there were any.
 */
#include "CliLint.h"

#include "Json.h"
#include "model/DatafileCheck.h"

#include <QJsonArray>

namespace evenmarch::cli {

namespace {

void PrintProblemsText(std::ostream& out, const std::string& path, const std::vector<DatafileProblem>& problems)
{
    for (const DatafileProblem& problem : problems)
        out << path << ':' << problem.line << ": " << ProblemKindName(problem.kind) << ": " << Shown(problem.text)
            << '\n';
}

void PrintProblemsJson(std::ostream& out, const std::vector<DatafileProblem>& problems)
{
    QJsonArray list;
    for (const DatafileProblem& problem : problems) {
        // A problem that concerns no key has null here, which keeps it apart from one whose key is
        // an empty text.
        list.append(JsonObject({{"line", problem.line}, {"section", JsonText(problem.section)},
            {"key", problem.key ? JsonText(*problem.key) : QJsonValue(QJsonValue::Null)},
            {"kind", QLatin1String(ProblemKindName(problem.kind))}, {"text", JsonText(problem.text)}}));
    }
    WriteJsonLine(out, JsonObject({{"problems", list}}));
}

} // namespace

int Lint(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    // The caller must have made sure that a path was given, as the index is not checked here.
    const std::string& path = arguments.positional[0];
    const std::optional<IniFile> file = OpenDatafile(path, err);
    // OpenDatafile has already printed the refusal.
    if (!file)
        return kRefused;
    const std::vector<DatafileProblem> problems = CheckDatafile(*file);
    arguments.Has("--json") ? PrintProblemsJson(out, problems) : PrintProblemsText(out, path, problems);
    return problems.empty() ? kDone : kProblemsFound;
}

} // namespace evenmarch::cli
