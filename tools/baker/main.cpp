// Bakes the SVG sheets into the atlases that the game draws from.
//
//   zoppel-bake atlas <scene.index> <art folder> [--first <list>] <sheet.svg>...
//                                                                   the sheets of one scene; the list names the parts,
//                                                                   "sheet/part" a line, that go on atlases of their
//                                                                   own
//   zoppel-bake index <art.index> <scene.index>...                 the lettering, and the index of everything

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <span>
#include <sstream>

#include "packing.hpp"
#include "runtime/art_library.hpp"

namespace {

using namespace zoppel::baker;
using std::filesystem::path;

/// The names in a list, one a line; `#` begins a comment.
std::set<std::string> readList(const path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        for (std::string name; words >> name;) names.insert(name);
    }
    return names;
}

std::string bakeScene(const path& index, const path& folder, std::span<const path> sheets) {
    std::set<std::string> first;
    if (sheets.size() >= 2 && sheets[0] == "--first") {
        first = readList(sheets[1]);
        sheets = sheets.subspan(2);
    }
    std::vector<Part> parts;
    std::set<std::string> names;
    for (const path& sheet : sheets) {
        for (Part& part : renderSheet(sheet)) {
            if (!names.insert(part.record).second) throw std::runtime_error(part.record + " is drawn twice");
            parts.push_back(std::move(part));
        }
    }
    std::ostringstream records;
    bakeAtlases(std::move(parts), index.stem(), folder, records, first);
    return records.str();
}

std::string joinScenes(const path& index, std::span<const path> scenes) {
    std::ostringstream records;
    bakeAtlases(renderLettering(), "lettering", index.parent_path(), records);
    for (const path& scene : scenes) {
        std::ifstream in(scene);
        if (!in) throw std::runtime_error("cannot read " + scene.string());
        records << std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The index says its own checksum too: a changed number could well be read, and would show wrong pictures.
    const std::string all = records.str();
    records << "end " << std::hex << zoppel::checksumOf(all) << '\n';
    return records.str();
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<path> arguments(argv + 1, argv + argc);
    const std::span<const path> words(arguments);
    std::string records;
    if (words.size() >= 3 && words[0] == "atlas") {
        records = bakeScene(words[1], words[2], words.subspan(3));
    } else if (words.size() >= 2 && words[0] == "index") {
        records = joinScenes(words[1], words.subspan(2));
    } else {
        throw std::runtime_error(
            "usage: atlas <scene.index> <art folder> [--first <list>] <sheet>... | index <art.index> <scene>...");
    }
    if (!(std::ofstream(words[1]) << records << std::flush)) throw std::runtime_error("cannot write the index");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "zoppel-bake: " << error.what() << '\n';
    return 1;
}
