/*
 * Implements Services on Qt for the running program. Sounds go to a player made at construction,
 * and speech goes to an engine made at the first speak. Message boxes take the parent given
 * through setDialogParent. Clocks, random numbers, logging and quitting are handled in place, and
 * quitRequested and quitStatus let the caller see the first quit after the event loop ends.
 */
#pragma once
// The services of the running program, on Qt: QSoundEffect, espeak-ng, QMessageBox,
// QDesktopServices, QProcess and the system clock.

#include "shell/core/Services.h"

#include <QElapsedTimer>
#include <memory>
#include <random>

class QWidget;
class SoundPlayer;
class SpeechEngine;

class QtServices : public Services {
public:
    explicit QtServices(bool logEvents);
    ~QtServices() override;

    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }

    void playSound(const QString& path) override;
    void speak(const QString& text) override;
    MessageAnswer message(const QString& text, MessageIcon icon, MessageButtons buttons,
                          const QString& title) override;
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    QTime timeOfDay() override;
    QDateTime now() override;
    qint64 tickCount() override;
    void reseedRandom() override;
    double nextUniform() override;
    void warn(const QString& line) override;
    void log(const QString& line) override;
    void quit(int status) override;

    bool quitRequested() const { return quitRequested_; }
    int quitStatus() const { return quitStatus_; }

private:
    bool logEvents_;
    // Null until setDialogParent; boxes shown before then have no parent.
    QWidget* dialogParent_ = nullptr;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<SpeechEngine> speech_;
    QElapsedTimer clock_;
    // Default-seeded until reseedRandom; nextUniform takes its top 53 bits.
    std::mt19937_64 random_;
    quint64 reseedCount_ = 0;
    // Set by the first quit; later calls return early, so quitStatus_ keeps the first status.
    bool quitRequested_ = false;
    int quitStatus_ = 0;
};
