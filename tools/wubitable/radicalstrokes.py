"""The strokes of every radical of the Wubi 86 key table, for splitting
characters into radicals and for finding a character's last stroke.

Strokes are the letters of Rime's stroke dictionary: h 横, s 竖, p 撇,
n 捺 (and 点), z 折. A radical has every writing of its strokes that the
dictionary uses for the characters it is part of (its two sources differ in
places, and a radical is sometimes written a little differently inside a
character, as 月 with an upright first stroke in 且).

Radicals GBK has no character for are the program's private-use code
points, named here by the escapes the key table uses (courseware/wubi/README.md
lists them).
"""

# Private-use radicals, by the names this file and the tools use.
BAMBOO = "\ue178"           # 竹字头 ⺮
ARROW_TOP = "\ue179"        # 𠂉
LOOK_TOP = "\ue17a"         # 看字头 ⺘
CLOTH_BOTTOM = "\ue17b"     # 衣字底 𧘇
RITE_TOP = "\ue17c"         # 祭字头
FISH_TOP = "\ue17d"         # 鱼字头
CLAN_PART = "\ue17e"        # 氏无七
RISE_TOP = "\ue17f"         # 兴字头
SMALL_TOP = "\ue180"        # 小字头 ⺌
INDUSTRY_TOP = "\ue181"     # 业字头
HEART_BOTTOM = "\ue182"     # 心字底 ⺗
KNEEL = "\ue183"            # 㔾
MOTHER_FRAME = "\ue184"     # 母无心
BLUE_TOP = "\ue185"         # 青字头 龶
LEATHER_BOTTOM = "\ue186"   # 革字底
SHEEP_BOTTOM = "\ue187"     # 羊字底
SHEEP_SLANT = "\ue188"      # ⺶ without its dots
LEFT_HAND = "\ue189"        # 𠂇 (ナ)
FOOT_BOTTOM = "\ue18a"      # 龰
DIVINE_TOP = "\ue18b"       # ⺊
TOOL_TOP = "\ue18c"         # 具字上
BONE_TOP = "\ue18d"         # 骨字头
TWO_FALLS = "\ue18e"        # ⺁
OX_TOP = "\ue18f"           # ⺧
DOTS_BAR = "\ue190"         # 䒑
THREE_SHORT = "\ue191"      # ⺍
BIRD_RIGHT = "\ue192"       # 隹's right part
PRESS = "\ue193"            # ㇏
LEFT_FRAME = "\ue194"       # コ
MA_TOP = "\ue195"           # マ
SHOW_PART = "\ue196"        # 礻 without its dot, 衤 without its last two strokes
EVENING_TOP = "\ue197"      # ⺈ (ク)
TALL_TOP = "\ue198"         # 高字头, 亠 over 口
SKIN_TOP = "\ue199"         # 皮字头, 皮 without 又
DOG_PART = "\ue19a"         # 犭 without its last 丿
TIGER_PART = "\ue19b"       # 虍 without ⺊

