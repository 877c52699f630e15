#include "CliLint.h"

#include "Json.h"
#include "model/DatafileCheck.h"

namespace evenmarch::cli {

namespace {

void PrintProblemsText(std::ostream& out, const std::string& path, const std::vector<DatafileProblem>& problems)
{
    for (const DatafileProblem& problem : problems)
        out << path << ':' << problem.line << ": " << ProblemKindName(problem.kind) << ": " << problem.text << '\n';
}

void PrintProblemsJson(std::ostream& out, const std::vector<DatafileProblem>& problems)
{
    out << "{\"problems\":[";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const DatafileProblem& problem = problems[i];
        out << (i ? "," : "") << "{\"line\":" << problem.line << ",\"section\":" << JsonString(problem.section)
            << ",\"key\":" << (problem.key ? JsonString(*problem.key) : std::string("null"))
            << ",\"kind\":" << JsonString(std::string(ProblemKindName(problem.kind)))
            << ",\"text\":" << JsonString(problem.text) << '}';
    }
    out << "]}\n";
}

} // namespace

int Lint(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    const std::string& path = arguments.positional[0];
    const std::optional<IniFile> file = OpenDatafile(path, err);
    if (!file)
        return kRefused;
    const std::vector<DatafileProblem> problems = CheckDatafile(*file);
    arguments.Has("--json") ? PrintProblemsJson(out, problems) : PrintProblemsText(out, path, problems);
    return problems.empty() ? kDone : kProblemsFound;
}

} // namespace evenmarch::cli
