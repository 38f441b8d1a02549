// The script driver: each command and the input it produces.
#include <gtest/gtest.h>

#include "CScriptDriver.h"
#include "Keys.h"

namespace {

// Stands in for the program and writes each call from the driver as one short word, so a whole
// session compares as a string. "key A" becomes "kd65 ch97 ku65": key down, character, key up.
class CRecorder : public IScriptTarget {
 public:
  std::vector<std::string> m_log;
  void PushInput(const InputEvent& ev) override {
    switch (ev.m_kind) {
      case InputKind::kKeyDown: m_log.push_back("kd" + std::to_string(ev.m_nVirtKey) + (ev.m_bRepeat ? "r" : "")); break;
      case InputKind::kKeyUp: m_log.push_back("ku" + std::to_string(ev.m_nVirtKey)); break;
      case InputKind::kChar: m_log.push_back("ch" + std::to_string(ev.m_nChar)); break;
      // The size is in bytes. Two Chinese characters are expected as "tx4", two bytes each, where
      // UTF-8 would make six.
      case InputKind::kText: m_log.push_back("tx" + std::to_string(ev.m_strText.size())); break;
      case InputKind::kMouseDown: m_log.push_back("md" + Pt(ev)); break;
      case InputKind::kMouseUp: m_log.push_back("mu" + Pt(ev)); break;
      case InputKind::kMouseMove: m_log.push_back("mm" + Pt(ev)); break;
      case InputKind::kMouseWheel: m_log.push_back("mw" + std::to_string(ev.m_nWheel) + "@" + Pt(ev)); break;
      case InputKind::kCloseRequest: m_log.push_back("close"); break;
      case InputKind::kFocusIn: m_log.push_back("fin"); break;
      case InputKind::kFocusOut: m_log.push_back("fout"); break;
    }
  }
  // Only the request is logged. No time passes, so scripts with waits run at once.
  void StartWait(std::int64_t n) override { m_log.push_back("wait" + std::to_string(n)); }
  bool SaveShot(const std::string& path) override {
    m_log.push_back("shot " + path);
    // One agreed file name makes a shot fail, which lets the table check that the driver notes the
    // error and still runs the next line.
    return path != "fail.bmp";
  }
  // The clipboard's bytes, each as its number.
  void SetClipboardText(const std::string& strUtf8) override {
    std::string str = "clip";
    for (unsigned char ch : strUtf8) str += "." + std::to_string(ch);
    m_log.push_back(str);
  }

 private:
  // Position, then the flags held at that moment: 1 for the button, 4 for Shift, so Shift with the
  // button down reads "1,1/5". A release is logged with the button already off.
  static std::string Pt(const InputEvent& ev) {
    return std::to_string(ev.m_pt.x) + "," + std::to_string(ev.m_pt.y) + "/" + std::to_string(ev.m_nFlags);
  }
};

std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}

// A script, the log it must leave, and whether the driver must report an error. Rows without the
// third value expect none.
struct ScriptCase {
  const char* m_pszScript;
  const char* m_pszEvents;
  bool m_bErrors = false;
};

class ScriptCommands : public ::testing::TestWithParam<ScriptCase> {};

}  // namespace

TEST_P(ScriptCommands, ProduceTheInputOfARealSession) {
  const ScriptCase& c = GetParam();
  CScriptDriver driver;
  driver.LoadText(c.m_pszScript);
  CRecorder rec;
  int nGuard = 0;
  // Step does the work and returns false at the end of the script. The guard ends the loop after
  // 1000 steps, so a driver that never finishes fails the comparison instead of hanging the test.
  while (driver.Step(rec) && ++nGuard < 1000) {
  }
  EXPECT_EQ(Join(rec.m_log), c.m_pszEvents) << c.m_pszScript;
  // Checked apart from the log because a bad line produces no input yet does not stop the script:
  // "bogus 1" is an error, and the "key A" after it still gives its three events.
  EXPECT_EQ(driver.HadErrors(), c.m_bErrors) << c.m_pszScript;
}

