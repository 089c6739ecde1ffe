#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace sinuet {

class Form;
class PictureWidget;
class WindowRegistry;

// Plays seeded, reproducible random user actions on the program's windows through
// the same control lookup and actions as the automation mode, checking after each
// one that nothing went wrong.
class RandomDriver {
public:
    explicit RandomDriver(std::uint64_t seed);
    ~RandomDriver();

    // Runs `events` actions; false at the first failure (reported on stderr with
    // the seed and the last actions).
    bool run(long events);

    long actions() const { return actions_; }
    long ticks() const { return ticks_; }
    long messages() const { return messages_; }
    long quits() const { return quits_; }
    // Resident size (bytes) at the half and at the end of the last run.
    long long residentAtHalf() const { return rssHalf_; }
    long long residentAtEnd() const { return rssEnd_; }
    // Heap in use (bytes) after so many actions, forty times over a run.
    const std::vector<std::pair<long, long long>> &samples() const { return samples_; }
    // How fast the heap in use grew over the second half, in MB per 100 000
    // actions.
    double growthPer100k() const;

    // Texts a class of students might type.
    static QStringList nastyTexts();

private:
    void step();
    QString randomText();
    QString randomNumberText();
    // One action written in the script language, through the script runner.
    void scripted(Form *active);
    // In-between frames of the window's animation at random fractions.
    void inBetween(Form *window);
    void probeByHand(Form *active, PictureWidget *picture);
    void pictureByKeys(PictureWidget *picture);
    // The window's set-up saved as a lesson and opened again: it must come back.
    void lessonRoundTrip(Form *active);
    bool check(QString &why);
    // Where a save goes: a folder of the driver's own holding a pipe, a socket and
    // a link to the pipe beside what saves leave, or a name there with or without
    // an ending, or a folder that is not there.
    QString savePath();
    bool groundIntact(QString &why);
    void note(const QString &action);
    int pick(int n);

    std::uint64_t seed_;
    std::mt19937_64 rng_;
    std::unique_ptr<WindowRegistry> registry_;
    std::deque<QString> recent_;
    long actions_ = 0;
    long ticks_ = 0;
    long messages_ = 0;
    long quits_ = 0;
    bool lastWasTick_ = false;
    bool frameChangedState_ = false;
    long long rssHalf_ = 0;
    long long rssEnd_ = 0;
    std::vector<std::pair<long, long long>> samples_;
    // How far each picture's calls were checked, and since which Cls.
    // (A picture deleted and another made at its address is told apart by `who`.)
    struct CheckedOps {
        QPointer<PictureWidget> who;
        std::uint64_t clears = 0;
        std::size_t count = 0;
    };
    std::map<const PictureWidget *, CheckedOps> checkedOps_;
    std::unique_ptr<QTemporaryDir> ground_;
    QString lessonFault_;
    long saves_ = 0;
    long savesChecked_ = 0;
};

long long residentBytes();
// The bytes the program's heap holds in use: unlike the resident size, it falls
// again when memory is freed, so it shows a leak rather than a high-water mark.
long long heapInUseBytes();

} // namespace sinuet
