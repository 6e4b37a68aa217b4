#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform {

// Whether cells keep CellSize or widen to fill each row.
enum class GridCellFit {
    Fixed,
    // CellSize is the least width: columns are as many as fit, and share the row's width; the height grows by
    // HeightPerWidth for each unit of width gained (9/16 for a card whose picture is 16:9, with text under it).
    StretchColumns,
};

// Children in rows of cells, left to right and top to bottom, all of one size, in units, with as many columns as
// fit the width. Main thread.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    GridCellFit CellFit() const { return _cellFit; }
    float HeightPerWidth() const { return _heightPerWidth; }
    void SetCellFit(GridCellFit fit, float heightPerWidth = 0);

    // The columns and the cell size the grid's current width gives.
    int Columns() const;
    Vec2 ActualCellSize() const;

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

private:
    int ColumnsFor(float width) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    GridCellFit _cellFit = GridCellFit::Fixed;
    float _heightPerWidth = 0;
};

} // namespace Platform
