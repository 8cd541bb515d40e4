/*
 * Sends each line, unquoted, to Qt's debug log if the category lets it through.
 */
#include "runtime/core/Trace.h"

#include "runtime/qt/Conversions.h"

#include <QLoggingCategory>

namespace tindrel {

void trace(std::string_view line)
{
    static const QLoggingCategory category("tindrel", QtWarningMsg);
    qCDebug(category).noquote() << toQt(line);
}

} // namespace tindrel
