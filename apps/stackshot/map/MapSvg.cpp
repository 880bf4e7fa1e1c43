/*
 * Builds the picture of one level as SVG text, with the track running upwards. MapSvg first finds
 * the range of z to show, because Frame needs it to turn track units into pixels for all that
 * follows. It then writes in painting order, later elements covering earlier ones: background,
 * title, legend, distance marks, objects with their captions, path and shots. The style table is
 * read both for the range and by Shape, so the two must agree on how far a shape reaches.
 */
#include "apps/stackshot/map/MapSvg.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "apps/stackshot/svg/Svg.h"

namespace stackshot::app {
namespace {
using svg::Escape;
using svg::Num;

constexpr double kScale = 12;      // pixels a track unit
constexpr double kMarks = 48;      // the distance column on the left
constexpr double kTop = 70;        // title and legend above the track
constexpr double kLabels = 420;    // the values column on the right
constexpr double kLine = 12;       // between two lines of the values column
constexpr double kMarkEvery = 10;  // track units between two distance marks

// How a kind is drawn. A band spans the track (or `width` when the object has
// one) from its position to `length` ahead (`behind`: that far back); a box
// stands `halfX` x `halfZ` about its position; a dot has radius `halfX`.
enum class Shape { Band, Box, Dot, Rows };
// Sizes are in track units. In a Box a halfX of 0 means as wide as the track, and halfZ also
// counts when the picture's range is worked out.
struct Style {
    const char* kind;
    Shape shape;
    const char* fill;
    double halfX, halfZ;
    const char* lengthKey = nullptr;  // Band: the value holding its length
    bool behind = false;
    int layer = 1;  // drawn in order of layer: bands under things
};
// The order of the rows is the order of the legend, while `layer` alone decides what is painted
// over what. A new kind needs just a row here if one of the shapes suits it.
constexpr Style kStyles[] = {
    {"Floor", Shape::Band, "#e4e9f0", 0, 0, "length", false, 0},
    {"MinigameArea", Shape::Band, "#bbf7d0", 0, 0, "bandLength", true, 0},
    {"SpeedZone", Shape::Band, "#a5f3fc", 0, 0, "length", false, 0},
    {"LoseZone", Shape::Band, "#f87171", 0, 0, "length", false, 0},
    {"FinishField", Shape::Rows, "#fde68a", 0, 0, nullptr, false, 0},
    {"FinishLine", Shape::Box, "#ffffff", 0, 0.75, nullptr, false, 1},
    {"Money", Shape::Dot, "#f5b400", 0.35, 0, nullptr, false, 2},
    {"GatePair", Shape::Box, "#3b82f6", 0, 0.4, nullptr, false, 1},
    {"HighGate", Shape::Box, "#8b5cf6", 1.25, 0.4, nullptr, false, 1},
    {"Enemy", Shape::Dot, "#dc2626", 0.8, 0, nullptr, false, 2},
    {"AmphoraStack", Shape::Dot, "#b45309", 1.0, 0, nullptr, false, 2},
    {"WeaponEvolveObject", Shape::Box, "#0d9488", 1.5, 0.6, nullptr, false, 1},
    {"Obstacle", Shape::Box, "#374151", 1.0, 0.3, nullptr, false, 1},
    {"ForceBack", Shape::Box, "#f97316", 1.2, 0.75, nullptr, false, 1},
    {"StickmanCard", Shape::Box, "#ec4899", 1.0, 0.25, nullptr, false, 1},
};
// A kind the table does not know still shows, as a grey box with its name.
constexpr Style kUnknown = {"", Shape::Box, "#9ca3af", 0.8, 0.8, nullptr, false, 1};

// Returns a reference into static data, not a copy: Shape compares the address with that of
// kUnknown to decide whether to write the kind's name on the box.
const Style& StyleOf(const std::string& kind) {
    for (const Style& s : kStyles)
        if (kind == s.kind) return s;
    return kUnknown;
}

// Turns track units into pixels. The half unit added to halfWidth leaves a margin at both sides.
// With halfWidth 5, trackHalf is 5.5, so X(-5.5) is 48, X(0) is 114, X(5.5) is 180, and the whole
// picture is 180 + 16 + 420 = 616 wide.
class Frame {
public:
    Frame(const LevelMap& map, double zFrom, double zTo) : zFrom_(zFrom), zTo_(zTo), trackHalf_(map.halfWidth + 0.5) {}
    double X(double x) const { return kMarks + (x + trackHalf_) * kScale; }
    // Turned round, as y grows downwards in SVG: with zTo 202, Y(202) is 70 and Y(0) is 70 + 202 *
    // 12 = 2494.
    double Y(double z) const { return kTop + (zTo_ - z) * kScale; }
    double Right() const { return X(trackHalf_); }
    double Width() const { return Right() + 16 + kLabels; }
    double Height() const { return Y(zFrom_) + 20; }
    double trackHalf() const { return trackHalf_; }
    double zFrom() const { return zFrom_; }
    double zTo() const { return zTo_; }

private:
    double zFrom_, zTo_;
    double trackHalf_;
};

// Takes two opposite corners in either order, since SVG allows no negative width or height and Y
// runs against z. `fill` and `extra` go in unescaped, so they must be ready markup, `extra` with a
// leading space.
std::string Rect(double x0, double y0, double x1, double y1, const char* fill, const std::string& extra = "") {
    std::ostringstream s;
    s << "<rect x=\"" << Num(std::min(x0, x1)) << "\" y=\"" << Num(std::min(y0, y1)) << "\" width=\""
      << Num(std::abs(x1 - x0)) << "\" height=\"" << Num(std::abs(y1 - y0)) << "\" fill=\"" << fill << "\"" << extra << "/>";
    return s.str();
}

// Escapes the text but not `extra`, so content strings belong in `text`.
std::string Text(double x, double y, const std::string& text, const std::string& extra = "") {
    return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"" + extra + ">" + Escape(text) + "</text>";
}

// "name: key value, key value" for the values column; empty for a thing
// without a name or values (a coin).
std::string Caption(const MapObject& o) {
    std::string s = o.name.empty() ? "" : o.name;
    std::string values;
    for (const auto& [k, v] : o.values) values += (values.empty() ? "" : ", ") + k + " " + v;
    // The kind stands in for a missing name only when there are values: an unnamed Obstacle with
    // health 3 reads "Obstacle: health 3".
    if (!values.empty()) s += (s.empty() ? o.kind + ": " : ": ") + values;
    return s;
}

// The shape of one object; `edge` is set to the pixel its right side reaches.
std::string Shape(const Frame& f, const MapObject& o, double& edge) {
    const Style& st = StyleOf(o.kind);
    std::ostringstream s;
    const double half = f.trackHalf();
    switch (st.shape) {
        case Shape::Band: {
            const double length = st.lengthKey ? o.Number(st.lengthKey, 0) : 0;
            // Without a `width` the band covers the whole track, margins included.
            const double width = o.Number("width", 2 * half);
            // With z 100 and length 20, a band reaches from 100 to 120, or from 80 to 100 when
            // `behind` is set. Cutting it to the frame matters most for the Floor, which MapSvg
            // leaves out when it works out the range.
            const double z0 = std::max(st.behind ? o.z - length : o.z, f.zFrom());
            const double z1 = std::min(st.behind ? o.z : o.z + length, f.zTo());
            const char* extra = o.kind == "Floor" ? "" : " fill-opacity=\"0.7\" stroke=\"#6b7280\" stroke-width=\"0.5\"";
            s << Rect(f.X(o.x - width / 2), f.Y(z0), f.X(o.x + width / 2), f.Y(z1), st.fill, extra);
            edge = f.X(o.x + width / 2);
            break;
        }
        case Shape::Rows: {
            const int rows = static_cast<int>(o.Number("rows", 0));
            const double spacing = o.Number("rowSpacing", 1.5);
            // Takes apart the comma list that Shown made: "3,5,8" gives three entries. Rows beyond
            // the list are drawn without a label.
            std::vector<std::string> healths;
            if (const std::string* h = o.Value("healths")) {
                std::stringstream in(*h);
                for (std::string v; std::getline(in, v, ',');) healths.push_back(v);
            }
            // The fixed limit keeps a huge `rows` value from swelling the picture.
            for (int r = 0; r < rows && r < 1000; ++r) {
                const double z = o.z + r * spacing;
                // A row fills nine tenths of its spacing so that a gap shows between rows: with
                // spacing 1.5 at z 200 it covers 199.325 to 200.675.
                s << Rect(f.X(-half), f.Y(z + spacing * 0.45), f.X(half), f.Y(z - spacing * 0.45), st.fill,
                          " stroke=\"#b45309\" stroke-width=\"0.5\"");
                if (r < static_cast<int>(healths.size()))
                    s << Text(f.X(0), f.Y(z) + 3, "row " + std::to_string(r + 1) + ": " + healths[r],
                              " font-size=\"8\" text-anchor=\"middle\"");
            }
            edge = f.X(half);
            break;
        }
        case Shape::Dot:
            s << "<circle cx=\"" << Num(f.X(o.x)) << "\" cy=\"" << Num(f.Y(o.z)) << "\" r=\"" << Num(st.halfX * kScale)
              << "\" fill=\"" << st.fill << "\" stroke=\"#111827\" stroke-width=\"0.5\"/>";
            edge = f.X(o.x + st.halfX);
            break;
        case Shape::Box: {
            // The label relies on the text form that Shown gives a gate side: "Damage 2.5
            // (brickHealth 3)" is cut at " (" to "Damage 2.5". Without that mark find returns npos
            // and substr keeps the whole text.
            if (o.kind == "GatePair") {
                // Two gates side by side, each with its stat and value on it.
                for (const char* side : {"left", "right"}) {
                    const bool left = side[0] == 'l';
                    const double x0 = left ? -half : 0, x1 = left ? 0 : half;
                    // Moving both ends in by one pixel leaves a gap of two pixels between the
                    // gates.
                    s << Rect(f.X(o.x + x0) + 1, f.Y(o.z - st.halfZ), f.X(o.x + x1) - 1, f.Y(o.z + st.halfZ), st.fill,
                              " fill-opacity=\"0.85\"");
                    // The stat and value on the gate; the rest in the values column.
                    if (const std::string* v = o.Value(side))
                        s << Text(f.X(o.x + (x0 + x1) / 2), f.Y(o.z) + 3, v->substr(0, v->find(" (")),
                                  " font-size=\"8\" fill=\"#ffffff\" text-anchor=\"middle\"");
                }
                edge = f.X(o.x + half);
                break;
            }
            // A halfX of 0, as for the FinishLine, becomes half the track.
            const double hx = st.halfX > 0 ? st.halfX : half;
            const char* extra = o.kind == "FinishLine" ? " stroke=\"#111827\" stroke-dasharray=\"4 4\"" : "";
            s << Rect(f.X(o.x - hx), f.Y(o.z - st.halfZ), f.X(o.x + hx), f.Y(o.z + st.halfZ), st.fill, extra);
            if (&st == &kUnknown) s << Text(f.X(o.x), f.Y(o.z) + 3, o.kind, " font-size=\"7\" text-anchor=\"middle\"");
            edge = f.X(o.x + hx);
            break;
        }
    }
    return s.str();
}
}  // namespace

std::string MapSvg(const LevelMap& map) {
    // The picture covers the track, every object and the path.
    double zFrom = 0, zTo = map.length;
    for (const MapObject& o : map.objects) {
        if (o.kind == "Floor") continue;  // the ground runs on past the finish: clipped to the rest
        const Style& st = StyleOf(o.kind);
        double z0 = o.z - st.halfZ, z1 = o.z + st.halfZ;
        // A band widens the range on the side it extends to: a MinigameArea at z 150 with
        // bandLength 30 lowers z0 to 120, while a LoseZone raises z1.
        if (st.shape == Shape::Band && st.lengthKey) {
            const double length = o.Number(st.lengthKey, 0);
            (st.behind ? z0 : z1) += st.behind ? -length : length;
        }
        // The last row is centred one spacing below this end, so its upper half fits too.
        if (st.shape == Shape::Rows) z1 = o.z + o.Number("rows", 0) * o.Number("rowSpacing", 1.5);
        zFrom = std::min(zFrom, z0);
        zTo = std::max(zTo, z1);
    }
    for (const MapPoint& p : map.path) zTo = std::max(zTo, p.z);
    // Rounds outwards to whole units with at least 2 to spare: a track of 200 with nothing beyond
    // it is drawn from -2 to 202.
    zFrom = std::floor(zFrom - 2);
    zTo = std::ceil(zTo + 2);
    const Frame f(map, zFrom, zTo);

    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(f.Width()) << "\" height=\"" << Num(f.Height())
        << "\" viewBox=\"0 0 " << Num(f.Width()) << " " << Num(f.Height()) << "\" font-family=\"sans-serif\" data-scene=\""
        << Escape(map.scene) << "\">\n";
    out << Rect(0, 0, f.Width(), f.Height(), "#ffffff") << "\n";
    // Chapter and place in it are stored from zero, hence the + 1; the level number already counts
    // from one.
    out << Text(8, 18,
                "Level " + std::to_string(map.level) + " (" + map.scene + "), chapter " + std::to_string(map.chapter + 1) +
                    " level " + std::to_string(map.inChapter + 1) + ": track " + Num(map.length) + " units, " +
                    std::to_string(map.objects.size()) + " objects",
                " font-size=\"13\" font-weight=\"bold\"")
        << "\n";

    // The legend: each kind the level uses, in the table's order.
    std::vector<std::string> kinds;
    for (const MapObject& o : map.objects)
        if (std::find(kinds.begin(), kinds.end(), o.kind) == kinds.end()) kinds.push_back(o.kind);
    // The rank is the row in kStyles. Unknown kinds share the rank past the end, so they come last
    // and are ordered by name.
    std::sort(kinds.begin(), kinds.end(), [](const std::string& a, const std::string& b) {
        auto rank = [](const std::string& k) {
            for (size_t i = 0; i < std::size(kStyles); ++i)
                if (k == kStyles[i].kind) return i;
            return std::size(kStyles);
        };
        return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
    });
    std::map<std::string, int> counts;
    for (const MapObject& o : map.objects) ++counts[o.kind];
    out << "<g class=\"legend\" font-size=\"9\">\n";
    // The pen position of the legend: left edge and text baseline of the next entry.
    double lx = 8, ly = 34;
    for (const std::string& k : kinds) {
        const std::string label = k + " x" + std::to_string(counts[k]);
        // An estimate, as the width of the drawn text is not known here: 18 pixels for the swatch
        // and gaps and 5.2 a character. "Money x12" has 9 characters and takes 18 + 46.8 = 64.8.
        const double w = 18 + 5.2 * static_cast<double>(label.size());
        // Starts a new row when the entry would not fit. The 70 pixels of kTop have room for
        // baselines at 34, 48 and 62.
        if (lx + w > f.Width() - 8) lx = 8, ly += 14;
        out << "<g class=\"legend-kind\" data-kind=\"" << Escape(k) << "\" data-count=\"" << counts[k] << "\">"
            << Rect(lx, ly - 8, lx + 10, ly + 2, StyleOf(k).fill, " stroke=\"#111827\" stroke-width=\"0.5\"")
            << Text(lx + 13, ly, label) << "</g>\n";
        lx += w;
    }
    out << "<g class=\"legend-kind\" data-kind=\"autoplay\"><line x1=\"" << Num(lx) << "\" y1=\"" << Num(ly - 3)
        << "\" x2=\"" << Num(lx + 12) << "\" y2=\"" << Num(ly - 3) << "\" stroke=\"#2563eb\" stroke-width=\"2\"/>"
        << Text(lx + 15, ly, "autoplay path, dots where it fired") << "</g>\n</g>\n";

    // The distance along the track.
    out << "<g class=\"marks\" font-size=\"9\" fill=\"#6b7280\">\n";
    // Starts at the first multiple of ten inside the range: a zFrom of -12 gives -10.
    for (double z = std::ceil(zFrom / kMarkEvery) * kMarkEvery; z <= zTo; z += kMarkEvery) {
        out << "<line x1=\"" << Num(kMarks - 6) << "\" y1=\"" << Num(f.Y(z)) << "\" x2=\"" << Num(f.Right()) << "\" y2=\""
            << Num(f.Y(z)) << "\" stroke=\"#cbd5e1\" stroke-width=\"0.5\"/>"
            << Text(kMarks - 8, f.Y(z) + 3, Num(z), " text-anchor=\"end\"") << "\n";
    }
    out << "</g>\n";

    // The objects, bands first; the values column beside the track, each
    // caption at its object's height unless the one below pushes it up.
    std::vector<const MapObject*> order;
    for (const MapObject& o : map.objects) order.push_back(&o);
    // Stable, so objects of one layer keep the layout's order and overlap the same way on each
    // drawing.
    std::stable_sort(order.begin(), order.end(),
                     [](const MapObject* a, const MapObject* b) { return StyleOf(a->kind).layer < StyleOf(b->kind).layer; });
    std::vector<const MapObject*> byZ = order;
    // From low z to high, which is from the bottom of the picture upwards; the caption loop
    // depends on this order.
    std::stable_sort(byZ.begin(), byZ.end(), [](const MapObject* a, const MapObject* b) { return a->z < b->z; });
    std::map<const MapObject*, double> captionY;
    // Far below any picture, so that the first caption is not pushed up.
    double lastY = 1e300;
    for (const MapObject* o : byZ) {
        if (Caption(*o).empty()) continue;
        // Takes the object's own height or one line above the caption before, whichever is higher
        // up. Two objects at Y 500 get 503 and min(503, 491) = 491.
        const double y = std::min(f.Y(o->z) + 3, lastY - kLine);
        captionY[o] = y;
        lastY = y;
    }
    out << "<g class=\"objects\">\n";
    for (const MapObject* o : order) {
        // Shape sets this while the next statement is written, so the line that uses it has to be
        // in a statement after that.
        double edge = 0;
        out << "<g class=\"object\" data-index=\"" << o->index << "\" data-kind=\"" << Escape(o->kind) << "\">"
            << "<title>" << Escape(Caption(*o).empty() ? o->kind : Caption(*o)) << "</title>" << Shape(f, *o, edge);
        if (auto it = captionY.find(o); it != captionY.end()) {
            const double lx0 = f.Right() + 16;
            // Starts at the shape's right side, or at the track's edge if the shape sticks out
            // further, and slants up to a caption that was pushed away from its object.
            out << "<line x1=\"" << Num(std::min(edge, f.Right())) << "\" y1=\"" << Num(f.Y(o->z)) << "\" x2=\""
                << Num(lx0 - 2) << "\" y2=\"" << Num(it->second - 3) << "\" stroke=\"#9ca3af\" stroke-width=\"0.5\"/>"
                << Text(lx0, it->second, Caption(*o), " font-size=\"9\"");
        }
        out << "</g>\n";
    }
    out << "</g>\n";

    // The autoplay: its path and where it fired.
    if (!map.path.empty()) {
        // Left out when the runner was never seen, while the group of shots below is written even
        // if it is empty.
        out << "<polyline class=\"autoplay-path\" fill=\"none\" stroke=\"#2563eb\" stroke-width=\"2\" "
               "stroke-opacity=\"0.8\" points=\"";
        for (const MapPoint& p : map.path) out << Num(f.X(p.x)) << "," << Num(f.Y(p.z)) << " ";
        out << "\"/>\n";
    }
    out << "<g class=\"shots\" fill=\"#1e3a8a\">\n";
    for (const MapPoint& p : map.shots)
        out << "<circle cx=\"" << Num(f.X(p.x)) << "\" cy=\"" << Num(f.Y(p.z)) << "\" r=\"1.6\"/>";
    out << "\n</g>\n</svg>\n";
    return out.str();
}

}  // namespace stackshot::app
