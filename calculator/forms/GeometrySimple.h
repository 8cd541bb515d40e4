#pragma once

#include "calculator/forms/CatalogueScreen.h"
#include "shell/Utils/SvgReader.h"

namespace tindrel {

/// The geometry calculator: a list of shapes, or one shape's drawing over its inputs and its results.
class GeometrySimple : public CatalogueScreen {
public:
    explicit GeometrySimple(int shape = 0);

private:
    void buildList();
    void openShape();
    void buildForm(const std::vector<svgElement>& drawing);
    void addDrawing(const std::vector<svgElement>& elements);
    void addResultBand();

    void convertCircle(const TxtEvents& edit);
    void calculate();
    void showResults(const CalculatorEvents& results);
    void removeResults();
    void clear();
    void switchUnits();

    Weak<DisplayObject> results_;
};

} // namespace tindrel
