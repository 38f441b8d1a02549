// Draws every picture, synthesises the sounds and writes them as the
// embedded resource data, its directory, and the caption icon file.
//   dactyra_resgen <data file> <directory source>
//   dactyra_resgen --caption-icon <caption icon file>
//   dactyra_resgen --desktop-icons <theme folder> <icon name>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "../../platform/gfx/CImageCodec.h"
#include "BmpWriter.h"
#include "CResourcePack.h"
#include "HandsArt.h"
#include "IconArt.h"
#include "KeyCapTable.h"
#include "KeyboardArt.h"
#include "PanelArt.h"
#include "SettingsArt.h"
#include "ShellArt.h"
#include "WaveSynth.h"

namespace {

// Builds the note stored beside a cap's picture, such as "key cap A (pressed)". The last look,
// "next", is the fallback when none of the other three numbers match, so nId must be one of this
// key's own four; AddKeyboard checks that before calling.
std::string CapNote(const KeyCap& key, int nId) {
  std::string name = key.m_szTop;
  // A pair cap is named by both legends, the lower one first: "1" below "!" gives "1 !".
  if (key.m_style == KeyStyle::kPair) name = std::string(key.m_szBottom) + " " + key.m_szTop;
  // Caps without a legend are told apart by width alone: over 100 counts as the space bar.
  if (name.empty()) name = key.m_rc.Width() > 100 ? "Space" : "blank";
  const char* look = nId == key.m_nNormal ? "normal" : nId == key.m_nPressed ? "pressed" : nId == key.m_nWrong ? "wrong" : "next";
  return "key cap " + name + " (" + look + ")";
}

// Draws the caps once and uses the same map twice: each cap is stored as its own picture, then the
// whole keyboard is composed from them, so the two cannot differ.
void AddKeyboard(CResourcePack& pack) {
  const std::map<int, CPixelImage> caps = keyboardart::DrawAllCaps();
  for (const auto& [nId, img] : caps) {
    // This note stays when no key in the table claims the number.
    std::string note = "key cap Shift (greyed, unused)";
    for (const KeyCap& key : keycaps::Keys()) {
      // The key table is searched for the first key that owns the number under any of its four
      // looks.
      if (nId == key.m_nNormal || nId == key.m_nPressed || nId == key.m_nWrong || nId == key.m_nNext) {
        note = CapNote(key, nId);
        break;
      }
    }
    pack.AddBitmap(nId, img, note);
  }
  pack.AddBitmap(129, keyboardart::DrawKeyboard(caps), "keyboard picture");
}

// The order here settles only where each picture lies in the data file, because WriteIndex sorts
// its rows by kind and number. A number may appear once per kind; a second use makes the pack
// invalid and main then writes nothing.
void AddPictures(CResourcePack& pack) {
  AddKeyboard(pack);
  pack.AddBitmap(359, handsart::DrawHands(), "hands on the home row");
  pack.AddBitmap(360, handsart::DrawMarker(), "finger marker (XOR)");
  pack.AddBitmap(348, shellart::DrawMenuItemEnglish(), "menu item picture, English");
  pack.AddBitmap(305, shellart::DrawMenuItemWubi(), "menu item picture, Wubi");
  pack.AddBitmap(374, shellart::DrawMenuInversion(), "menu item inversion (XOR)");
  pack.AddBitmap(300, shellart::DrawCaptionBoxes(), "pin box and close box");
  pack.AddBitmap(357, shellart::DrawSplash(), "splash picture");
  pack.AddBitmap(296, shellart::DrawWelcome(), "welcome and user-name background");
  pack.AddBitmap(297, shellart::DrawAbout(), "about picture");
  pack.AddBitmap(133, panelart::DrawLessonListBackground(), "lesson list background");
  pack.AddBitmap(390, panelart::DrawPanelBackground(), "panel and short list background");
  // Stored with 4 bits a pixel through Encode4, while the other pictures take the 24-bit default.
  pack.AddBitmap(372, panelart::DrawListHighlight(), "list highlight (XOR)", 4);
  pack.AddBitmap(361, panelart::DrawStartButton(false), "start button");
  pack.AddBitmap(362, panelart::DrawStartButton(true), "start button (pressed)");
  pack.AddBitmap(373, panelart::DrawWaterBlock(), "water texture of the game's word blocks");
  pack.AddBitmap(393, settingsart::DrawSwitch(false), "switch off (cross, N)");
  pack.AddBitmap(394, settingsart::DrawSwitch(true), "switch on (tick, Y)");
  pack.AddBitmap(395, settingsart::DrawArrow(true, false), "arrow up");
  pack.AddBitmap(396, settingsart::DrawArrow(true, true), "arrow up (pressed)");
  pack.AddBitmap(397, settingsart::DrawArrow(false, false), "arrow down");
  pack.AddBitmap(398, settingsart::DrawArrow(false, true), "arrow down (pressed)");
  pack.AddBitmap(399, settingsart::DrawOk(false), "OK");
  pack.AddBitmap(400, settingsart::DrawOk(true), "OK (pressed)");
  pack.AddBitmap(352, settingsart::DrawDownloadSite(false), "download site");
  pack.AddBitmap(355, settingsart::DrawDownloadSite(true), "download site (pressed)");
  // AddIcon reads the mask at every pixel of the picture, so both must be drawn at the same size.
  // Icons are a kind of their own, so 128 need only be unique among icons.
  pack.AddIcon(128, shellart::DrawIcon(32), shellart::DrawIconMask(32), "application icon");
}

// The milliseconds are typed in here and not measured from the samples, so a change to a sound's
// length needs a change here too. AddWave puts them in the index row's width field.
void AddSounds(CResourcePack& pack) {
  pack.AddWave(384, wavesynth::EncodeWave(wavesynth::SoftClick()), 40, "soft click");
  pack.AddWave(388, wavesynth::EncodeWave(wavesynth::ErrorBuzz()), 120, "error buzz");
}

// Binary mode keeps the bytes as given on every platform. A failed open leaves the stream in a
// failed state, so the write does nothing and the result is false.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Binary mode here keeps each line end a single "\n", also on Windows.
bool WriteText(const std::filesystem::path& path, const std::string& strText) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << strText;
  return static_cast<bool>(out);
}

