#pragma once

#include "shell/QV.h"
#include "tests/support/AppTest.h"
#include "widgets/GraphicElements/Backgrounds.h"

namespace tindrel {

/// Puts widgets on a blank screen, and notes what they report.
class WidgetTest : public AppTest {
protected:
    template <typename Widget, typename... Arguments>
    Widget& place(Point position, Arguments&&... arguments)
    {
        if (QV::Level3->children().empty())
            QV::Level3->add<ContentsWithBackground>();
        auto& widget = QV::Level3->add<Widget>(std::forward<Arguments>(arguments)...);
        widget.setPosition(position);
        return widget;
    }

    /// Notes the type of each such event, followed by what `detail` makes of it.
    template <typename Event, typename Detail>
    void note(EventDispatcher& widget, EventType<Event> type, Detail detail)
    {
        stage().listen(widget, type, [this, detail](const Event& event) {
            reports_.push_back(
                (testing::Message() << event.type.name << ' ' << std::invoke(detail, event)).GetString());
        });
    }

    /// Since the last call.
    Lines reports() { return std::exchange(reports_, {}); }

private:
    Lines reports_;
};

} // namespace tindrel
