#pragma once

#include "calculator/forms/CatalogueScreen.h"

namespace tindrel {

/// The unit converter: a grid of quantities, or a form with one field for each unit of a quantity.
/// Leaving a field rewrites them all.
class UnitConverterSimple : public CatalogueScreen {
public:
    explicit UnitConverterSimple(int quantity = 0);

private:
    void buildGrid();
    void buildForm();
    void convert(const TxtEvents& edit);
};

} // namespace tindrel
