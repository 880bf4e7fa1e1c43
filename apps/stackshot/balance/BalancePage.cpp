/*
 * Builds the balance report as a single HTML page with inline styles and SVG. Each job's runs are
 * reduced to per-level statistics once, and these feed both a chart per measure and a table per
 * content; the tuning table is read from the content directories themselves, and the seeds' own
 * text tables close the page. One index ties a job to its statistics, name, colour and hash, so
 * the order of the jobs decides which is called base. The data attributes repeat key figures for
 * reading by program.
 */
#include "apps/stackshot/balance/BalancePage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "apps/stackshot/balance/BalanceStats.h"
#include "apps/stackshot/rawcontent/RawAssets.h"
#include "apps/stackshot/svg/Svg.h"

namespace stackshot::app {
namespace {
using svg::Escape;
using svg::Num;

// Indexed by job here and in the colours below, so a page can hold two jobs at most; a third would
// need an entry in both arrays.
constexpr const char* kSeriesName[] = {"base", "compare"};
constexpr const char* kSeriesColour[] = {"#2563eb", "#ea580c"};
// With these margins the plot area is 460 - 56 - 12 = 392 wide and 250 - 14 - 34 = 202 high.
constexpr double kW = 460, kH = 250, kLeft = 56, kRight = 12, kTopM = 14, kBottom = 34;

// A round top for an axis: 1, 2 or 5 times a power of ten, at least `v`.
double NiceTop(double v) {
    // For 37 the power is 10, and 10 and 20 are too small, so the top is 50; 730 gives 1000.
    // Nothing above zero gives 1, which keeps the chart's division by the top valid.
    if (v <= 0) return 1;
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= v) return m * p;
    // The loop normally returns at 10 * p; this covers rounding in log10 or pow.
    return 10 * p;
}

// Draws one measure for all series on a shared scale, so that their heights can be compared. The
// top comes from the highest maximum, not the medians, so the whiskers fit as well, and the axis
// starts at zero.
std::string Chart(const std::vector<std::vector<LevelStats>>& series, size_t measure, int levels) {
    const Measure& m = BalanceMeasures()[measure];
    double top = 0;
    for (const auto& s : series)
        for (const LevelStats& l : s) top = std::max(top, l.measures[measure].max);
    top = NiceTop(top);
    const double plotW = kW - kLeft - kRight, plotH = kH - kTopM - kBottom;
    // Ten levels give a step of 39.2, which puts level 1 at 56 + 19.6 = 75.6. With two series each
    // moves 0.12 of a step, about 4.7, to its own side. Levels count from 1, and the max avoids
    // dividing by zero.
    const double step = plotW / std::max(1, levels);
    auto x = [&](int level, size_t s) {
        // Two contents side by side about the level's place.
        const double shift = series.size() > 1 ? (s == 0 ? -0.12 : 0.12) * step : 0;
        return kLeft + (level - 0.5) * step + shift;
    };
    // SVG's y grows downwards, hence the 1 - v / top: the top value lands at 14 and zero at 216.
    auto y = [&](double v) { return kTopM + plotH * (1 - v / top); };

    std::ostringstream o;
    o << "<figure class=\"chart\" data-measure=\"" << m.key << "\"><figcaption>" << m.title << " (" << Escape(m.unit)
      << "): median, quartiles, lowest to highest</figcaption>\n";
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(kW) << "\" height=\"" << Num(kH) << "\" viewBox=\"0 0 "
      << Num(kW) << " " << Num(kH) << "\" font-family=\"sans-serif\" font-size=\"10\">\n";
    // Six grid lines split the scale into fifths: a top of 50 is labelled 0, 10, 20, 30, 40 and
    // 50.
    for (int t = 0; t <= 5; ++t) {
        const double v = top * t / 5;
        o << "<line x1=\"" << Num(kLeft) << "\" x2=\"" << Num(kW - kRight) << "\" y1=\"" << Num(y(v)) << "\" y2=\""
          << Num(y(v)) << "\" stroke=\"#e5e7eb\"/><text x=\"" << Num(kLeft - 4) << "\" y=\"" << Num(y(v) + 3)
          << "\" text-anchor=\"end\" fill=\"#6b7280\">" << Num(v, 1) << "</text>\n";
    }
    for (int level = 1; level <= levels; ++level)
        o << "<text x=\"" << Num(kLeft + (level - 0.5) * step) << "\" y=\"" << Num(kH - kBottom + 14)
          << "\" text-anchor=\"middle\" fill=\"#374151\">" << level << "</text>";
    o << "<text x=\"" << Num(kLeft + plotW / 2) << "\" y=\"" << Num(kH - 4)
      << "\" text-anchor=\"middle\" fill=\"#374151\">level</text>\n";
    for (size_t s = 0; s < series.size(); ++s) {
        const char* colour = kSeriesColour[s];
        o << "<g class=\"series\" data-series=\"" << kSeriesName[s] << "\">\n";
        std::string line;
        for (const LevelStats& l : series[s]) {
            const Spread& sp = l.measures[measure];
            const double cx = x(l.level, s);
            // The box hangs from the upper quartile, which has the smaller y, down to the lower
            // one. Its height is kept to at least 1 so that equal quartiles still show.
            o << "<line class=\"whisker\" x1=\"" << Num(cx) << "\" x2=\"" << Num(cx) << "\" y1=\"" << Num(y(sp.min))
              << "\" y2=\"" << Num(y(sp.max)) << "\" stroke=\"" << colour << "\" stroke-opacity=\"0.5\"/>"
              << "<rect class=\"quartiles\" x=\"" << Num(cx - 5) << "\" y=\"" << Num(y(sp.p75))
              << "\" width=\"10\" height=\"" << Num(std::max(1.0, y(sp.p25) - y(sp.p75))) << "\" fill=\"" << colour
              << "\" fill-opacity=\"0.25\"/>\n";
            // The medians are collected while the boxes are written, because the polyline needs
            // all its points in one attribute.
            line += Num(cx) + "," + Num(y(sp.median)) + " ";
        }
        o << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.5\" points=\"" << line << "\"/>\n";
        // SVG paints in document order, so a second pass puts the dots over both the boxes and the
        // line. The title element shows the figures when the pointer rests on a dot.
        for (const LevelStats& l : series[s])
            o << "<circle class=\"median\" data-level=\"" << l.level << "\" data-value=\"" << Num(l.measures[measure].median)
              << "\" cx=\"" << Num(x(l.level, s)) << "\" cy=\"" << Num(y(l.measures[measure].median)) << "\" r=\"3\" fill=\""
              << colour << "\"><title>level " << l.level << ": median " << Num(l.measures[measure].median) << ", "
              << Num(l.measures[measure].min) << " to " << Num(l.measures[measure].max) << "</title></circle>";
        o << "\n</g>\n";
    }
    o << "</svg></figure>\n";
    return o.str();
}

// Header cells follow BalanceMeasures() and body cells follow l.measures, so the two must have the
// same order. The data attribute uses Num's default precision, apart from the shorter form shown
// to the reader.
std::string LevelTable(const std::vector<LevelStats>& stats, size_t s) {
    std::ostringstream o;
    o << "<table class=\"levels\" data-series=\"" << kSeriesName[s] << "\"><tr><th>level</th><th>seeds</th><th>won</th>"
      << "<th>runs</th>";
    for (const Measure& m : BalanceMeasures()) o << "<th>" << m.title << "<br><small>median (quartiles)</small></th>";
    o << "</tr>\n";
    for (const LevelStats& l : stats) {
        o << "<tr data-level=\"" << l.level << "\"><td>" << l.level << "</td><td>" << l.seeds << "</td><td>" << l.won
          << "</td><td>" << l.runs << "</td>";
        for (size_t i = 0; i < l.measures.size(); ++i) {
            const Spread& sp = l.measures[i];
            o << "<td data-measure=\"" << BalanceMeasures()[i].key << "\" data-median=\"" << Num(sp.median) << "\">"
              << Num(sp.median, 1) << " <small>(" << Num(sp.p25, 1) << " to " << Num(sp.p75, 1) << ")</small></td>";
        }
        o << "</tr>\n";
    }
    o << "</table>\n";
    return o.str();
}

// The tuning a content sets: every plain value of its upgrade tracks and of
// the game's settings, "Asset.field".
std::map<std::string, std::string> Tuning(const std::string& contentDir) {
    // A sorted map, so the rows come out by name whatever order the assets were read in.
    std::map<std::string, std::string> out;
    const RawAssets assets = ReadRawAssets(contentDir);
    for (const char* type : {"UpgradePart", "GameConfig"}) {
        auto [from, to] = assets.equal_range(type);
        for (auto it = from; it != to; ++it) {
            // An asset without a name goes by its type. Assets that share a name also share keys,
            // and the later value of a field replaces the earlier.
            const std::string name = it->second.value("name", type);
            for (const auto& [key, v] : it->second.items()) {
                if (key == "type" || key == "name") continue;
                // Numbers, booleans and non-empty arrays made up of numbers alone are kept;
                // strings, objects and mixed arrays are left out. Values are stored as text, so a
                // difference that Num rounds away does not mark a row as changed.
                if (v.is_number()) out[name + "." + key] = Num(v.get<double>(), 4);
                else if (v.is_boolean()) out[name + "." + key] = v.get<bool>() ? "true" : "false";
                else if (v.is_array() && !v.empty() &&
                         std::all_of(v.begin(), v.end(), [](auto& e) { return e.is_number(); })) {
                    std::string list;
                    for (const auto& e : v) list += (list.empty() ? "" : ", ") + Num(e.get<double>(), 4);
                    out[name + "." + key] = list;
                }
            }
        }
    }
    return out;
}

std::string TuningTable(const std::vector<BalanceJob>& jobs) {
    std::vector<std::map<std::string, std::string>> tunings;
    // Serves as the sorted union of all keys, with the bool unused. A value that only one content
    // has still gets its row, with a dash in the other column.
    std::map<std::string, bool> keys;
    for (const BalanceJob& j : jobs) {
        tunings.push_back(Tuning(j.contentDir));
        for (const auto& [k, v] : tunings.back()) keys[k] = true;
    }
    std::ostringstream o;
    o << "<table class=\"tuning\"><tr><th>value</th>";
    for (size_t s = 0; s < jobs.size(); ++s) o << "<th>" << kSeriesName[s] << "</th>";
    o << "</tr>\n";
    for (const auto& [key, unused] : keys) {
        // Each content is compared with the first one, itself included, so a page with a single
        // job marks no row.
        bool changed = false;
        for (const auto& t : tunings)
            changed |= (t.count(key) ? t.at(key) : "") != (tunings[0].count(key) ? tunings[0].at(key) : "");
        o << "<tr" << (changed ? " class=\"changed\"" : "") << "><td>" << Escape(key) << "</td>";
        for (const auto& t : tunings) o << "<td>" << Escape(t.count(key) ? t.at(key) : "-") << "</td>";
        o << "</tr>\n";
    }
    o << "</table>\n";
    return o.str();
}
}  // namespace

