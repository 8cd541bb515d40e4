#pragma once

#include "shell/G.h"

namespace tindrel {

enum class UnitSystem { Metric, Imperial };

/// What the setting `MetricSystem` says. Despite its name it is 0 for metric.
inline UnitSystem chosenUnitSystem()
{
    return G::getSettings("MetricSystem") == 0 ? UnitSystem::Metric : UnitSystem::Imperial;
}

} // namespace tindrel
