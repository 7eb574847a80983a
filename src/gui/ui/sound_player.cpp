#include "ui/sound_player.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace cw::gui {

SoundPlayer::SoundPlayer(QString folder) : folder_(std::move(folder)) {}

SoundPlayer::~SoundPlayer() {
    qDeleteAll(effects_);
}

bool SoundPlayer::Audible() const {
    if (!audible_)
        audible_ = !QMediaDevices::defaultAudioOutput().isNull();
    return *audible_;
}

QString SoundPlayer::FileOf(const QString& name) const {
    return QDir(folder_).filePath(name + ".wav");
}

QSoundEffect* SoundPlayer::Effect(const QString& name) {
    if (const auto found = effects_.constFind(name); found != effects_.constEnd())
        return found.value();
    QSoundEffect* effect = nullptr;
    const QString file = FileOf(name);
    if (QFileInfo::exists(file)) {
        effect = new QSoundEffect();
        effect->setSource(QUrl::fromLocalFile(file));
    }
    effects_.insert(name, effect);
    return effect;
}

void SoundPlayer::Play(const QString& name) {
    requested_.append(name);
    if (!Audible())
        return;
    if (QSoundEffect* effect = Effect(name))
        effect->play();
}

void SoundPlayer::Stop() {
    for (QSoundEffect* effect : std::as_const(effects_))
        if (effect)
            effect->stop();
}

} // namespace cw::gui
