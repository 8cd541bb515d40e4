#pragma once

#include "calculator/formulas/formulaEntry.h"
#include "shell/G.h"
#include "widgets/SimplestCombo/SimplestCombo.h"
#include "widgets/input/addInputNative.h"

namespace tindrel {

/// A caption over the fields for one number, named after its variable. Whenever one of its parts commits,
/// it raises `TxtEvents::TEXT_CHANGED` with the value and the variable.
class InputRow : public Container {
public:
    /// What is no number counts as 0.
    [[nodiscard]] virtual double getVal() const = 0;
    /// Raises no event. A length row is left empty by what is no length: a negative value, NaN or infinity.
    virtual void setVal(double value) = 0;

protected:
    explicit InputRow(const formulaInput& input);

    /// Puts a part below the caption, to the right of the parts so far.
    template <typename Part>
    Part& place(Part& part, double width)
    {
        part.setPosition(nextPlace_);
        nextPlace_.x += width + G::formMargin;
        return part;
    }

    addInputNative& addField(std::string_view unit, double width);
    /// A field that reports the value of the whole row.
    addInputNative& addLengthField(std::string_view unit, double width);
    void report(std::string text);

private:
    Point nextPlace_;
};

/// A plain number. It reports its field's text as it stands.
class inputClassic : public InputRow {
public:
    explicit inputClassic(const formulaInput& input);

    [[nodiscard]] double getVal() const override;
    void setVal(double value) override;

private:
    addInputNative& field_;
};

/// A length in metres, typed as metres and millimetres and shown to the setting `PrecisionMetric`.
class inputMetrics : public InputRow {
public:
    explicit inputMetrics(const formulaInput& input);

    [[nodiscard]] double getVal() const override;
    void setVal(double value) override;

private:
    addInputNative& metres_;
    addInputNative& millimetres_;
};

/// A length in feet: whole feet, whole inches and a fraction in the steps of the setting `PrecisionImperial`.
class inputImperial : public InputRow {
public:
    explicit inputImperial(const formulaInput& input);

    [[nodiscard]] double getVal() const override;
    void setVal(double value) override;

private:
    addInputNative& feet_;
    addInputNative& inches_;
    SimplestCombo& fraction_;
};

} // namespace tindrel