# Every radical of the key table with the ways its strokes are written.
STROKES = {
    # G
    "王": ["hhsh"], BLUE_TOP: ["hhsh"], "戋": ["hhznp", "hhzpn"], "五": ["hszh"], "一": ["h"],
    # F
    "土": ["hsh", "shh"], "士": ["hsh"], "二": ["hh"], "干": ["hhs"], "十": ["hs"], "寸": ["hsn", "hzn"],
    "雨": ["hszsnnnn", "hszsnnpn", "hnzsnnnn", "hnzsnnpn"], LEATHER_BOTTOM: ["szhhs"],
    # D
    "大": ["hpn"], "犬": ["hpnn"], "三": ["hhh"], SHEEP_BOTTOM: ["hhhs"], SHEEP_SLANT: ["hhhp"],
    "古": ["hsszh"], "石": ["hpszh"], "厂": ["hp"], "丆": ["hp"], LEFT_HAND: ["hp"],
    "镸": ["shhhhzn", "hshhhzn"],
    # S
    "木": ["hspn"], "丁": ["hs", "hz"], "西": ["hszpzh"], "覀": ["hszssh"],
    # A
    "工": ["hsh"], "戈": ["hznp", "hzpn"], "弋": ["hzn"], "艹": ["hss", "shhs", "shh"], "廿": ["hssh"],
    "廾": ["hps"], "匚": ["hz"], "七": ["hz"], TIGER_PART: ["zphz", "zpzh"],
    # H
    "目": ["szhhh"], TOOL_TOP: ["szhhhh"], "上": ["shh"], "止": ["shsh"], FOOT_BOTTOM: ["shpn"],
    "卜": ["sn"], DIVINE_TOP: ["sh"], SKIN_TOP: ["zps", "pzs"], "丨": ["s"],
    # J
    "日": ["szhh"], "曰": ["szhh"], "早": ["szhhhs"], "刂": ["ss", "sz"], "〢": ["ss", "ps", "sp"],
    "虫": ["szhshn"],
    # K
    "口": ["szh"], "川": ["pss", "sss"],
    # L
    "田": ["szhsh", "sznph", "szsnph"], "甲": ["szhhs"], "囗": ["szh"], "四": ["szpzh"], "罒": ["szssh"], "车": ["hzhs", "hzsh"],
    "力": ["zp", "pz"], "皿": ["szssh"],
    # M
    "山": ["szs"], "由": ["szhsh"], "贝": ["szpn"], "冂": ["sz", "pz"], "几": ["pz"], BONE_TOP: ["szznz", "szhsnz"],
    # T
    "禾": ["phspn", "hhspn"], BAMBOO: ["phnphn", "phnphs"], "丿": ["p"], "彳": ["pps"], "攵": ["phpn"],
    "夂": ["pzn"], ARROW_TOP: ["ph"],
    # R
    "白": ["pszhh"], "手": ["phhs", "phhz"], "扌": ["hsh", "hzh"], LOOK_TOP: ["phhp"], "斤": ["pphs", "pshs"],
    TWO_FALLS: ["pp"], OX_TOP: ["phh"],
    # E
    "月": ["pzhh", "szhh", "pznhn", "pznnh"], "彡": ["ppp"], "乃": ["pz", "zp"], "用": ["pzhhs"], "爫": ["pnnp"],
    "豕": ["hpzpppn", "hpzppp", "zpp"], CLOTH_BOTTOM: ["pzpn", "zpn"],
    # W
    "人": ["pn"], "亻": ["ps"], "八": ["pn", "nn"], "癶": ["znppn"], RITE_TOP: ["pznnzn", "pznnn"],
    # Q
    "金": ["pnhhsnph"], "钅": ["phhhz"], "勹": ["pz", "zp"], FISH_TOP: ["pzszhsh"], DOG_PART: ["pz"], "乂": ["pn"],
    "儿": ["pz", "psz"], "夕": ["pzn", "pznn"], EVENING_TOP: ["pz"], CLAN_PART: ["pz"],
    # Y
    "言": ["nhhhszh"], "讠": ["nz"], "文": ["nhpn"], "方": ["nhzp"], "广": ["nhp"], "丶": ["n"],
    "亠": ["nh"], TALL_TOP: ["nhszh"], PRESS: ["n"], BIRD_RIGHT: ["nhhhsh"],
    # U
    "立": ["nhnph", "nhnp"], "辛": ["nhnphhs"], "冫": ["nh", "nn", "pn"], "丷": ["np", "nn"], DOTS_BAR: ["nph", "nnh"],
    "丬": ["nhs", "nns", "shh"], "六": ["nhpn"], "门": ["snz", "nsz"], "疒": ["nhpnh", "nhpnn"],
    # I
    "水": ["szpn", "zzpn", "nhpn"], "氵": ["nnh", "nnn"], "氺": ["snhpn", "znnpn", "shpn"], RISE_TOP: ["nnph", "snph"],
    THREE_SHORT: ["nnp"], SMALL_TOP: ["snp", "zpn"], "小": ["spn", "zpn", "psn", "spp"],
    # O
    "火": ["nppn"], INDUSTRY_TOP: ["ssnp", "sspn", "pspn", "pzpn"], "灬": ["nnnn"], "米": ["nphspn", "nphzpn"],
    # P
    "之": ["nzn", "nhpn"], "冖": ["nz"], "宀": ["nnz"], "廴": ["zn", "zzn"], "辶": ["nzn", "nzzn"],
    SHOW_PART: ["nzs", "nhps"],
    # N
    "已": ["zhz"], "巳": ["zhz"], "己": ["zhz"], LEFT_FRAME: ["zh"], "乙": ["z", "zs"], "尸": ["zhp", "zshp"],
    "心": ["nznn"], "忄": ["nns", "nsn"], HEART_BOTTOM: ["snnn", "nnnn"], "羽": ["znnznn", "znhznh"],
    # B
    "子": ["zsh", "zzh"], "孑": ["zsh", "zzh"], "耳": ["hsshhh"], "了": ["zs", "zz"], "也": ["zsz"],
    "凵": ["zs"], "阝": ["zs", "zzs"], "卩": ["zs"], KNEEL: ["zz"], "巜": ["zz"],
    # V
    "女": ["zph"], "刀": ["zp"], "九": ["pz"], "臼": ["pshzhh"], "彐": ["zhh", "hzhh"], "巛": ["zzz"],
    # C
    "又": ["zn"], "巴": ["zshz"], "马": ["zzh"], "厶": ["zn"], MA_TOP: ["zn"],
    # X
    "纟": ["zzh"], "弓": ["zhz"], "匕": ["pz", "hz"], "幺": ["zzn", "zz"], MOTHER_FRAME: ["zz"],
}

