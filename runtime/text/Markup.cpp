#include "runtime/text/Markup.h"

#include "runtime/qt/Conversions.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace tindrel {
namespace {

std::optional<Color> colorIn(const QString& attributes)
{
    static const QRegularExpression color(R"(\bcolor\s*=\s*['"]?#([0-9a-f]{6}))",
                                          QRegularExpression::CaseInsensitiveOption);
    const auto match = color.match(attributes);
    return match.hasMatch() ? std::optional{match.captured(1).toInt(nullptr, 16)} : std::nullopt;
}

/// Qt knows every entity's name. It is shown nothing but the entity, so there is nothing for it to load.
std::string characterOf(const QString& entity)
{
    if (entity == "&nbsp;")
        return "\u00a0";
    return QTextDocumentFragment::fromHtml("<pre>" + entity + "</pre>").toPlainText().toStdString();
}

class RunBuilder {
public:
    void text(const std::string& text)
    {
        if (text.empty())
            return;
        if (std::exchange(lineEndDue_, false) && !runs_.empty() && !runs_.back().text.ends_with('\n'))
            runs_.back().text += '\n';
        runs_.push_back({text, colors_.back(), underlines_ > 0, inItem_, std::exchange(itemDue_, false)});
    }

    void tag(const QString& name, bool closing, const QString& attributes)
    {
        if (name == "br") {
            text("\n");
        } else if (name == "u") {
            underlines_ = std::max(underlines_ + (closing ? -1 : 1), 0);
        } else if (name == "li" || name == "ul") {
            lineEndDue_ = true;
            inItem_ = itemDue_ = name == "li" && !closing;
        } else if (name == "font" && !closing) {
            const auto color = colorIn(attributes);
            colors_.push_back(color ? color : colors_.back());
        } else if (name == "font" && colors_.size() > 1) {
            colors_.pop_back();
        }
    }

    std::vector<TextRun> take() { return std::move(runs_); }

private:
    std::vector<TextRun> runs_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    int underlines_ = 0;
    bool inItem_ = false;
    bool itemDue_ = false;
    bool lineEndDue_ = false;
};

} // namespace

std::vector<TextRun> readMarkup(std::string_view html)
{
    static const QRegularExpression tagOrEntity(R"(<(/?)([A-Za-z]+)([^<>]*)>|&#?[A-Za-z0-9]+;)");
    const QString source = toQt(html);

    RunBuilder builder;
    qsizetype done = 0;
    for (const auto& match : tagOrEntity.globalMatch(source)) {
        builder.text(source.sliced(done, match.capturedStart() - done).toStdString());
        if (match.hasCaptured(2))
            builder.tag(match.captured(2).toLower(), match.capturedLength(1) > 0, match.captured(3));
        else
            builder.text(characterOf(match.captured()));
        done = match.capturedEnd();
    }
    builder.text(source.sliced(done).toStdString());
    return builder.take();
}

std::string escapeHtml(std::string_view text)
{
    return toQt(text).toHtmlEscaped().toStdString();
}

} // namespace tindrel
