#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSoundEffect;

namespace cw::gui {

// The program's sounds: one short WAV file per cue name ("Foundation", "Undo", ...) in the sounds
// folder of the program folder, loaded at first use and played without waiting. Without an audio
// output, or for a name with no file, nothing is heard and nothing waits.
class SoundPlayer final {
public:
    explicit SoundPlayer(QString folder);
    ~SoundPlayer();

    void Play(const QString& name);
    void Stop();

    // Every cue asked for, in order: what the player would have heard.
    const QStringList& Requested() const { return requested_; }
    void ClearRequested() { requested_.clear(); }
    // Whether there is an audio output to play to; asked of the audio system at the first sound, not
    // at start-up, where it can take a while to answer.
    bool Audible() const;
    QString FileOf(const QString& name) const;

private:
    QSoundEffect* Effect(const QString& name);

    QString folder_;
    mutable std::optional<bool> audible_;
    QHash<QString, QSoundEffect*> effects_;
    QStringList requested_;
};

} // namespace cw::gui
