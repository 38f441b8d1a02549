#include "WubiLessonTexts.h"

#include <array>
#include <cstddef>

#include "platform/gfx/CGbk.h"

namespace wubitexts {

namespace {

constexpr int kLessonCount = 20;

// Written in UTF-8 and converted to GBK once. The private-use code points
// U+E178 ... U+E19B are radicals GBK has no character for; they become the
// user-defined codes 0xAEA1 ... 0xAEC4, which the font layer draws itself.
// The lessons on the five zones list every radical of each key as the key
// table has them, key name first, and say which radicals the verse's words
// stand for.
const char* const kTitles[kLessonCount] = {
    "课程1：一区口诀记忆",
    "课程2：二区口诀记忆",
    "课程3：三区口诀记忆",
    "课程4：四区口诀记忆",
    "课程5：五区口诀记忆",
    "课程6：所有口诀记忆",
    "课程7：一级简码表练习",
    "课程8：二级简码笔练习 横、竖",
    "课程9：二级简码笔练习 撇、捺",
    "课程10：二级简码笔练习 折",
    "课程11：二级简码笔练习 横、竖、撇、捺、折",
    "课程12：三级简码笔练习 横、竖",
    "课程13：三级简码笔练习 撇、捺",
    "课程14：三级简码笔练习 折",
    "课程15：三级简码笔练习 横、竖、撇、捺、折",
    "课程16：四级简码笔练习 横、竖",
    "课程17：四级简码笔练习 撇、捺",
    "课程18：四级简码笔练习 折",
    "课程19：四级简码笔练习 横、竖、撇、捺、折",
    "课程20：综合练习",
};

// The coding rule the lessons on one zone's radicals teach. The tutor judges
// the code table's shortest code, so each lesson goes on to name, with their
// codes, the characters it practises that have a shorter simple code.
#define WUBI_ZONE_RULE \
    "键名字连按四下，成字字根按所在的键加首笔、次笔、末笔（横G竖H撇T捺Y折N），两笔的只取两笔。" \
    "练习只打字母，打完最后一个字母字就完成了，不按空格键；要的是最短的码，即左上角提示的码："

// The closing paragraphs of the lessons on one zone's radicals.
#define WUBI_ZONE_CLOSING \
    "第一个练习逐个按键，键间的空格也要按。\n" \
    "\n" \
    "##  双击本栏，或点击右下角的按钮即可进行练习"

// The body shared by the lessons on two-key codes and the splitting principles.
#define WUBI_TWO_KEY_BODY \
    "\n" \
    "二级简码取单字全码的前两码，练习里打完两个字母字就完成了，不按空格键。二级简码共有六百多个，大多" \
    "是常用字，本课只练常用字；五区的较少，第10课短一些。第一个练习打字码，字码间的空格也要按。\n" \
    "\n" \
    "拆字要按书写顺序，并遵守四个原则：取大优先，每次拆出尽可能大的字根；兼顾直观，拆法要合乎字形；能" \
    "散不连，字根能分开就不看作相连；能连不交，能相连就不拆成相交。\n" \
    "\n" \
    "例如“式”是AA，“天”是GD，“好”是VB，“出”是BM。练习时先看左上角的提示码，再凭记忆打" \
    "；想不起来时，回忆这个字的前两个字根在哪个键上，多练几遍自然就记住了。\n" \
    "\n" \
    "##  双击本栏，或点击右下角的按钮即可进行练习"

// The body shared by the lessons on three-key codes and the identification code.
#define WUBI_THREE_KEY_BODY \
    "\n" \
    "本课的字打三码：大多是三级简码，取全码的前三码；也有全码只有三码的字，如“码”是石、马加识别码" \
    "G，全码DCG。打完第三个字母字就完成了，不按空格键。\n" \
    "\n" \
    "不足四个字根的字，打完字根要补一个末笔识别码：末笔笔画作区号（横1、竖2、撇3、捺4、折5），字" \
    "型作位号（左右型1、上下型2、杂合型3）。例如“字”拆成宀、子，末笔是横，字型是上下型，识别码是" \
    "12即F，全码是PBF；“汉”拆成氵、又，末笔是捺，字型是左右型，识别码是41即Y，全码是ICY" \
    "。\n" \
    "\n" \
    "我们的码表里三级简码有三千多个，本课只练常用字，最常用的在前面，要反复练习。第一个练习打字码，" \
    "字码间的空格也要按。\n" \
    "\n" \
    "##  双击本栏，或点击右下角的按钮即可进行练习"

// The lessons on four-key codes: what comes before the examples of the
// 识别码, which each lesson takes from its own guided practice, and what
// follows them.
#define WUBI_FOUR_KEY_HEAD \
    "\n" \
    "四码字打完第四码字就完成了，不按空格键。字根有四个或更多时取第一、二、三个和最后一个字根：“型”" \
    "拆成一、廾、刂、土，编码GAJF；“戴”拆成十、戈、田、廿、八，取一、二、三、末，编码FALW。\n" \
    "\n" \
    "只有三个字根的字，第四码是末笔识别码：末笔作区号（横1竖2撇3捺4折5），字型作位号（左右1上下2杂合3）。"

#define WUBI_FOUR_KEY_TAIL \
    "第二个练习专练这样的字，提示码右边写着末笔和字型。\n" \
    "\n" \
    "本课的字都没有简码，只练常用字；五区的很少，第18课短一些。拆字仍要遵守取大优先、兼顾直观、能散不连、" \
    "能连不交。第一个练习打字码，字码间的空格也要按。\n" \
    "\n" \
    "##  双击本栏，或点击右下角的按钮即可进行练习"

const char* const kDescriptions[kLessonCount] = {
    // Lesson 1
    "本颗主要是为练习五笔做准备的.\n"
    "\n"
    "一区是横起笔区，请边按键边背诵口诀：\n"
    "11-G  王旁青头戋（兼）五一\n"
    "12-F  土士二干十寸雨\n"
    "13-D  大犬三羊古石厂\n"
    "14-S  木丁西\n"
    "15-A  工戈草头右框七\n"
    "\n"
    "字根是组成汉字的部件，每键的第一个字根叫键名。各键字根："
    "G键：王\uE185戋五一；F键：土士二干十寸雨\uE186；D键：大犬三\uE187\uE188古石厂丆\uE189镸；"
    "S键：木丁西覀；A键：工戈弋艹廿廾匚七\uE19B。"
    "“青头”是\uE185，“羊”是\uE187和\uE188，“草头”是艹、廿、廾，“右框”是匚；\uE186是革字底，"
    "\uE189是左、有的上部，\uE19B是虎字头的下部。\n"
    "\n"
    WUBI_ZONE_RULE
    "王GGG、五GG、一G、二FG、大DD、三DG、古DGH、工A、七AG、廿AGH打简码，第7至15课再练。"
    WUBI_ZONE_CLOSING,
    // Lesson 2
    "本颗主要是为练习五笔做准备的.\n"
    "\n"
    "二区是竖起笔区，请边按键边背诵口诀：\n"
    "21-H  目具上止卜虎皮\n"
    "22-J  日早两竖与虫依\n"
    "23-K  口与川，字根稀\n"
    "24-L  田甲方框四车力\n"
    "25-M  山由贝，下框几\n"
    "\n"
    "各键字根："
    "H键：目\uE18C上止\uE18A卜\uE18B\uE199丨；J键：日曰早刂〢虫；K键：口川；L键：田甲囗四罒车力皿；"
    "M键：山由贝冂几\uE18D。"
    "“具上”是\uE18C，“虎皮”是虎字头上的\uE18B和皮字头\uE199，\uE18A是走、足的下部；“两竖”是刂和〢；"
    "“方框”是囗，“下框”是冂，\uE18D是骨字头。\n"
    "\n"
    WUBI_ZONE_RULE
    "上H、止HH、丨HHL、早JH、田LLL、四LH、车LG、力LT、皿LHN、山MMM、由MH、几MT打简码，第7至15课再练。"
    WUBI_ZONE_CLOSING,
    // Lesson 3
    "本颗主要是为练习五笔做准备的.\n"
    "\n"
    "三区是撇起笔区，请边按键边背诵口诀：\n"
    "31-T  禾竹一撇双人立，反文条头共三一\n"
    "32-R  白手看头三二斤\n"
    "33-E  月彡（衫）乃用家衣底\n"
    "34-W  人和八，三四里\n"
    "35-Q  金勺缺点无尾鱼，犬旁留叉儿一点夕，氏无七（妻）\n"
    "\n"
    "各键字根："
    "T键：禾\uE178丿彳攵夂\uE179；R键：白手扌\uE17A斤\uE18E\uE18F；E键：月彡乃用爫豕\uE17B；"
    "W键：人亻八癶\uE17C；Q键：金钅勹\uE17D\uE19A乂儿夕\uE197\uE17E。"
    "“看头”是\uE17A，“家衣底”是豕和\uE17B，“无尾鱼”是\uE17D，“犬旁留叉”是\uE19A（犭去掉末笔，"
    "狗QTQK）和乂，“一点夕”还有\uE197，“氏无七”是\uE17E。\n"
    "\n"
    WUBI_ZONE_RULE
    "禾TTT、竹TTG、丿TTL、白RRR、手RT、斤RTT、月EEE、用ET、人W、儿QT打简码，第7至15课再练。"
    WUBI_ZONE_CLOSING,
    // Lesson 4
    "本颗主要是为练习五笔做准备的.\n"
    "\n"
    "四区是捺起笔区（点也算捺），请边按键边背诵口诀：\n"
    "41-Y  言文方广在四一，高头一捺谁人去\n"
    "42-U  立辛两点六门疒\n"
    "43-I  水旁兴头小倒立\n"
    "44-O  火业头，四点米\n"
    "45-P  之字军盖建道底，摘礻（示）衤（衣）\n"
    "\n"
    "各键字根："
    "Y键：言讠文方广丶亠\uE198\uE193\uE192；U键：立辛冫丷\uE190丬六门疒；I键：水氵氺\uE17F\uE191\uE180小；"
    "O键：火\uE181灬米；P键：之冖宀廴辶\uE196。"
    "“高头”是亠和\uE198，“一捺”是\uE193，“谁人去”是\uE192；“两点”是冫、丷和\uE190；"
    "“小倒立”是\uE191和\uE180；\uE196是礻去掉点、衤去掉末两笔，如社PYFG、被PUHC。\n"
    "\n"
    WUBI_ZONE_RULE
    "言YYY、方YY、丶YYL、立UU、六UY、门UYH、水II、小IH、火OOO、米OY、灬OYY、之PP打简码，第7至15"
    "课再练。"
    WUBI_ZONE_CLOSING,
    // Lesson 5
    "本颗主要是为练习五笔做准备的.\n"
    "\n"
    "五区是折起笔区，请边按键边背诵口诀：\n"
    "51-N  已半巳满不出己，左框折尸心和羽\n"
    "52-B  子耳了也框向上\n"
    "53-V  女刀九臼山朝西\n"
    "54-C  又巴马，丢矢矣\n"
    "55-X  慈母无心弓和匕，幼无力\n"
    "\n"
    "各键字根："
    "N键：已巳己\uE194乙尸心忄\uE182羽；B键：子孑耳了也凵阝卩\uE183巜；V键：女刀九臼彐巛；"
    "C键：又巴马厶\uE195；X键：纟弓匕幺\uE184。"
    "“左框”是\uE194，“框向上”是凵，“山朝西”是彐，“丢矢矣”是厶，\uE195是予、通的上部，"
    "“慈母无心”是\uE184。\n"
    "\n"
    WUBI_ZONE_RULE
    "己NNG、乙NNL、心NY、羽NNY、子BB、耳BGH、了B、也BN、女VVV、刀VN、九VT、臼VTH、又CCC、巴CNH、马CN、"
    "弓XNG打简码，第7至15课再练。"
    WUBI_ZONE_CLOSING,
    // Lesson 6
    "本颗主要是为练习五笔做准备的.\n"
    "\n"
    "本课复习全部二十五句口诀：11-G王旁青头戋（兼）五一；12-F土士二干十寸雨；13-D大犬三羊"
    "古石厂；14-S木丁西；15-A工戈草头右框七；21-H目具上止卜虎皮；22-J日早两竖与虫依；"
    "23-K口与川，字根稀；24-L田甲方框四车力；25-M山由贝，下框几；31-T禾竹一撇双人立，"
    "反文条头共三一；32-R白手看头三二斤；33-E月彡（衫）乃用家衣底；34-W人和八，三四里；3"
    "5-Q金勺缺点无尾鱼，犬旁留叉儿一点夕，氏无七（妻）；41-Y言文方广在四一，高头一捺谁人去；4"
    "2-U立辛两点六门疒；43-I水旁兴头小倒立；44-O火业头，四点米；45-P之字军盖建道底，摘"
    "礻（示）衤（衣）；51-N已半巳满不出己，左框折尸心和羽；52-B子耳了也框向上；53-V女刀九"
    "臼山朝西；54-C又巴马，丢矢矣；55-X慈母无心弓和匕，幼无力。\n"
    "\n"
    "本课只练按规则打全码的字：键名土、木、目、日、口、金、已连按四下，成字字根按所在的键加首笔、次笔"
    "、末笔；只打字母，不按空格键。有简码的留到第7至15课。\n"
    "\n"
    "##  双击本栏，或点击右下角的按钮即可进行练习",
    // Lesson 7
    "本颗练习五笔一级简码表.\n"
    "\n"
    "最常用的二十五个汉字，每个只要按一个键：\n"
    "一区：G一  F地  D在  S要  A工\n"
    "二区：H上  J是  K中  L国  M同\n"
    "三区：T和  R的  E有  W人  Q我\n"
    "四区：Y主  U产  I不  O为  P这\n"
    "五区：N民  B了  V发  C以  X经\n"
    "\n"
    "可以用“一地在要工，上是中国同，和的有人我，主产不为这，民了发以经”来记。\n"
    "\n"
    "这些字在文章里出现得最多，练熟以后几乎不用思考。注意“有”在E键、“我”在Q键、“不”在I键、"
    "“为”在O键、“这”在P键、“以”在C键、“发”在V键，它们的第一个字根不在这个键上，要单独记住。"
    "练习只打这一个字母，不按空格键；第一个练习里字母之间的空格也要按。\n"
    "\n"
    "##  双击本栏，或点击右下角的按钮即可进行练习",
    // Lesson 8
    "本颗练习五笔二级简码 一区、二区(横起笔,竖起笔)的字.\n"
    WUBI_TWO_KEY_BODY,
    // Lesson 9
    "本颗练习五笔二级简码 三区、四区(撇起笔,捺起笔)的字.\n"
    WUBI_TWO_KEY_BODY,
    // Lesson 10
    "本颗练习五笔二级简码 五区(折起笔)的字.\n"
    WUBI_TWO_KEY_BODY,
    // Lesson 11
    "本颗练习五笔二级简码 所有区(横、竖、撇、捺、折)的字.\n"
    WUBI_TWO_KEY_BODY,
    // Lesson 12
    "本颗练习五笔三级简码 一区、二区(横起笔,竖起笔)的字.\n"
    WUBI_THREE_KEY_BODY,
    // Lesson 13
    "本颗练习五笔三级简码 三区、四区(撇起笔,捺起笔)的字.\n"
    WUBI_THREE_KEY_BODY,
    // Lesson 14
    "本颗练习五笔三级简码 五区(折起笔)的字.\n"
    WUBI_THREE_KEY_BODY,
    // Lesson 15
    "本颗练习五笔三级简码 所有区(横、竖、撇、捺、折)的字.\n"
    WUBI_THREE_KEY_BODY,
    // Lesson 16
    "本颗练习五笔四级简码 一区、二区(横起笔,竖起笔)的字.\n"
    WUBI_FOUR_KEY_HEAD
    "例如“框”拆成木、匚、王，末笔横，左右型，识别码11即G，全码SAGG；“票”拆成覀、二、小，末笔捺，上下型，识别码42即U，全码SFIU。"
    WUBI_FOUR_KEY_TAIL,
    // Lesson 17
    "本颗练习五笔四级简码 三区、四区(撇起笔,捺起笔)的字.\n"
    WUBI_FOUR_KEY_HEAD
    "例如“住”拆成亻、丶、王，末笔横，左右型，识别码11即G，全码WYGG；“市”拆成亠、冂、丨，末笔竖，上下型，识别码22即J，全码YMHJ。"
    WUBI_FOUR_KEY_TAIL,
    // Lesson 18
    "本颗练习五笔四级简码 五区(折起笔)的字.\n"
    WUBI_FOUR_KEY_HEAD
    "例如“忙”拆成忄、亠、乙，末笔折，左右型，识别码51即N，全码NYNN；“君”拆成彐、丿、口，末笔横，杂合型，识别码13即D，全码VTKD。"
    WUBI_FOUR_KEY_TAIL,
    // Lesson 19
    "本颗练习五笔四级简码 所有区(横、竖、撇、捺、折)的字.\n"
    WUBI_FOUR_KEY_HEAD
    "例如“酒”拆成氵、西、一，末笔横，左右型，识别码11即G，全码ISGG；“美”拆成丷、王、大，末笔捺，上下型，识别码42即U，全码UGDU。"
    WUBI_FOUR_KEY_TAIL,
    // Lesson 20
    "本颗为综合练习: \n"
    "\n"
    "本课用有意义的句子和短文练习，把学过的内容用起来：一级简码打一键，二级、三级简码打两三码，其余的"
    "字按全码输入，不足四码的补末笔识别码；打完字码字就完成了，不按空格键。\n"
    "\n"
    "打字时眼睛看屏幕，不看键盘；遇到想不起的字，先想它的起笔和字根，再按书写顺序拆开。先求准确，再求"
    "速度，每天坚持练习，就能做到得心应手。\n"
    "\n"
    "第一个练习打本课短文前几句的字码，字码间的空格也要按；第二个练习有提示码，第三个练习是短句，第四个练习是较长的短文，"
    "第五个练习是测试，不显示提示码，按成绩检验学习效果，看看自己进步了多少。\n"
    "\n"
    "##  双击本栏，或点击右下角的按钮即可进行练习",
};

std::array<std::string, kLessonCount> ToGbk(const char* const (&arrUtf8)[kLessonCount]) {
  std::array<std::string, kLessonCount> arr;
  for (std::size_t i = 0; i < arr.size(); ++i) arr[i] = gbk::Text(arrUtf8[i]);
  return arr;
}

const std::string& Pick(const std::array<std::string, kLessonCount>& arrGbk, int nIndex) {
  static const std::string strNone;
  if (nIndex < 0 || nIndex >= kLessonCount) return strNone;
  return arrGbk[static_cast<std::size_t>(nIndex)];
}

}  // namespace

const std::string& WubiLessonTitle(int nIndex) {
  static const std::array<std::string, kLessonCount> arrGbk = ToGbk(kTitles);
  return Pick(arrGbk, nIndex);
}

const std::string& WubiLessonDescription(int nIndex) {
  static const std::array<std::string, kLessonCount> arrGbk = ToGbk(kDescriptions);
  return Pick(arrGbk, nIndex);
}

}  // namespace wubitexts
