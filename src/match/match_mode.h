#pragma once

#include <memory>
#include <vector>

namespace game {

class GameController;
struct GameData;

// What one kind of match does its own way: where it starts, which stage, difficulty and bat it
// plays, how many bats stand at the plate, its ball limit, its combo star and its result.
// GameController keeps one for the whole scene; everything else it does the same in every mode.
//
// A new mode: a class below (or beside it) overriding what differs, a branch in Choose, and its
// own start and result in the controller.
class MatchMode {
  public:
    explicit MatchMode(GameController& g) : g_(g) {}
    virtual ~MatchMode() = default;
    MatchMode(const MatchMode&) = delete;
    MatchMode& operator=(const MatchMode&) = delete;

    // The mode the saved state asks for. firstPlay and firstPlayParallel: the first match of
    // that world has not been played yet.
    static std::unique_ptr<MatchMode> Choose(GameController& g, const GameData& d, bool firstPlay,
                                             bool firstPlayParallel);

    // Sets the scene up and opens the selection or starts the demonstration.
    virtual void Start() = 0;
    virtual int Stage() const = 0;
    virtual int Difficulty() const = 0;
    virtual int Bat() const;
    // The bats at the plate: 1, or 2 in the parallel world.
    virtual int Sides() const { return 1; }
    // The balls of a match before the extension, and what the extension adds; a run has none.
    virtual int BallLimit() const = 0;
    virtual int BallsPlus() const { return 0; }
    // A run plays UFO after UFO with every owned bat; a revenge run is the three-stage one.
    virtual bool IsRun() const { return false; }
    virtual bool IsRevenge3() const { return false; }
    // The mission star a combo of `combo` earns.
    virtual void ComboStar(int combo, std::vector<int>& stars) const = 0;
    // Coins, stars and the result screen once the win or lose view has played.
    virtual void ShowScore(bool isWin) = 0;

  protected:
    const GameData& Data() const;
    GameController& g_;
};

// A stage of the map with one bat.
class NormalMatch : public MatchMode {
  public:
    using MatchMode::MatchMode;
    void Start() override;
    int Stage() const override;
    int Difficulty() const override;
    int BallLimit() const override;
    int BallsPlus() const override;
    void ComboStar(int combo, std::vector<int>& stars) const override;
    void ShowScore(bool isWin) override;
};

// The first match after the first launch: stage 1 with bat 1, after a demonstration.
class FirstMatch : public NormalMatch {
  public:
    using NormalMatch::NormalMatch;
    void Start() override;
    int Stage() const override { return 1; }
    int Bat() const override { return 1; }
};

// The challenge run of stage 11: every UFO from stage 1 up with all owned bats.
class ChallengeRun : public MatchMode {
  public:
    using MatchMode::MatchMode;
    void Start() override;
    int Stage() const override;
    int Difficulty() const override;
    int BallLimit() const override { return 0; }
    bool IsRun() const override { return true; }
    void ComboStar(int combo, std::vector<int>& stars) const override;
    void ShowScore(bool isWin) override;
};

// A three-stage revenge run. Picked before the first match too, then at stage 1 with bat 1.
class RevengeRun : public ChallengeRun {
  public:
    RevengeRun(GameController& g, bool isFirstPlay) : ChallengeRun(g), isFirstPlay_(isFirstPlay) {}
    int Stage() const override;
    int Difficulty() const override;
    int Bat() const override;
    bool IsRevenge3() const override { return true; }

  private:
    bool isFirstPlay_;
};

// The parallel world: two bats, two lanes, one UFO.
class ParallelMatch : public MatchMode {
  public:
    using MatchMode::MatchMode;
    void Start() override;
    // The saved stage and difficulty; a damaged record plays stage 1 at difficulty 1.
    int Stage() const override;
    int Difficulty() const override;
    int Sides() const override { return 2; }
    int BallLimit() const override;
    int BallsPlus() const override;
    void ComboStar(int combo, std::vector<int>& stars) const override;
    void ShowScore(bool isWin) override;
};

// The first parallel match: a demonstration, then the selection and a real match.
class FirstParallelMatch : public ParallelMatch {
  public:
    using ParallelMatch::ParallelMatch;
    void Start() override;
};

}  // namespace game
