#include "game/level/MapReader.h"

#include <simdjson.h>

#include <charconv>
#include <system_error>

#include "engine/core/Log.h"

namespace game {

namespace ondemand = simdjson::ondemand;

namespace {

constexpr float kPixelsPerUnit = 100;

// A scalar's text: a number as written, a string without its quotes.
std::string_view TokenText(std::string_view token) {
    while (!token.empty() && (token.back() == ' ' || token.back() == '\n' || token.back() == '\r' ||
                              token.back() == '\t'))
        token.remove_suffix(1);
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"')
        token = token.substr(1, token.size() - 2);
    return token;
}

bool ParseWhole(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end && !text.empty();
}

bool ParseDecimal(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end && !text.empty();
}

// A value as a log line shows it: scalars as written (cut short), containers by their kind.
std::string Shown(std::string_view token) {
    if (token.starts_with('{')) return "an object";
    if (token.starts_with('[')) return "an array";
    return std::string(TokenText(token).substr(0, 40));
}

int RoleOf(std::string_view name) {
    if (name == "bg") return MapData::Bg;
    if (name == "Map") return MapData::Map;
    if (name == "Item") return MapData::Item;
    if (name == "Monster") return MapData::Monster;
    return -1;
}

const char* const kRoleNames[] = {"bg", "Map", "Item", "Monster"};

}  // namespace

struct MapReader::Impl {
    ondemand::parser parser;
    simdjson::dom::parser validator;
    std::string_view mapName;
    MapData* data = nullptr;
    std::set<std::string, std::less<>> reported;  // faults already logged for this map

    std::string Prefix() const { return "Map " + std::string(mapName) + ": "; }
    void Fault(const std::string& line) {
        if (reported.insert(line).second) engine::Log::Error(Prefix() + line);
    }
    bool Refuse(const std::string& why) {
        engine::Log::Error(Prefix() + why + "; the level cannot be built");
        return false;
    }
    bool Invalid(simdjson::error_code error) {
        return Refuse(std::string("not valid JSON (") + simdjson::error_message(error) + ")");
    }

    // Reads a field's value as a whole number. Missing fields and other faults give false.
    simdjson::error_code Whole(ondemand::object& object, std::string_view key, int& out, bool& ok) {
        std::string_view token;
        auto error = object.find_field_unordered(key).raw_json_token().get(token);
        ok = !error && ParseWhole(TokenText(token), out);
        return error == simdjson::NO_SUCH_FIELD || error == simdjson::INCORRECT_TYPE
                   ? simdjson::SUCCESS
                   : error;
    }
    simdjson::error_code Decimal(ondemand::object& object, std::string_view key, float& out,
                                 bool& ok) {
        std::string_view token;
        auto error = object.find_field_unordered(key).raw_json_token().get(token);
        ok = !error && ParseDecimal(TokenText(token), out);
        return error == simdjson::NO_SUCH_FIELD || error == simdjson::INCORRECT_TYPE
                   ? simdjson::SUCCESS
                   : error;
    }

