#pragma once
// The rules of the falling-words game without any drawing: the words taken
// from the text, the falling block and its speed, the pile of landed words,
// score and level, and what a key or a clock tick does. The game window
// (CFallingWordsGame) draws whatever the returned effects name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One thing to draw or sound after an event, in order.
struct CGameOp {
  enum class Kind {
    kDrawFalling,  // the falling word as it stands after the event
    kDrawPile,     // pile entry m_nIndex at (m_nX, m_nY)
    kErase,        // the block at (m_nX, m_nY)
    kScore,        // m_nOld replaced by m_nNew
    kLevel,        // m_nNew
    kSound,        // WAVE m_nIndex
  };
  Kind m_kind = Kind::kDrawFalling;
  int m_nX = 0;
  int m_nY = 0;
  int m_nIndex = 0;
  std::uint32_t m_nOld = 0;
  std::uint32_t m_nNew = 0;
};

struct CGameEffects {
  std::array<CGameOp, 12> m_arrOps{};
  int m_nOps = 0;
  bool m_bGameOver = false;  // the game is over: the window reports it to itself

  void Add(const CGameOp& op) {
    if (m_nOps < static_cast<int>(m_arrOps.size())) m_arrOps[static_cast<std::size_t>(m_nOps++)] = op;
  }
};

class CGameEngine {
 public:
  static constexpr int kBlockWidth = 200;
  static constexpr int kBlockHeight = 40;
  static constexpr int kFallStep = 40;
  static constexpr int kTopMargin = 60;
  static constexpr int kSideMargin = 10;
  static constexpr int kLevelSpan = 2000;
  static constexpr double kInitialSpeed = 20.0;
  static constexpr double kSpeedUpPerWord = 0.8;
  static constexpr std::size_t kPileCapacity = 11;
  static constexpr int kLandWave = 384;
  static constexpr int kWrongWave = 388;

  struct CPiled {
    std::string m_strWord;
    int m_nTyped = 0;
  };

  using CharWidthFn = std::function<int(unsigned char)>;

  // Widths of every byte in the block font, read once.
  void SetCharWidths(const CharWidthFn& fnWidth);
  void SetSound(bool bOn) { m_bSound = bOn; }
  // The client size; the falling block goes to the top of its column.
  void SetClientSize(int nWidth, int nHeight);

  // Takes the whole text and its first word.
  CGameEffects SetText(std::string strText);
  CGameEffects TypeKey(unsigned nChar);
  // One event of the game clock.
  CGameEffects Tick();

  std::uint32_t GetScore() const { return m_nScore; }
  int GetLevel() const { return m_nLevel; }
  int GetLevelBase() const { return m_nLevelBase; }
  double GetTicksPerStep() const { return m_dTicksPerStep; }
  double GetBaseTicksPerStep() const { return m_dBaseTicksPerStep; }
  double GetTick() const { return m_dTick; }
  const std::string& GetWord() const { return m_strWord; }
  int GetTyped() const { return m_nTyped; }
  int GetBlockX() const { return m_nBlockX; }
  int GetBlockY() const { return m_nBlockY; }
  const std::vector<CPiled>& GetPile() const { return m_arrPile; }
  int GetPileHeight() const { return m_nPileHeight; }
  std::size_t GetTextPosition() const { return m_nTextPos; }
  bool IsOver() const { return m_bOver; }
  int PileY(std::size_t nIndex) const { return kTopMargin + kBlockHeight * static_cast<int>(nIndex); }

 private:
  void NextWord(CGameEffects& fx);
  void SetScore(CGameEffects& fx, std::uint32_t nScore);
  void LevelUp(CGameEffects& fx);
  void RestartBlock(CGameEffects& fx);
  void Land(CGameEffects& fx);
  void Sound(CGameEffects& fx, int nWave) const;

  std::array<int, 256> m_arrWidth{};
  bool m_bSound = true;
  int m_nWidth = 450;
  int m_nHeight = 471;

  std::uint32_t m_nScore = 0;
  int m_nLevel = 0;
  int m_nLevelBase = 0;
  double m_dTick = 0;
  double m_dTicksPerStep = kInitialSpeed;
  double m_dBaseTicksPerStep = kInitialSpeed;
  std::string m_strText;
  std::size_t m_nTextPos = 0;
  std::string m_strWord;
  int m_nTyped = 0;
  int m_nBlockX = 0;
  int m_nBlockY = kTopMargin;
  std::vector<CPiled> m_arrPile;
  int m_nPileHeight = 0;
  bool m_bOver = false;
};
