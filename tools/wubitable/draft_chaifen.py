#!/usr/bin/env python3
"""Drafts entries of the decomposition table (拆分表) for characters it
lacks, for a teacher to review.

    draft_chaifen.py WB_E.TXT CHAIFEN.TXT WUBI86.DICT STROKE.DICT UNIHAN_DIR OUT.TXT CHAR_FILE...

Every entry of CHAIFEN.TXT that the proof accepts is kept as it is; every
character of the CHAR_FILEs (any UTF-8 text) that has none, or whose entry
the proof refuses, gets a draft, and OUT.TXT is the whole table again.
Characters the draft cannot split are listed on standard error.

A draft splits the character's strokes (Rime's stroke dictionary) in
writing order into radicals of the key table whose strokes
radicalstrokes.py gives, keeping only splits whose keys, with the 识别码
where one is needed, make the character's full Wubi 86 code; of those it
takes the one with the fewest radicals, and then the one whose earlier
radicals are the larger (取大优先). Frames closed after what they hold (囗,
匚, 戈, 弋) are tried round the rest of the character. Where radicals of one
key share their strokes (土 士, 日 曰, 己 巳, 厂 丆 𠂇 ...) the shape is
chosen from the character's place in Unihan's radical index and from its
neighbours; that choice, like everything else here, is a draft.
"""

import bz2
import functools
import os
import sys

import chaifen
import radicalstrokes as rs
import wubidict

MAX_RADICALS = 8


def read_radical_index(unihan_dir):
    """Maps characters to their Kangxi radical number (Unihan kRSUnicode)."""
    index = {}
    path = os.path.join(unihan_dir, "Unihan_IRGSources.txt")
    opener = (lambda: open(path, encoding="utf-8")) if os.path.exists(path) else (
        lambda: bz2.open(path + ".bz2", "rt", encoding="utf-8"))
    with opener() as handle:
        for line in handle:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 3 and fields[1] == "kRSUnicode":
                radical = fields[2].split()[0].split(".")[0].rstrip("'")
                index[chr(int(fields[0][2:], 16))] = int(radical)
    return index


