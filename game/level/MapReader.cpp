/*
 * Parses a map's JSON text and fills a MapData from it, checking as it goes. Problems come in two
 * weights: Refuse ends the read and makes Read return false, while Fault logs a line, leaves out
 * or repairs the part and goes on. The size is read first; the layers then add colliders, pipes
 * and cells in file order, and the cell counts are settled at the end. The pipe arrays in the
 * result still point into the parser's document, so they last until the next Read.
 */
#include "game/level/MapReader.h"

#include <charconv>
#include <limits>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

namespace game {

namespace dom = simdjson::dom;
using simdjson::dom::element_type;

namespace {

constexpr float kPixelsPerUnit = 100;
// Indexed by MapData::TileLayer, so the order must follow that enum; RoleOf is the way back.
const char* const kRoleNames[] = {"bg", "Map", "Item", "Monster"};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The number must fill the text apart from spaces and tabs around it: " 12 " gives 12, while
// "12px" and "" fail. On failure out may still have changed, as "12px" leaves 12 in it.
template <class T>
bool ParseText(std::string_view text, T& out) {
    text = Trim(text);
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end && !text.empty();
}

// A whole number, written as a JSON integer or as a string holding one.
bool Whole(dom::element value, int& out) {
    switch (value.type()) {
        case element_type::INT64: {
            const int64_t n = int64_t(value);
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return false;
            out = static_cast<int>(n);
            return true;
        }
        case element_type::STRING:
            return ParseText(std::string_view(value), out);
        // A JSON 12.0 is a double and ends here, though its value is whole.
        default:
            return false;
    }
}

// Any number, written as a JSON number or as a string holding one.
bool Decimal(dom::element value, float& out) {
    switch (value.type()) {
        case element_type::INT64:
            out = static_cast<float>(int64_t(value));
            return true;
        case element_type::UINT64:
            out = static_cast<float>(uint64_t(value));
            return true;
        case element_type::DOUBLE:
            out = static_cast<float>(double(value));
            return true;
        case element_type::STRING:
            return ParseText(std::string_view(value), out);
        default:
            return false;
    }
}

// A key holding null still counts as found; the callers' type checks turn it away.
bool Field(dom::object object, std::string_view key, dom::element& out) {
    return object.at_key(key).get(out) == simdjson::SUCCESS;
}

// A value as a log line shows it: scalars as written (cut short), containers by their kind.
std::string Shown(dom::element value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    if (value.is_string()) return "\"" + std::string(std::string_view(value).substr(0, 40)) + "\"";
    return simdjson::minify(value).substr(0, 40);
}

int RoleOf(std::string_view name) {
    if (name == "bg") return MapData::Bg;
    if (name == "Map") return MapData::Map;
    if (name == "Item") return MapData::Item;
    if (name == "Monster") return MapData::Monster;
    return -1;
}

}  // namespace

// What one read shares among its steps. mapName and data belong to the caller of Read and are set
// anew by each call; the parser stays, so its memory serves the next map.
struct MapReader::Impl {
    dom::parser parser;
    std::string_view mapName;
    MapData* data = nullptr;
    std::set<std::string, std::less<>> reported;  // faults already logged for this map
    bool quiet = false;
    std::string refusal;

    std::string Prefix() const { return "Map " + std::string(mapName) + ": "; }
    void Fault(const std::string& line) {
        // The text itself is the key, so a thousand cells of a layer holding 1.5 log one line, and
        // another bad value logs its own. Quiet mode still records the line.
        if (reported.insert(line).second && !quiet) engine::Log::Error(Prefix() + line);
    }
    bool Refuse(const std::string& why) {
        // Kept in quiet mode too, without the map's name. Returning false lets a caller refuse in
        // one statement.
        refusal = why;
        if (!quiet) engine::Log::Error(Prefix() + why + "; the level cannot be built");
        return false;
    }