# Radicals that go round what they hold and close it with their last
# strokes, written after it (国, 区, 或, 式): the strokes before and after.
FRAMES = {
    "囗": [("sz", "h")],
    "匚": [("h", "z")],
    "戈": [("h", "znp"), ("h", "zpn")],
    "弋": [("h", "zn")],
    "丁": [("h", "z"), ("h", "s")],
}

# Strokes that the 86 version splits into radicals in an order of its own,
# with the stroke their last radical gives the 识别码: 非 三〢三, 母 with its
# stroke across before its dots, 尤 and 龙 whose dot is no radical, 万 丆乙,
# 瓦 一乙丶乙, 兆 氺儿, the left of 那 刀二, 㠯 (官) コ丨コ.
MACROS = {
    "shhhshhh": [(["三", "〢", "三"], "h")],
    "phhhshhh": [(["三", "〢", "三"], "h")],
    "zznhn": [([MOTHER_FRAME, "一", "冫"], "n")],
    "zznnh": [([MOTHER_FRAME, "一", "冫"], "n")],
    "hpzn": [([LEFT_HAND, "乙"], "z")],
    "hpzpn": [([LEFT_HAND, "匕"], "z")],
    "hpznp": [([LEFT_HAND, "匕"], "z")],
    "hzp": [(["丆", "乙"], "z")],
    "hzzn": [(["一", "乙", "丶", "乙"], "z")],
    "pnhzpn": [(["氺", "儿"], "z")],
    "pnnzpn": [(["氺", "儿"], "z")],
    "zhhp": [(["刀", "二"], "h")],
    "szhzh": [([LEFT_FRAME, "丨", LEFT_FRAME], "h")],
}

# The characters a macro is for: the strokes of 尤 or 万 also run through
# characters that do not hold them (茂, 尹).
MACRO_CHARS = {
    "hpzn": "尤优扰忧犹就鹫蹴疣",
    "hpzpn": "龙拢咙胧笼聋袭垄庞宠陇龚珑砻",
    "hpznp": "龙拢咙胧笼聋袭垄庞宠陇龚珑砻",
    "hzp": "万迈励厉虿趸",
    "hzzn": "瓦瓶瓷瓮甄瓯瓴",
    "pnhzpn": "兆挑桃逃姚跳眺佻窕晁",
    "pnnzpn": "兆挑桃逃姚跳眺佻窕晁",
    "zhhp": "那哪挪娜",
    "szhzh": "官管馆棺绾倌逭",
}

# Radicals whose last stroke, for the 识别码, is not the last one written:
# the 86 version takes 丿 for 戈 and 戋 (我, 伐, 线) and 折 for the hooked
# radicals (九, 力, 七, 刀, 乃, 匕, 方: 仇, 历, 切, 奶, 访).
LAST_STROKE = {
    "戈": "p", "戋": "p",
    "九": "z", "力": "z", "七": "z", "刀": "z", "乃": "z", "匕": "z", "方": "z",
}

# Radicals written last that take the last stroke of what they hold.
HOLDERS = ("辶", "廴")

# Characters that are a radical the key table shows in another form.
CHARACTER_RADICALS = {"竹": BAMBOO}

SINGLE_STROKES = {"一": "h", "丨": "s", "丿": "p", "丶": "n", "乙": "z"}

STROKE_NAMES = {"h": "横", "s": "竖", "p": "撇", "n": "捺", "z": "折"}
STROKE_CHARS = {"h": "一", "s": "丨", "p": "丿", "n": "丶", "z": "乙"}
