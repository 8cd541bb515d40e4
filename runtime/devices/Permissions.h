#pragma once

#include "runtime/core/Owner.h"

#include <span>

namespace tindrel {

enum class PermissionStatus { Authorised, NotDetermined, ShouldExplain, Denied, Restricted, Unknown };

class PermissionService {
public:
    using Names = std::span<const std::string_view>;

    virtual ~PermissionService() = default;

    [[nodiscard]] virtual bool available() { return false; }

    /// The status of all the permissions together.
    [[nodiscard]] virtual PermissionStatus status(Names /*permissions*/) { return PermissionStatus::Unknown; }

    /// Asks the user, and answers exactly once: also when it cannot ask.
    virtual void request(Names /*permissions*/, const Callback<PermissionStatus>& answer)
    {
        answer(PermissionStatus::Unknown);
    }
};

} // namespace tindrel