    bool Size(dom::object root);
    void Layer(dom::object layer);
    void Cells(dom::object layer, int role);
    void Colliders(dom::object layer);
    void Collider(dom::object object, int index);
    void CheckCellCounts();
};

MapReader::MapReader() : impl_(std::make_unique<Impl>()) {}
MapReader::~MapReader() = default;

void MapReader::SetQuiet(bool quiet) {
    impl_->quiet = quiet;
}

const std::string& MapReader::refusal() const {
    return impl_->refusal;
}

bool MapReader::Read(std::string_view mapName, const std::string& text, MapData& out) {
    Impl& r = *impl_;
    r.mapName = mapName;
    r.data = &out;
    r.reported.clear();
    r.refusal.clear();
    // Emptied before parsing, so a refused map does not leave the last map's data in out; the size
    // may already be filled in.
    out.Clear();

    // simdjson may read past the end of the text by up to its padding. Spare capacity in the
    // string covers that and the text is parsed in place; otherwise the parser copies it first.
    const bool padded = text.capacity() >= text.size() + simdjson::SIMDJSON_PADDING;
    dom::element document;
    if (auto error = r.parser.parse(text.data(), text.size(), !padded).get(document))
        return r.Refuse(std::string("not valid JSON (") + simdjson::error_message(error) + ")");
    dom::object root;
    if (document.get_object().get(root)) return r.Refuse("not a map (a JSON object)");
    if (!r.Size(root)) return false;
    dom::element layers;
    if (!Field(root, "layers", layers) || !layers.is_array())
        return r.Refuse("lacks a \"layers\" array");
    for (dom::element layer : dom::array(layers)) {
        if (layer.is_object())
            r.Layer(dom::object(layer));
        else
            r.Fault("a layer that is not an object is left out");
    }
    // Waits for the last layer, since a later one of the same name replaces the cells.
    r.CheckCellCounts();
    return true;
}

bool MapReader::Impl::Size(dom::object root) {
    const char* keys[] = {"width", "height"};
    int* values[] = {&data->width, &data->height};
    for (int i = 0; i < 2; ++i) {
        dom::element value;
        if (!Field(root, keys[i], value)) return Refuse(std::string("lacks \"") + keys[i] + "\"");
        if (!Whole(value, *values[i]))
            return Refuse(std::string("\"") + keys[i] + "\" is not a whole number");
    }
    if (data->width < 1 || data->width > widthLimit || data->height < 1 ||
        data->height > kMaxHeight)
        return Refuse("its size " + std::to_string(data->width) + " x " +
                      std::to_string(data->height) + " is outside 1.." +
                      std::to_string(widthLimit) + " x 1.." + std::to_string(kMaxHeight) +
                      " cells");
    return true;
}

void MapReader::Impl::Layer(dom::object layer) {
    dom::element name;
    if (!Field(layer, "name", name) || !name.is_string()) return;  // no name, no role
    const std::string_view role = std::string_view(name);
    if (role == "Collider") return Colliders(layer);
    if (role == "Chui ong") {
        MapData::ObjectLayer step;
        step.isCollider = false;
        dom::element objects;
        if (Field(layer, "objects", objects) && objects.is_array()) {
            step.pipes = dom::array(objects);
            step.hasPipes = true;
        }
        // Added even without an "objects" array; hasPipes is then false and the loader passes over
        // it.
        data->objectLayers.push_back(step);
        return;
    }
    if (int index = RoleOf(role); index >= 0) Cells(layer, index);
}

void MapReader::Impl::Cells(dom::object layer, int role) {
    dom::element values;
    // Returns before the cells are cleared, so an earlier good layer of this name stays.
    if (!Field(layer, "data", values) || !values.is_array()) {
        Fault(std::string("layer \"") + kRoleNames[role] +
              "\" has no \"data\" array; it is left out");
        return;
    }
    // The last layer of a name wins, so an earlier one is dropped here.
    std::vector<int>& cells = data->cells[role];
    cells.clear();
    data->hasLayer[role] = true;
    for (dom::element value : dom::array(values)) {
        int id = 0;
        // Negative ids miss this path and are taken by Whole; the loader treats them as empty.
        if (value.type() == element_type::INT64 && int64_t(value) >= 0 &&
            int64_t(value) <= std::numeric_limits<int>::max()) {
            id = static_cast<int>(int64_t(value));  // the usual case, taken first
        } else if (!Whole(value, id)) {
            Fault(std::string("layer \"") + kRoleNames[role] + "\" holds " + Shown(value) +
                  ", which is not a whole number; it is read as 0");
            // Whole may have written the front of the text, such as 12 from "12px".
            id = 0;
        }
        // A bad value still fills its cell, so those after it keep their column and row.
        cells.push_back(id);
    }
}

void MapReader::Impl::Colliders(dom::object layer) {
    MapData::ObjectLayer step;
    step.isCollider = true;
    step.firstPolygon = data->polygonCount();
    dom::element objects;
    if (Field(layer, "objects", objects) && objects.is_array()) {
        int index = 0;
        for (dom::element object : dom::array(objects))
            if (object.is_object()) Collider(dom::object(object), index++);
    }
    // Taken as a difference because Collider may leave objects out: going from 3 polygons to 5
    // gives first 3, count 2.
    step.polygonCount = data->polygonCount() - step.firstPolygon;
    data->objectLayers.push_back(step);
}

// One collider object: its anchor in whole pixels and its polygon in pixels from the anchor,
// turned into the map origin's local units with y up.
void MapReader::Impl::Collider(dom::object object, int index) {
    const std::string label = "collider object " + std::to_string(index);
    dom::element xValue, yValue, polygon;
    int x = 0, y = 0;
    if (!Field(object, "x", xValue) || !Field(object, "y", yValue) || !Whole(xValue, x) ||
        !Whole(yValue, y))
        return Fault(label + " has no whole-number \"x\" and \"y\"; it is left out");
    if (!Field(object, "polygon", polygon) || !polygon.is_array())
        return Fault(label + " has no \"polygon\"; it is left out");
    const size_t begin = data->colliderPoints.size();
    for (dom::element point : dom::array(polygon)) {
        dom::element px, py;
        float dx = 0, dy = 0;
        if (!point.is_object() || !Field(dom::object(point), "x", px) ||
            !Field(dom::object(point), "y", py) || !Decimal(px, dx) || !Decimal(py, dy)) {
            // Drops the points already added. Otherwise the next polygon, which begins where the
            // last kept one ended, would take them in.
            data->colliderPoints.resize(begin);
            return Fault(label +
                         " has a polygon point that is not a pair of numbers; it is left out");
        }
        // Anchor (112, 56) with point (56, 56) gives (1.68, -1.12).
        data->colliderPoints.push_back(
            {(x + dx) / kPixelsPerUnit, (-static_cast<float>(y) - dy) / kPixelsPerUnit});
    }
    data->polygonEnds.push_back(data->colliderPoints.size());
}

void MapReader::Impl::CheckCellCounts() {
    const size_t cells = static_cast<size_t>(data->width) * data->height;
    for (int role = 0; role < MapData::TileLayerCount; ++role) {
        auto& layer = data->cells[role];
        if (!data->hasLayer[role] || layer.size() == cells) continue;
        Fault("layer \"" + std::string(kRoleNames[role]) + "\" has " +
              std::to_string(layer.size()) + " cells instead of " + std::to_string(cells) +
              "; missing cells are empty and extra ones are ignored");
        // Gives the loader exactly width * height ids to index: a 10 x 2 map with 18 gets two
        // zeros at the end of its last row, one with 23 loses the last three.
        layer.resize(cells, 0);
    }
}

}  // namespace game
