// Judges a run of the benchmarks against the targets: reads the targets' table and the JSON
// reports the benchmark programs wrote, prints each target with its figure, its baseline, the
// ratio and PASS or MISS, and exits non-zero when any target is missed.
//
//   judge-benchmarks TARGETS REPORTS_DIR [--all]
//
// A line of TARGETS is "what | figure | baseline | at most", '#' starting a comment. A figure or
// a baseline is PROGRAM/BENCHMARK, followed by ":COUNTER", or ":real" or ":cpu" for its time in
// milliseconds (":real" when nothing follows). With a baseline, "at most" is the most the
// figure may be over it; with "-" instead, the most the figure itself may be. A report is
// REPORTS_DIR/PROGRAM.json; of its runs the median is read, or the run itself without repetitions.
// A target whose figures were not measured (a filtered run) is told as NOT RUN, and is a miss
// only with --all.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct Target {
    std::string what;
    std::string figure;
    std::string baseline; // empty: the limit is absolute
    double limit = 0;
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<Target> readTargets(const char* path, bool& ok) {
    std::ifstream file(path);
    ok = bool(file);
    std::vector<Target> targets;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '|');)
            fields.push_back(trimmed(field));
        char* end = nullptr;
        const double limit = fields.size() == 4 ? std::strtod(fields[3].c_str(), &end) : 0;
        if (fields.size() != 4 || end == fields[3].c_str() || *end != '\0') {
            std::fprintf(stderr, "%s:%d: not \"what | figure | baseline | at most\"\n", path,
                         number);
            ok = false;
            continue;
        }
        targets.push_back({fields[0], fields[1], fields[2] == "-" ? "" : fields[2], limit});
    }
    return targets;
}

// The reports already read, by program.
class Reports {
public:
    explicit Reports(std::string dir)
        : dir_(std::move(dir)) {}

    // The value a figure names, or none when it was not measured.
    std::optional<double> value(const std::string& figure) {
        const auto slash = figure.find('/');
        const auto colon = figure.find(':', slash == std::string::npos ? 0 : slash);
        if (slash == std::string::npos)
            return std::nullopt;
        const std::string program = figure.substr(0, slash);
        const std::string benchmark = figure.substr(slash + 1, colon - slash - 1);
        const std::string what = colon == std::string::npos ? "real" : figure.substr(colon + 1);
        const json* run = find(program, benchmark);
        if (!run)
            return std::nullopt;
        if (what == "real" || what == "cpu") {
            const json& time = (*run)[what == "real" ? "real_time" : "cpu_time"];
            if (!time.is_number())
                return std::nullopt;
            return time.get<double>() / perMillisecond(run->value("time_unit", "ns"));
        }
        const auto counter = run->find(what);
        if (counter == run->end() || !counter->is_number())
            return std::nullopt;
        return counter->get<double>();
    }

private:
    static double perMillisecond(const std::string& unit) {
        if (unit == "ns")
            return 1e6;
        if (unit == "us")
            return 1e3;
        if (unit == "s")
            return 1e-3;
        return 1;
    }

    const json* find(const std::string& program, const std::string& benchmark) {
        auto read = reports_.find(program);
        if (read == reports_.end()) {
            std::ifstream file(dir_ + "/" + program + ".json");
            json report = file ? json::parse(file, nullptr, false) : json();
            read = reports_.emplace(program, std::move(report)).first;
        }
        const json* alone = nullptr;
        if (!read->second.is_object() || !read->second.contains("benchmarks"))
            return nullptr;
        for (const json& run : read->second["benchmarks"]) {
            // A run's name goes on with what it was run with: "/iterations:3/manual_time".
            const std::string name = run.value("run_name", std::string());
            if (name.substr(0, name.find('/')) != benchmark || run.contains("error_message"))
                continue;
            if (run.value("aggregate_name", std::string()) == "median")
                return &run;
            if (run.value("run_type", std::string()) == "iteration" && !alone)
                alone = &run;
        }
        return alone;
    }

    std::string dir_;
    std::map<std::string, json> reports_;
};

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, std::fabs(value) >= 100 ? "%.0f" : "%.2f", value);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: judge-benchmarks TARGETS REPORTS_DIR [--all]\n");
        return 2;
    }
    const bool all = argc > 3 && std::string(argv[3]) == "--all";
    bool ok = true;
    const std::vector<Target> targets = readTargets(argv[1], ok);
    if (!ok || targets.empty()) {
        std::fprintf(stderr, "judge-benchmarks: no usable targets in %s\n", argv[1]);
        return 2;
    }
    Reports reports(argv[2]);
    int missed = 0;
    std::printf("\n%-7s %-68s %10s %10s %8s %8s\n", "", "target", "figure", "baseline", "ratio",
                "at most");
    for (const Target& target : targets) {
        const std::optional<double> figure = reports.value(target.figure);
        const std::optional<double> baseline =
            target.baseline.empty() ? std::nullopt : reports.value(target.baseline);
        const bool measured = figure && (target.baseline.empty() || (baseline && *baseline > 0));
        const double judged = !measured ? 0 : baseline ? *figure / *baseline : *figure;
        const bool pass = measured && judged <= target.limit;
        const char* verdict = pass ? "PASS" : measured ? "MISS" : "NOT RUN";
        if (!pass && (measured || all))
            ++missed;
        std::printf("%-7s %-68s %10s %10s %8s %8s\n", verdict, target.what.c_str(),
                    figure ? number(*figure).c_str() : "-",
                    baseline ? number(*baseline).c_str() : "-",
                    measured && baseline ? (number(judged) + "x").c_str() : "-",
                    (number(target.limit) + (baseline ? "x" : "")).c_str());
    }
    std::printf("\n%d of %zu targets missed\n", missed, targets.size());
    return missed == 0 ? 0 : 1;
}
