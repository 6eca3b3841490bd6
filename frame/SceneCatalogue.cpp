#include "frame/SceneCatalogue.h"

#include <map>

namespace {

using Row = SceneCatalogue::Row;

std::span<const Row>& table() {
    static std::span<const Row> rows;
    return rows;
}

std::map<std::string, SceneCatalogue::Factory, std::less<>>& links() {
    static std::map<std::string, SceneCatalogue::Factory, std::less<>> l;
    return l;
}

SceneCatalogue::Factory rowFactory(std::string_view name) {
    const Row* r = SceneCatalogue::row(name);
    return r && r->factory ? SceneCatalogue::Factory(r->factory) : SceneCatalogue::Factory();
}

}  // namespace

void SceneCatalogue::install(std::span<const Row> rows) {
    table() = rows;
    links().clear();
}

bool SceneCatalogue::installed() { return !table().empty(); }

std::span<const Row> SceneCatalogue::rows() { return table(); }

const Row* SceneCatalogue::row(std::string_view name) {
    for (const Row& r : table()) {
        if (name == r.name) return &r;
    }
    return nullptr;
}

SceneCatalogue::Factory SceneCatalogue::find(std::string_view name) {
    const auto it = links().find(name);
    return it != links().end() ? it->second : rowFactory(name);
}

SceneCatalogue::Factory& SceneCatalogue::link(std::string_view name) {
    auto& l = links();
    auto it = l.find(name);
    if (it == l.end()) it = l.emplace(std::string(name), rowFactory(name)).first;
    return it->second;
}

void SceneCatalogue::reset() { links().clear(); }

std::vector<std::string> SceneCatalogue::built() {
    std::vector<std::string> out;
    for (const Row& r : table()) {
        if (r.factory) out.emplace_back(r.name);
    }
    return out;
}
