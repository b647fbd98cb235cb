#pragma once

#include <string>
#include <vector>

#include "runtime/draw_list.hpp"

namespace zoppel {

struct Cell {
    DrawList picture;
    Rect view;
    std::string caption;
};

struct Grid {
    int columns;
    int rows;
    Point cell;  ///< In pixels.
};

/// Writes the cells to `<prefix>-1.png`, `<prefix>-2.png` and so on, and prints the names.
void writeSheets(const std::vector<Cell>& cells, const Grid& grid, const std::string& prefix);

/// Every person in every mood and gesture, and the pets.
void writeCast(const std::string& prefix);
/// The whole scene before every press that wins a level.
void writeWishes(int level, const std::string& prefix);
/// The scene before one of those presses, as the player sees it.
void writeScene(int level, int press, const std::string& file);
/// A few frames of every action of a level, or of one character's labels, or of one label.
void writeActions(int level, const std::string& prefix, const std::string& character, const std::string& label);

}  // namespace zoppel