// "key" presses a key whatever the case of its name, and the character follows Shift and Caps
// Lock, which cancel each other. "type" works from characters: it wraps Shift around "B", and
// lifts a Shift already held before "a" and presses it again after. It takes no account of Caps
// Lock, so "Ab" arrives as "aB" turned round: 65, then 98. Control+C gives character 3, and Alt
// gives none. A click sends a move only when the pointer is elsewhere, so a second click on the
// same spot has none.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptCommands,
    ::testing::Values(
        ScriptCase{"key A", "kd65 ch97 ku65"}, ScriptCase{"key a", "kd65 ch97 ku65"},
        ScriptCase{"key 1", "kd49 ch49 ku49"}, ScriptCase{"key 65", "kd65 ch97 ku65"},
        ScriptCase{"key RETURN\nkey BACK\nkey TAB\nkey ESCAPE\nkey SPACE",
                   "kd13 ch13 ku13 kd8 ch8 ku8 kd9 ch9 ku9 kd27 ch27 ku27 kd32 ch32 ku32"},
        ScriptCase{"key OEM_1\nkey SHIFT", "kd186 ch59 ku186 kd16 ku16"},
        ScriptCase{"down SHIFT\nkey A\nkey 2\nkey OEM_7\nup SHIFT\nkey A",
                   "kd16 kd65 ch65 ku65 kd50 ch64 ku50 kd222 ch34 ku222 ku16 kd65 ch97 ku65"},
        ScriptCase{"key CAPITAL\nkey A\ndown SHIFT\nkey A", "kd20 ku20 kd65 ch65 ku65 kd16 kd65 ch97 ku65"},
        ScriptCase{"down CONTROL\nkey C", "kd17 kd67 ch3 ku67"},
        ScriptCase{"down ALT\nkey F\nup ALT\nkey F", "kd18 kd70 ku70 ku18 kd70 ch102 ku70"},
        ScriptCase{"down A\ndown A\nup A", "kd65 kd65r ku65"},
        ScriptCase{"char 200", "ch200"},
        ScriptCase{"type aB!", "kd65 ch97 ku65 kd16 kd66 ch66 ku66 ku16 kd16 kd49 ch33 ku49 ku16"},
        ScriptCase{"type a b", "kd65 ch97 ku65 kd32 ch32 ku32 kd66 ch98 ku66"},
        ScriptCase{"down SHIFT\ntype a", "kd16 ku16 kd65 ch97 ku65 kd16"},
        ScriptCase{"key CAPITAL\ntype Ab", "kd20 ku20 kd65 ch65 ku65 kd16 kd66 ch98 ku66 ku16"},
        ScriptCase{"text 五笔", "tx4"},
        ScriptCase{"click 10 20", "mm10,20/0 md10,20/1 mu10,20/0"},
        ScriptCase{"click 10 20\nclick 10 20", "mm10,20/0 md10,20/1 mu10,20/0 md10,20/1 mu10,20/0"},
        ScriptCase{"dblclick 5 5", "mm5,5/0 md5,5/1 mu5,5/0 md5,5/1 mu5,5/0"},
        ScriptCase{"press 1 2\nmove 3 4\nrelease 5 6\nmove 5 6",
                   "mm1,2/0 md1,2/1 mm3,4/1 mm5,6/1 mu5,6/0 mm5,6/0"},
        ScriptCase{"down SHIFT\nclick 1 1", "kd16 mm1,1/4 md1,1/5 mu1,1/4"},
        // The wheel turns where the pointer is, and moves no pointer.
        ScriptCase{"move 7 8\nwheel -2\nwheel 1", "mm7,8/0 mw-240@7,8/0 mw120@7,8/0"},
        ScriptCase{"wheel 0\nwheel\nwheel x\nwheel 1 2", "", true},
        ScriptCase{"wait 250\nshot out.png\nfocus out\nfocus in", "wait250 shot out.png fout fin"},
        ScriptCase{"# comment\n\n   key A   \r\n", "kd65 ch97 ku65"},
        ScriptCase{"\xEF\xBB\xBFkey A", "kd65 ch97 ku65"},
        ScriptCase{"key A\nquit\nkey B", "kd65 ch97 ku65"},
        ScriptCase{"bogus 1\nkey A", "kd65 ch97 ku65", true},
        ScriptCase{"key NOSUCH\nkey\nclick 1\nclick x y\nwait -5\nchar 0\nfocus sideways\ntype é\nquit now", "",
                   true},
        ScriptCase{"shot fail.bmp\nkey A", "shot fail.bmp kd65 ch97 ku65", true},
        // Escapes give line breaks, zero bytes and any byte; spaces stay.
        ScriptCase{"clipboard a b\\n\\t\\\\\\x00\\xFF \nclipboard", "clip.97.32.98.10.9.92.0.255.32 clip"},
        ScriptCase{"clipboard \\q\nclipboard \\x4\nclipboard end\\\nclipfile /nonexistent/file\nkey A",
                   "kd65 ch97 ku65", true}));