    bool Size(ondemand::object& root);
    simdjson::error_code Layer(ondemand::object& layer);
    simdjson::error_code Cells(ondemand::object& layer, int role);
    simdjson::error_code Colliders(ondemand::object& layer);
    simdjson::error_code Collider(ondemand::object& object, int index);
    simdjson::error_code Pipes(ondemand::object& layer);
};

MapReader::MapReader() : impl_(std::make_unique<Impl>()) {}
MapReader::~MapReader() = default;

bool MapReader::Read(std::string_view mapName, const std::string& text, MapData& out) {
    Impl& r = *impl_;
    r.mapName = mapName;
    r.data = &out;
    r.reported.clear();
    out.Clear();

    simdjson::padded_string copy;
    simdjson::padded_string_view view(text.data(), text.size(), text.capacity());
    if (text.capacity() < text.size() + simdjson::SIMDJSON_PADDING) {
        copy = simdjson::padded_string(text);
        view = copy;
    }
    // The reader below looks only at what the level needs, so on its own it would let a fault
    // elsewhere in the file pass; a full check first costs a few tens of microseconds.
    simdjson::dom::element checked;
    if (auto error = r.validator.parse(view.data(), view.size(), false).get(checked))
        return r.Invalid(error);
    if (!checked.is_object()) return r.Refuse("not a map (a JSON object)");
    ondemand::document doc;
    if (auto error = r.parser.iterate(view).get(doc)) return r.Invalid(error);
    ondemand::object root;
    auto error = doc.get_object().get(root);
    if (error) return r.Invalid(error);
    if (!r.Size(root)) return false;

    ondemand::array layers;
    error = root.find_field_unordered("layers").get_array().get(layers);
    if (error == simdjson::NO_SUCH_FIELD || error == simdjson::INCORRECT_TYPE)
        return r.Refuse("lacks a \"layers\" array");
    if (error) return r.Invalid(error);
    for (auto element : layers) {
        ondemand::object layer;
        error = element.get_object().get(layer);
        if (error == simdjson::INCORRECT_TYPE) {
            r.Fault("a layer that is not an object is left out");
            continue;
        }
        if (!error) error = r.Layer(layer);
        if (error) return r.Invalid(error);
    }
    const size_t cells = static_cast<size_t>(out.width) * out.height;
    for (int role = 0; role < MapData::TileLayerCount; ++role) {
        auto& layer = out.cells[role];
        if (!out.hasLayer[role] || layer.size() == cells) continue;
        r.Fault("layer \"" + std::string(kRoleNames[role]) + "\" has " +
                std::to_string(layer.size()) + " cells instead of " + std::to_string(cells) +
                "; missing cells are empty and extra ones are ignored");
        layer.resize(cells, 0);
    }
    return true;
}

bool MapReader::Impl::Size(ondemand::object& root) {
    const char* keys[] = {"width", "height"};
    int* values[] = {&data->width, &data->height};
    for (int i = 0; i < 2; ++i) {
        std::string_view token;
        auto error = root.find_field_unordered(keys[i]).raw_json_token().get(token);
        if (error == simdjson::NO_SUCH_FIELD)
            return Refuse(std::string("lacks \"") + keys[i] + "\"");
        if (error) return Invalid(error);
        if (!ParseWhole(TokenText(token), *values[i]))
            return Refuse(std::string("\"") + keys[i] + "\" is not a whole number");
    }
    if (data->width < 1 || data->width > kMaxWidth || data->height < 1 || data->height > kMaxHeight)
        return Refuse("its size " + std::to_string(data->width) + " x " +
                      std::to_string(data->height) + " is outside 1.." + std::to_string(kMaxWidth) +
                      " x 1.." + std::to_string(kMaxHeight) + " cells");
    return true;
}

simdjson::error_code MapReader::Impl::Layer(ondemand::object& layer) {
    std::string_view name;
    auto error = layer.find_field_unordered("name").get_string().get(name);
    if (error == simdjson::NO_SUCH_FIELD || error == simdjson::INCORRECT_TYPE)
        return simdjson::SUCCESS;  // a layer without a name has no role
    if (error) return error;
    if (name == "Collider") return Colliders(layer);
    if (name == "Chui ong") return Pipes(layer);
    int role = RoleOf(name);
    return role < 0 ? simdjson::SUCCESS : Cells(layer, role);
}

simdjson::error_code MapReader::Impl::Cells(ondemand::object& layer, int role) {
    ondemand::array values;
    auto error = layer.find_field_unordered("data").get_array().get(values);
    if (error == simdjson::NO_SUCH_FIELD || error == simdjson::INCORRECT_TYPE) {
        Fault(std::string("layer \"") + kRoleNames[role] +
              "\" has no \"data\" array; it is left out");
        return simdjson::SUCCESS;
    }
    if (error) return error;
    // The last layer of a name wins, so an earlier one is dropped here.
    std::vector<int>& cells = data->cells[role];
    cells.clear();
    cells.reserve(static_cast<size_t>(data->width) * data->height);
    data->hasLayer[role] = true;
    for (auto element : values) {
        std::string_view token;
        if ((error = element.raw_json_token().get(token))) return error;
        int id = 0;
        if (!ParseWhole(TokenText(token), id)) {
            Fault(std::string("layer \"") + kRoleNames[role] + "\" holds " + Shown(token) +
                  ", which is not a whole number; it is read as 0");
            id = 0;
        }
        cells.push_back(id);
    }
    return simdjson::SUCCESS;
}

simdjson::error_code MapReader::Impl::Colliders(ondemand::object& layer) {
    MapData::ObjectLayer step;
    step.isCollider = true;
    step.firstPolygon = data->polygonCount();
    ondemand::array objects;
    auto error = layer.find_field_unordered("objects").get_array().get(objects);
    if (error && error != simdjson::NO_SUCH_FIELD && error != simdjson::INCORRECT_TYPE)
        return error;
    if (!error) {
        int index = 0;
        for (auto element : objects) {
            ondemand::object object;
            error = element.get_object().get(object);
            if (error == simdjson::INCORRECT_TYPE) continue;
            if (error || (error = Collider(object, index++))) return error;
        }
    }
    step.polygonCount = data->polygonCount() - step.firstPolygon;
    data->objectLayers.push_back(step);
    return simdjson::SUCCESS;
}

// One collider object: its anchor in whole pixels and its polygon in decimal pixels from the
// anchor, turned into the map origin's local units with y up.
simdjson::error_code MapReader::Impl::Collider(ondemand::object& object, int index) {
    const std::string label = "collider object " + std::to_string(index);
    int x = 0, y = 0;
    bool okX = false, okY = false;
    if (auto error = Whole(object, "x", x, okX)) return error;
    if (auto error = Whole(object, "y", y, okY)) return error;
    if (!okX || !okY) {
        Fault(label + " has no whole-number \"x\" and \"y\"; it is left out");
        return simdjson::SUCCESS;
    }
    ondemand::array polygon;
    auto error = object.find_field_unordered("polygon").get_array().get(polygon);
    if (error == simdjson::NO_SUCH_FIELD || error == simdjson::INCORRECT_TYPE) {
        Fault(label + " has no \"polygon\"; it is left out");
        return simdjson::SUCCESS;
    }
    if (error) return error;
    const size_t begin = data->colliderPoints.size();
    bool complete = true;
    for (auto element : polygon) {
        ondemand::object point;
        error = element.get_object().get(point);
        float px = 0, py = 0;
        bool okPx = false, okPy = false;
        if (!error) error = Decimal(point, "x", px, okPx);
        if (!error) error = Decimal(point, "y", py, okPy);
        if (error && error != simdjson::INCORRECT_TYPE) return error;
        complete = complete && !error && okPx && okPy;
        data->colliderPoints.push_back(
            {(x + px) / kPixelsPerUnit, (-static_cast<float>(y) - py) / kPixelsPerUnit});
    }
    if (!complete) {
        Fault(label + " has a polygon point that is not a pair of numbers; it is left out");
        data->colliderPoints.resize(begin);
        return simdjson::SUCCESS;
    }
    data->polygonEnds.push_back(data->colliderPoints.size());
    return simdjson::SUCCESS;
}

simdjson::error_code MapReader::Impl::Pipes(ondemand::object& layer) {
    MapData::ObjectLayer step;
    step.isCollider = false;
    ondemand::array objects;
    auto error = layer.find_field_unordered("objects").get_array().get(objects);
    if (!error) error = objects.raw_json().get(step.pipes);
    if (error && error != simdjson::NO_SUCH_FIELD && error != simdjson::INCORRECT_TYPE)
        return error;
    data->objectLayers.push_back(step);
    return simdjson::SUCCESS;
}

}  // namespace game