// The icon theme's layout: <size>x<size>/apps/<name>.png and scalable/apps/<name>.svg.
bool WriteDesktopIcons(const std::filesystem::path& theme, const std::string& strName) {
  // Each size is drawn afresh, not scaled from a larger one. The first failure ends the run and
  // leaves the sizes already written in place.
  for (int nSize : {16, 32, 48, 64, 128, 256}) {
    const std::filesystem::path dir = theme / (std::to_string(nSize) + "x" + std::to_string(nSize)) / "apps";
    std::error_code ec;
    // With an error code this call does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(dir, ec);
    const iconart::TransparentPicture icon = iconart::DrawDesktopIcon(nSize);
    if (ec || !WriteFile((dir / (strName + ".png")).string(), imagecodec::EncodePngWithAlpha(icon.m_image, icon.m_arrAlpha))) {
      std::fprintf(stderr, "cannot write the %d-pixel icon under %s\n", nSize, dir.c_str());
      return false;
    }
  }
  const std::filesystem::path dir = theme / "scalable" / "apps";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !WriteText(dir / (strName + ".svg"), iconart::DesktopIconSvg())) {
    std::fprintf(stderr, "cannot write the scalable icon under %s\n", dir.c_str());
    return false;
  }
  return true;
}

}  // namespace

// Returns 0 on success, 1 when resources are invalid or a file cannot be written, and 2 for a
// wrong command line.
int main(int argc, char** argv) {
  // Tested before the plain form, which also has argc 3; otherwise the option would be taken for
  // the name of the data file.
  if (argc == 3 && std::string(argv[1]) == "--caption-icon") {
    if (WriteFile(argv[2], bmpwriter::Encode24(shellart::DrawCaptionIconFile()))) return 0;
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  if (argc == 4 && std::string(argv[1]) == "--desktop-icons") return WriteDesktopIcons(argv[2], argv[3]) ? 0 : 1;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data file> <directory source> | --caption-icon <file> | --desktop-icons <folder> <name>\n",
                 argv[0]);
    return 2;
  }
  CResourcePack pack;
  AddPictures(pack);
  AddSounds(pack);
  // Checked before any file is opened, so a number used twice leaves earlier output untouched.
  // Append has already printed the reason.
  if (!pack.IsValid()) return 1;
  // The index holds offsets into the data file, so both must come from the same run. If the data
  // cannot be written, the index is not attempted.
  if (!pack.WriteData(argv[1]) || !pack.WriteIndex(argv[2])) {
    std::fprintf(stderr, "cannot write the resource data\n");
    return 1;
  }
  return 0;
}