class Drafter:
    def __init__(self, keys, strokes, full_codes, radical_index):
        self.keys = keys
        self.strokes = strokes
        self.full_codes = full_codes
        self.radical_index = radical_index
        self.proof = chaifen.Proof(keys, strokes, full_codes)
        # One representative per key and writing; the shape is chosen later.
        self.forms = {}
        for radical, writings in rs.STROKES.items():
            if radical not in keys:
                continue
            for writing in writings:
                self.forms.setdefault((keys[radical], writing), []).append(radical)
        # Radicals of one key and writing are tried once, unless they differ
        # in the last stroke they give (辶 廴, 戈, 九 力 ...).
        self.by_writing = {}
        for (key, writing), radicals in self.forms.items():
            groups = {}
            for radical in radicals:
                groups.setdefault((radical in rs.HOLDERS, rs.LAST_STROKE.get(radical)), radical)
            for radical in groups.values():
                self.by_writing.setdefault(writing, []).append((key, radical))
        self.longest = max(len(w) for w in self.by_writing)
        # Between splits alike, the one that takes radicals in their usual writing.
        self.oddness = {}
        for radical, writings in rs.STROKES.items():
            for rank, writing in enumerate(writings):
                if radical in keys:
                    key = (keys[radical], writing)
                    self.oddness[key] = min(self.oddness.get(key, rank), rank)

    # -- special characters ------------------------------------------------

    def special(self, char, code):
        writings = self.strokes.get(char, [])
        if char in rs.SINGLE_STROKES and char in self.keys:
            return chaifen.Entry(char, [char], [], "单笔画", "", 0)
        radical = rs.CHARACTER_RADICALS.get(char, char)
        if radical in self.keys and radical in rs.STROKES:
            key = self.keys[radical]
            if code == key * 4 and radical == char:
                return chaifen.Entry(char, [char], [], "键名", "", 0)
            spellings = [w[:2] + (w[-1] if len(w) > 2 else "") for w in writings]
            spellings += [chaifen.SPELLING_EXCEPTIONS[char]] if char in chaifen.SPELLING_EXCEPTIONS else []
            for letters in spellings:
                if chaifen.spelled_code(char, key, letters) == code:
                    marks = "".join(rs.STROKE_CHARS[s] for s in letters)
                    return chaifen.Entry(char, [radical], [], "成字字根", marks, 0)
        return None

    # -- splitting ------------------------------------------------------------

    def split(self, char, code):
        best = None
        for writing in self.strokes.get(char, []):
            found = self._split_writing(char, writing, code)
            if found is not None and (best is None or found[0] < best[0]):
                best = found
        if best is None:
            return None
        _cost, radicals, structure = best
        radicals = self.choose_shapes(char, radicals)
        n = len(radicals)
        skipped = list(range(3, n - 1)) if n > 4 else []
        return chaifen.Entry(char, radicals, skipped, structure, "", 0)

    def _moves(self, char, writing, pos, limit):
        """(pieces, stop) for each way to take radicals at pos: pieces are
        (radical, writing) pairs, the writing None inside a macro."""
        for size in range(min(self.longest, limit - pos), 0, -1):
            piece = writing[pos:pos + size]
            for key, radical in self.by_writing.get(piece, ()):
                if self._allowed(char, radical, writing, pos, pos + size):
                    yield [(radical, piece)], pos + size, self.oddness.get((key, piece), 0)
            for radicals, last in rs.MACROS.get(piece, ()):
                if piece in rs.MACRO_CHARS and char not in rs.MACRO_CHARS[piece]:
                    continue
                if all(r in self.keys for r in radicals):
                    yield [(r, None) for r in radicals[:-1]] + [(radicals[-1], ("macro", last))], pos + size, 0

    def _split_writing(self, char, writing, code):
        total = len(writing)

        @functools.lru_cache(maxsize=None)
        def best(pos, limit, resume, placed, prev):
            """Best split of writing[pos:limit] (and, if resume is set, of
            writing[resume:] after it) after `placed` radicals, the last of
            them prev: (cost, [(radical, writing)], structure) or None."""
            if pos == limit:
                if resume is not None and resume < total:
                    return best(resume, total, None, placed, prev)
                return None
            results = []
            for pieces, stop, odd in self._moves(char, writing, pos, limit):
                placed_after = placed + len(pieces)
                if placed_after > MAX_RADICALS or not self._keys_fit(pieces, placed, code):
                    continue
                size = stop - pos
                if stop == limit and (resume is None or resume == total):
                    before = pieces[-2] if len(pieces) > 1 else prev
                    for structure in self._ending(writing, code, pieces[-1], before, pos, stop, placed_after,
                                                  resume is not None):
                        results.append(((len(pieces), (-size,), odd), pieces, structure))
                    continue
                rest = best(stop, limit, resume, placed_after, pieces[-1])
                if rest is not None:
                    cost, radicals, structure = rest
                    results.append(((cost[0] + len(pieces), (-size,) + cost[1], cost[2] + odd),
                                    pieces + radicals, structure))
            # A frame: its first strokes here, what it holds, its closing strokes.
            if resume is None and limit == total:
                for radical, parts in rs.FRAMES.items():
                    if radical not in self.keys or not self._keys_fit([(radical, None)], placed, code):
                        continue
                    for head, tail in parts:
                        if not writing.startswith(head, pos):
                            continue
                        inner = pos + len(head)
                        for close in range(inner + 1, total - len(tail) + 1):
                            if writing[close:close + len(tail)] != tail:
                                continue
                            rest = best(inner, close, close + len(tail), placed + 1, (radical, None))
                            if rest is not None:
                                cost, radicals, structure = rest
                                results.append(((cost[0] + 1, (-len(head) - len(tail),) + cost[1], cost[2]),
                                                [(radical, None)] + radicals, structure))
            if not results:
                return None
            return min(results, key=lambda r: r[0])

        return best(0, total, None, 0, ("", None))

    def _keys_fit(self, pieces, placed, code):
        for i, (radical, _piece) in enumerate(pieces):
            if placed + i < 3 and self.keys[radical] != code[placed + i:placed + i + 1]:
                return False
        return True

    def _ending(self, writing, code, last, before, start, stop, n, framed):
        """The structures for which the last radical ends the code right."""
        radical, piece = last
        key = self.keys[radical]
        if n >= 4:
            return [""] if len(code) == 4 and key == code[3] else []
        if len(code) != n + 1 or n < 2:
            return []
        out = []
        for position, structure in enumerate(("左右", "上下", "杂合")):
            if radical in rs.HOLDERS and structure == "杂合":
                # 辶 廴 round the character: the last stroke of what they hold.
                if start == 0:
                    continue
                before_radical, before_piece = before
                if isinstance(before_piece, tuple):
                    strokes = {before_piece[1]}
                else:
                    strokes = {rs.LAST_STROKE.get(before_radical, writing[start - 1])}
            elif isinstance(piece, tuple):
                strokes = {piece[1]}  # the last stroke a macro names
            elif radical in rs.LAST_STROKE:
                strokes = {rs.LAST_STROKE[radical]}
            elif framed or piece is None:
                # Inside a frame closed after it: the radical's own last stroke.
                strokes = {form[-1] for form in rs.STROKES[radical]}
            else:
                strokes = {writing[stop - 1]}
            if any(chaifen.ZONES[chaifen.ZONE_OF_STROKE[s]][position] == code[n] for s in strokes):
                out.append(structure)
        return out[:1]

    def _allowed(self, char, radical, writing, start, stop):
        """False for shapes whose strokes other radicals share and that this
        character most likely does not show."""
        kangxi = self.radical_index.get(char, 0)
        if radical == "山":
            # 冂 丨 (巾, 市, 禺) share its strokes; 山 only where the character has it.
            return kangxi in (46, 121) or char in "山仙灿汕讪疝舢氙出拙屈掘窟倔崛茁咄绌黜础击端瑞喘揣惴湍遄炭碳幽" \
                "密嵌缀凯恺铠剀陶掏萄淘啕谣摇瑶遥徭鳐催摧璀微徽捣秽窑"
        if radical == "手":
            return kangxi == 64
        if writing.startswith(("zznnh", "zznhn"), start) and stop - start < 5:
            return False  # 母's frame, its stroke across and its dots go together
        if radical == "夕":
            return char not in "兔冤逸菟"  # ク 口 儿 丶, not 夕
        if radical == "五":
            return char in "五伍吾语悟梧捂晤唔衙"
        if radical == "贝":
            return char not in "两俩辆满瞒蹒魉"
        if radical == "八" and writing[start:stop] == "nn":
            return char in "办协苏胁梁粱"
        if radical == rs.CLOTH_BOTTOM and writing[start:stop] == "zpn":
            return start == 0 or writing[start - 1] != "p"  # 艮's, not the end of 衣's
        if radical == rs.SHOW_PART:
            return start == 0 or kangxi in (113, 145)
        if radical == "讠":
            return kangxi == 149 or char in "狱罚储辩蔼霭"
        if radical == "上":
            return char in "上让卡忐咔叔淑椒寂督菽戚蹙"
        if radical == "弋":
            return kangxi == 56 or char in "代式武贷袋岱黛鸢忒试拭弑轼玳"
        if radical == "卜":
            return char not in "甫捕哺埔浦蒲辅铺脯傅博薄缚溥敷簿搏膊圃匍"
        if radical in (rs.SHEEP_BOTTOM, rs.SHEEP_SLANT):
            return writing[max(0, start - 2):start] in ("np", "nn")
        if radical == "廴":
            return kangxi == 54 or self._has_component(char, ("廷", "延", "建"))
        if radical == "辶":
            return char not in "之乏芝泛眨贬砭"
        if radical == rs.LEFT_FRAME:
            # コ only where a frame opens to the left (臣, 巨, 𠂤, 叚), not every 𠃍一 (鸟, 写).
            return any(p in char for p in "臣巨追官师帅叚假霞暇遐瑕敢严侯候喉猴夬决诀块快筷缺炔抉袂所") or \
                self._has_component(char, ("臣", "巨", "官", "追", "敢", "严", "夬"))
        return True

    # -- shapes -----------------------------------------------------------------

    def choose_shapes(self, char, radicals):
        """Picks, for radicals of one key that share their strokes, the shape
        this character most likely shows; twice, so that each choice sees the
        shapes chosen for its neighbours."""
        out = [radical for radical, _piece in radicals]
        kangxi = self.radical_index.get(char, 0)
        n = len(out)
        for _round in range(2):
            for i, (radical, piece) in enumerate(radicals):
                if not isinstance(piece, str):
                    continue  # a frame or a macro is what it is
                prev = out[i - 1] if i > 0 else ""
                nxt = out[i + 1] if i + 1 < n else ""
                shape = self._shape(char, kangxi, radical, piece, prev, nxt, i == 0, i == n - 1, n)
                if shape in self.forms.get((self.keys[radical], piece), ()):
                    out[i] = shape
        return out

    def _shape(self, char, kangxi, radical, piece, prev, nxt, first, last, n):
        def contains(*parts):
            return any(p in char for p in parts) or self._has_component(char, parts)

        if radical in ("厂", "丆", rs.LEFT_HAND):
            if kangxi in (27, 62) or any(p in char for p in "戊茂成城诚盛威咸喊减感憾撼戚蹙戌戍蔑"):
                return "厂"
            if any(p in char for p in "左佐右佑有布友在存灰希若丈仗杖尤龙太爱嗳暧宏雄肱纮泓"):
                return rs.LEFT_HAND
            if contains("百", "页", "而", "面", "夏"):
                return "丆"
            if nxt in ("贝", "目", "冂", "自", "日", "白"):
                return "丆"
            return "厂"
        if radical in ("土", "士"):
            if kangxi == 33 or contains("喜", "壶", "壹", "鼓", "嘉", "彭", "款") or \
                    any(p in char for p in "士仕壮装卖读续犊渎牍赎壬任赁廷庭挺艇蜓霆吉结洁桔诘颉拮髻"
                                           "志痣声馨壳悫"):
                return "士"
            return "土"
        if radical in ("日", "曰"):
            if contains("冒", "最", "曼", "曷", "曾", "替", "沓", "曹", "曲", "更"):
                return "曰"
            return "日"
        if radical in ("已", "巳", "己"):
            if char == "已":
                return "已"
            if prev == "勹" or nxt in ("廾", "寸", "共") or contains("巳", "巷", "异", "导", "包"):
                return "巳"
            return "己"
        if radical in ("王", rs.BLUE_TOP):
            if first and n > 1 and kangxi != 96 and char not in "弄玉" or \
                    nxt in ("月", "贝", rs.CLOTH_BOTTOM, "夂", "幺", rs.MOTHER_FRAME):
                return rs.BLUE_TOP
            return "王"
        if radical in ("人", "八"):
            if (first or nxt == "人") and any(p in char for p in "谷俗浴裕欲容溶熔蓉榕峪"):
                return "八"
            if prev == "宀":
                return "八"
            if prev == "人" or nxt == "人" and first:
                return "人"
            if any(p in char for p in "八扒叭趴分份芬吩纷粉氛忿盼颁扮汾酚贫岔盆公松翁颂讼蚣父爸斧釜兮只积识"
                                      "职织帜炽共供拱恭洪哄烘巷港其期欺旗棋基斯具惧俱真慎填镇典兴兵宾滨槟寅演"):
                return "八"
            if last and prev in ("目", rs.TOOL_TOP, "口", "艹", "廿", rs.RISE_TOP, "曲", "由"):
                return "八"
            if first and nxt in ("刀", "厶", "乂"):
                return "八"
            return "人"
        if radical in ("勹", rs.EVENING_TOP, "儿", rs.CLAN_PART, rs.DOG_PART):
            if nxt == "七" and any(p in char for p in "氏纸舐抵低底邸砥诋昏婚阍"):
                return rs.CLAN_PART
            if (kangxi == 94 and first or nxt == "丿") and char not in "卯聊柳铆贸茆昴卿":
                return rs.DOG_PART
            if not first and last or prev in ("土", "二", "冂", rs.SMALL_TOP, rs.RISE_TOP, "古", "一", "目", "白"):
                return "儿"
            if kangxi == 20 or any(p in char for p in "句够拘苟狗驹钩枸的约钓酌灼芍豹均钧筠匀旬询殉荀洵包抱"
                                                      "跑泡饱炮胞袍雹刨咆苞鲍勿物忽匆葱勾沟构购甸匈胸汹葡匍"):
                return "勹"
            return rs.EVENING_TOP
        if piece == "zz" and self.keys[radical] == "b":
            return "了" if first and n > 1 or prev == rs.MA_TOP or nxt in ("小", "三", "水", "氺") else rs.KNEEL
        if piece in ("zz", "zzn") and self.keys[radical] == "x":
            return "幺" if char in "乡丝" or "zzzz" in "".join(self.strokes.get(char, [])) or piece == "zzn" \
                else rs.MOTHER_FRAME
        if radical in ("了", "凵", "阝", "卩"):
            if (kangxi == 170 and first) or (kangxi == 163 and last) or char in "邦帮梆绑":
                return "阝"
            if kangxi == 26 or (last and contains("印", "却", "即", "卸", "节", "卷", "卿", "御", "脚", "仰", "迎",
                                                  "昂", "抑", "爷")) or char in "卯聊柳铆贸茆昴报服命迎仰昂抑":
                return "卩"
            if char in "函涵菡" and not last:
                return "了"
            if kangxi == 17 or contains("函", "出", "击", "画", "幽", "屯") or any(p in char for p in "凶汹胸匈"):
                return "凵"
            return "了"
        if radical in ("子", "孑"):
            if first and n > 1 and kangxi == 39 and char not in "字孕存孝":
                return "孑"
            return "子"
        if radical in ("又", "厶", rs.MA_TOP):
            if nxt == "用" or any(p in char for p in "予序抒舒野预豫矛柔茅揉蹂通桶捅痛诵涌勇甬蛹踊俑令冷领零龄"
                                                      "铃岭玲伶怜邻拎聆翎羚苓疏蔬梳疑凝拟碍"):
                return rs.MA_TOP
            if prev == "丿" and n == 2 or \
                    prev in ("二", "土", "一", "八", "禾", "弓", "人", "厶", "牛", rs.ARROW_TOP, "亠", "冂",
                             rs.EVENING_TOP) or \
                    nxt in ("口", "儿", "月", "大", "厶", "丨", "小", "心", "匕") or kangxi == 28 or \
                    any(p in char for p in "宏雄肱纮泓"):
                return "厶"
            return "又"
        if radical in ("小", rs.SMALL_TOP):
            if not last and contains("尚", "当", "肖", "光", "党", "常", "堂", "掌", "赏", "辉", "耀"):
                return rs.SMALL_TOP
            return "小"
        if radical in ("冫", "丷"):
            if first and kangxi == 15:
                return "冫"
            return "丷"
        if radical in ("几", "冂"):
            return "冂" if any(p in char for p in "丹彤周雕凋调绸稠惆碉舟册删珊栅姗跚") else "几"
        if radical in ("之", "辶"):
            return "辶" if last and n > 1 and char not in "之乏芝泛眨贬砭" else "之"
        if radical in ("刂", "〢"):
            return "刂" if last and prev != "冂" or kangxi == 18 or char in "型荆邢" else "〢"
        if radical in ("罒", "皿"):
            return "皿" if last and n > 1 else "罒"
        if radical in ("丶", rs.PRESS):
            if last and n > 1 and prev in ("丿", rs.EVENING_TOP, "人", "八", "乂", rs.LEFT_HAND):
                return rs.PRESS
            return "丶"
        if radical in ("七", "匚"):
            return "七"
        if radical in ("口", "囗") and self.keys.get(radical) == "k":
            return "口"
        return radical

    def _has_component(self, char, parts):
        writings = self.strokes.get(char, [])
        for part in parts:
            for form in self.strokes.get(part, []):
                for writing in writings:
                    # 勺 counts only at the end of a longer writing (约, not 久); other
                    # parts of three strokes or fewer match too much to tell.
                    if len(form) >= 5 and form in writing or \
                            part == "勺" and writing.endswith(form) and len(writing) > 3:
                        return True
        return False

    def draft(self, char):
        code = self.full_codes.get(char)
        if code is None:
            return None
        entry = self.special(char, code) or self.split(char, code)
        if entry is None:
            return None
        if self.proof.check(entry) is not None:
            return None
        return entry


