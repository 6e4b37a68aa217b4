#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform {

// How many columns a grid has.
enum class GridConstraint {
    Flexible,         // as many as fit the width
    FixedColumnCount, // ConstraintCount columns
    FixedRowCount,    // as many as ConstraintCount rows need
};
// Whether cells keep CellSize or widen to fill each row.
enum class GridCellFit {
    Fixed,
    // CellSize is the least width: columns are as many as fit, and share the row's width; the height grows by
    // HeightPerWidth for each unit of width gained (9/16 for a card whose picture is 16:9, with text under it).
    StretchColumns,
};

// Children in rows of cells, left to right and top to bottom, all of one size, in units. Main thread.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    GridConstraint Constraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraint(GridConstraint constraint, int count = 1);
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
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 1;
    GridCellFit _cellFit = GridCellFit::Fixed;
    float _heightPerWidth = 0;
};

} // namespace Platform
