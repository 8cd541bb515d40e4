#pragma once

#include "shell/MyEvents/MyEvents.h"
#include "shell/Scene.h"

namespace tindrel {

class BigButton;

/// A question with Yes and No. It answers once, with `YesNoEvents`, and waits to be removed.
class confirmScene : public Scene {
public:
    explicit confirmScene(std::string_view question, std::string value = "");

    /// Answers No.
    void cancelit() override { answer(YesNoEvents::NO_PRESSED); }

private:
    void answer(YesNoEvents::Type type);

    /// The text to hand back with the answer, mostly the name of what is to be deleted.
    std::string delstr;
    /// The width of the content.
    double MAXW;
    BigButton* YESbtn = nullptr;
    BigButton* NObtn = nullptr;
};

/// A message with an OK button. `Main::alertt` shows one.
class alertScene : public Scene {
public:
    explicit alertScene(std::string_view message, std::string value = "");

    /// Answers OK.
    void cancelit() override;

private:
    /// The text to hand back with the answer.
    std::string yv;
};

/// Asks the question, which is markup. Either answer removes the dialog, even if the owner has gone by
/// then; after a Yes, the owner gets the value back.
void askYesNo(Owner& owner, std::string_view question, std::string value,
              std::function<void(const std::string&)> onYes);

} // namespace tindrel
