#pragma once

#include "runtime/files/Files.h"

namespace tindrel {

struct PickAnswer {
    enum class Outcome { Picked, Cancelled, Failed };

    Outcome outcome = Outcome::Failed;
    /// The picked file, as it is.
    Bytes bytes;
};

/// A screen of the system that yields one picture: the camera screen or the photo library.
/// Each request is answered exactly once.
class PictureSource {
public:
    virtual ~PictureSource() = default;

    [[nodiscard]] virtual bool available() { return false; }

    [[nodiscard]] virtual bool permitted() { return true; }
    virtual void requestPermission(const Callback<bool>& granted) { granted(permitted()); }

    virtual void pick(const Callback<const PickAnswer&>& answer) { answer({}); }
};

struct FileFilter {
    std::string description;
    /// Each pattern is followed by a semicolon: "*.jpg;".
    std::string patterns;
};

class FilePicker {
public:
    virtual ~FilePicker() = default;

    /// Answers exactly once; with a failure where there is no file picker.
    virtual void pick(const FileFilter& /*filter*/, const Callback<const PickAnswer&>& answer) { answer({}); }
};

} // namespace tindrel