def read_chars(paths):
    chars = []
    seen = set()
    for path in paths:
        with open(path, encoding="utf-8") as handle:
            for ch in handle.read():
                if ("\u3400" <= ch <= "\u9fff") and ch not in seen:
                    seen.add(ch)
                    chars.append(ch)
    return chars


def main(argv):
    if len(argv) < 8:
        sys.stderr.write(__doc__)
        return 2
    wb_e, table_path, dict_path, stroke_path, unihan_dir, out_path = argv[1:7]
    keys = chaifen.read_key_table(wb_e)
    strokes = chaifen.read_strokes(stroke_path)
    full = {ch: e.code for ch, e in wubidict.full_codes(dict_path).items()}
    drafter = Drafter(keys, strokes, full, read_radical_index(unihan_dir))
    header, entries = [], {}
    order = []
    if os.path.exists(table_path):
        with open(table_path, encoding="utf-8") as handle:
            for line in handle:
                if line.startswith("#") or not line.strip():
                    if not entries:
                        header.append(line.rstrip("\n"))
                    continue
                break
        for entry in chaifen.read_table(table_path):
            entries[entry.char] = entry
            order.append(entry.char)
    kept = drafted = 0
    failed = []
    for ch in read_chars(argv[7:]):
        old = entries.get(ch)
        if old is not None and drafter.proof.check(old) is None:
            kept += 1
            continue
        entry = drafter.draft(ch)
        if entry is None:
            failed.append(ch)
            continue
        if ch not in entries:
            order.append(ch)
        entries[ch] = entry
        drafted += 1
    with open(out_path, "w", encoding="utf-8") as out:
        for line in header:
            out.write(line + "\n")
        for ch in order:
            out.write(chaifen.format_entry(entries[ch]) + "\n")
    sys.stderr.write(f"kept {kept}, drafted {drafted}, not split {len(failed)}\n")
    if failed:
        sys.stderr.write("".join(failed) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