std::string BalancePage(const std::vector<BalanceJob>& jobs, const BalancePageInfo& info) {
    std::vector<std::vector<LevelStats>> series;
    // Pushed in job order, so series[s] belongs to jobs[s] in all the loops below.
    for (const BalanceJob& j : jobs) series.push_back(LevelStatsOf(j.runs));
    // Both ends count: seeds 5 to 14 make 10. The subtraction is unsigned, so seedTo must not lie
    // below seedFrom or the count wraps round.
    const unsigned seeds = info.seedTo - info.seedFrom + 1;

    std::ostringstream o;
    o << "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Stackshot balance report</title>\n"
         "<style>body{font-family:sans-serif;margin:24px;color:#111827}figure{display:inline-block;width:460px;margin:6px;"
         "vertical-align:top}"
         "figcaption{font-size:13px;font-weight:bold}table{border-collapse:collapse;font-size:12px;margin:8px 0}"
         "td,th{border:1px solid #d1d5db;padding:3px 6px;text-align:right}td:first-child{text-align:left}"
         "tr.changed{background:#fef3c7}pre{font-size:12px;background:#f9fafb;padding:8px}"
         ".key span{display:inline-block;width:12px;height:12px;margin:0 4px 0 12px;vertical-align:middle}</style>\n"
         "</head><body>\n<h1>Stackshot balance report</h1>\n";
    o << "<p class=\"meta\">The autoplay over " << info.levels << " levels for seeds " << info.seedFrom << " to "
      << info.seedTo << " (" << seeds << " seeds), each from a fresh player; build " << Escape(info.build) << "; "
      << Num(info.wallSeconds, 2) << " s of wall time with up to " << info.parallel << " processes.</p>\n<p class=\"key\">";
    // Paths and hashes go through Escape, so a character such as & or < shows as itself instead of
    // breaking the markup. A hash list shorter than the jobs leaves the brackets empty.
    for (size_t s = 0; s < jobs.size(); ++s)
        o << "<span style=\"background:" << kSeriesColour[s] << "\"></span>" << kSeriesName[s] << ": "
          << Escape(jobs[s].contentDir) << " (" << Escape(s < info.contentHashes.size() ? info.contentHashes[s] : "") << ")";
    o << "</p>\n<section class=\"charts\">\n";
    // The axis uses the number of levels asked for, not the number found in the runs, so all
    // charts have the same width per level even when the runs stopped early.
    for (size_t m = 0; m < BalanceMeasures().size(); ++m) o << Chart(series, m, info.levels);
    o << "</section>\n<h2>Per level</h2>\n";
    for (size_t s = 0; s < jobs.size(); ++s) {
        if (jobs.size() > 1) o << "<h3>" << kSeriesName[s] << "</h3>\n";
        o << LevelTable(series[s], s);
    }
    o << "<h2>Tuning values</h2>\n" << TuningTable(jobs);
    o << "<h2>Each seed's run</h2>\n";
    // The seeds' tables are plain text, so pre keeps their columns aligned, and details keeps each
    // one folded until opened, which matters with many seeds.
    for (size_t s = 0; s < jobs.size(); ++s)
        for (const SeedRun& run : jobs[s].runs)
            o << "<details><summary>" << kSeriesName[s] << ", seed " << run.seed << "</summary><pre class=\"autoplay\" "
              << "data-series=\"" << kSeriesName[s] << "\" data-seed=\"" << run.seed << "\">" << Escape(run.table)
              << "</pre></details>\n";
    o << "</body></html>\n";
    return o.str();
}

}  // namespace stackshot::app
