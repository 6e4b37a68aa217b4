#include "platform/ui/GridLayoutGroup.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void GridLayoutGroup::SetCellSize(Vec2 size) {
    if (size == _cellSize) return;
    _cellSize = glm::max(size, Vec2(0));
    Changed();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    if (spacing == _spacing) return;
    _spacing = spacing;
    Changed();
}

void GridLayoutGroup::SetCellFit(GridCellFit fit, float heightPerWidth) {
    _cellFit = fit;
    _heightPerWidth = heightPerWidth;
    Changed();
}

int GridLayoutGroup::ColumnsFor(float width) const {
    const int count = static_cast<int>(LayoutChildren().size());
    const float inner = width - GetPadding().Along(Axis::Horizontal);
    // A small allowance, so that a width meant to hold n cells exactly is not lost to rounding.
    const int fit =
        std::max(1, static_cast<int>(std::floor((inner + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
    return _cellFit == GridCellFit::StretchColumns ? fit : std::min(fit, std::max(count, 1));
}

int GridLayoutGroup::Columns() const { return ColumnsFor(OwnSize(Axis::Horizontal)); }

Vec2 GridLayoutGroup::ActualCellSize() const {
    if (_cellFit == GridCellFit::Fixed) return _cellSize;
    const int columns = Columns();
    const float inner = OwnSize(Axis::Horizontal) - GetPadding().Along(Axis::Horizontal);
    const float width =
        std::max(_cellSize.x, (inner - _spacing.x * static_cast<float>(columns - 1)) / static_cast<float>(columns));
    return {width, _cellSize.y + (width - _cellSize.x) * _heightPerWidth};
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    const Padding padding = GetPadding();
    if (axis == Axis::Horizontal) {
        const auto span = [&](int columns) {
            return padding.Along(axis) + _cellSize.x * static_cast<float>(columns) +
                   _spacing.x * static_cast<float>(std::max(columns - 1, 0));
        };
        const int preferred = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        SetTotals(axis, span(std::min(count, 1)), span(preferred), -1);
        return;
    }
    const int columns = Columns();
    const int rows = (count + columns - 1) / columns;
    const float height = padding.Along(axis) + ActualCellSize().y * static_cast<float>(rows) +
                         _spacing.y * static_cast<float>(std::max(rows - 1, 0));
    SetTotals(axis, height, height, -1);
}

void GridLayoutGroup::SetLayout(Axis axis) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int columns = Columns();
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    const Vec2 cell = ActualCellSize();
    const int i = AxisIndex(axis);
    const int lines = axis == Axis::Horizontal ? std::min(columns, static_cast<int>(children.size())) : rows;
    const float content = cell[i] * static_cast<float>(lines) + _spacing[i] * static_cast<float>(lines - 1);
    const float start = StartOffset(axis, content);
    for (size_t index = 0; index < children.size(); ++index) {
        const int column = static_cast<int>(index) % columns, row = static_cast<int>(index) / columns;
        const int line = axis == Axis::Horizontal ? column : row;
        PlaceChild(*children[index], axis, start + (cell[i] + _spacing[i]) * static_cast<float>(line), cell[i]);
    }
}

} // namespace Platform
