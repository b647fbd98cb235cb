/*
 * Lays captioned pictures out in rows, left to right, and writes a PNG for each page; a page's
 * captions gather in one list, drawn after its pictures.
 */
#include "contact_sheet.hpp"

#include <iostream>
#include <stdexcept>

#include "cast/palette.hpp"
#include "platform/headless/picture.hpp"
#include "runtime/canvas.hpp"

namespace zoppel {

void writeSheets(const std::vector<Cell>& cells, const Grid& grid, const std::string& prefix) {
    constexpr double kCaptionHeight = 18;
    const Point step = grid.cell + Point{3, kCaptionHeight};
    const int count = static_cast<int>(cells.size());
    // Both columns and rows must be above zero, since this is the loop's stride and columns is a
    // divisor.
    const int toAPage = grid.columns * grid.rows;

    for (int first = 0; first < count; first += toAPage) {
        const int onPage = std::min(toAPage, count - first);
        // Rounded up, so that the last page is no taller than it needs: 32 cells at 6 by 5 leave
        // 2, and (2 + 5) / 6 gives one row.
        const int rows = (onPage + grid.columns - 1) / grid.columns;
        const Rect page{0, 0, step.x * grid.columns, step.y * rows};
        Picture picture(static_cast<int>(page.width), static_cast<int>(page.height), palette::kCream);
        DrawList captions;
        Canvas lettering(bakedArt(), captions, 0);
        for (int i = 0; i < onPage; ++i) {
            const Cell& cell = cells[static_cast<std::size_t>(first) + i];
            const int row = i / grid.columns;
            const Point corner{step.x * (i % grid.columns), step.y * row + kCaptionHeight};
            picture.draw(cell.picture, cell.view, Rect::between(corner, corner + grid.cell));
            lettering.text(cell.caption, corner + Point{4, -kCaptionHeight / 2}, 13, Align::Left);
        }
        // The same rectangle as view and target keeps the captions at their pixel positions.
        picture.draw(captions, page, page);

        const std::string file = prefix + "-" + std::to_string(first / toAPage + 1) + ".png";
        if (!picture.writePng(file)) throw std::runtime_error("cannot write " + file);
        std::cout << file << '\n';
    }
}

}  // namespace zoppel
