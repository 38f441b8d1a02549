#!/usr/bin/env python3
"""Writes the key description table of the English key drill
(courseware/english/keys.txt): one line per key, the key, a space and a
Chinese description of the finger, where the key lies from the home row and
how to reach it. Keys of two characters are character codes (32 Space,
13 Enter). Edit the output by hand if you like; this only starts it over."""
import os
import sys

FINGER = {
    "LP": "左手小指", "LR": "左手无名指", "LM": "左手中指", "LI": "左手食指",
    "RI": "右手食指", "RM": "右手中指", "RR": "右手无名指", "RP": "右手小指",
}
HOME = {"LP": "A", "LR": "S", "LM": "D", "LI": "F", "RI": "J", "RM": "K", "RR": "L", "RP": ";"}

# key: (finger, where from the home key, how to reach it)
KEYS = [
    ("a", "LP", "home", ""), ("s", "LR", "home", ""), ("d", "LM", "home", ""), ("f", "LI", "home", "bump"),
    ("j", "RI", "home", "bump"), ("k", "RM", "home", ""), ("l", "RR", "home", ""), (";", "RP", "home", ""),
    ("g", "LI", "右边一格", "食指向右平移一格"), ("h", "RI", "左边一格", "食指向左平移一格"),
    ("q", "LP", "左上方", "小指向上伸出"), ("w", "LR", "左上方", "无名指向上伸出"),
    ("e", "LM", "左上方", "中指向上伸出"), ("r", "LI", "左上方", "食指向上伸出"),
    ("t", "LI", "右上方", "食指向右上方伸出"), ("y", "RI", "左上方", "食指向左上方伸出"),
    ("u", "RI", "左上方", "食指向上伸出"), ("i", "RM", "左上方", "中指向上伸出"),
    ("o", "RR", "左上方", "无名指向上伸出"), ("p", "RP", "左上方", "小指向上伸出"),
    ("[", "RP", "右上方", "小指向右上方伸出"), ("]", "RP", "右上方再往右一格", "小指向右上方伸得更远一些"),
    ("'", "RP", "右边一格", "小指向右平移一格"), ("\\", "RP", "右上方很远处，回车键的上面", "小指向右上方伸展"),
    ("z", "LP", "右下方", "小指向下弯曲"), ("x", "LR", "右下方", "无名指向下弯曲"),
    ("c", "LM", "右下方", "中指向下弯曲"), ("v", "LI", "右下方", "食指向下弯曲"),
    ("b", "LI", "右下方再往右一格", "食指向右下方伸出"), ("n", "RI", "左下方", "食指向左下方弯曲"),
    ("m", "RI", "右下方", "食指向下弯曲"), (",", "RM", "右下方", "中指向下弯曲"),
    (".", "RR", "右下方", "无名指向下弯曲"), ("/", "RP", "右下方", "小指向下弯曲"),
    ("`", "LP", "上方两排再往左一格", "小指向左上方伸出两排"),
    ("1", "LP", "上方两排", "小指向上伸出两排"), ("2", "LR", "上方两排", "无名指向上伸出两排"),
    ("3", "LM", "上方两排", "中指向上伸出两排"), ("4", "LI", "上方两排", "食指向上伸出两排"),
    ("5", "LI", "上方两排再往右一格", "食指向右上方伸出两排"),
    ("6", "RI", "上方两排再往左一格", "食指向左上方伸出两排"),
    ("7", "RI", "上方两排", "食指向上伸出两排"), ("8", "RM", "上方两排", "中指向上伸出两排"),
    ("9", "RR", "上方两排", "无名指向上伸出两排"), ("0", "RP", "上方两排", "小指向上伸出两排"),
    ("-", "RP", "上方两排再往右一格", "小指向右上方伸出两排"),
    ("=", "RP", "上方两排再往右两格", "小指向右上方伸得更远"),
]

SHIFTED = dict(zip('~!@#$%^&*()_+{}|:"<>?', "`1234567890-=[]\\;',./"))


def finger_of(key):
    return next(f for k, f, _, _ in KEYS if k == key)


def describe(key, finger, where, how):
    name = key.upper() + "键" if key.isalpha() else "“" + key + "”键"
    home = HOME[finger]
    if where == "home":
        text = "%s：%s。它是基准键，%s平时就停在这里，不用移动，直接按下即可。" % (name, FINGER[finger], FINGER[finger])
        if how == "bump":
            text += "键面上有一个小凸起，不看键盘也能摸到它。"
        return text
    return "%s：%s。在基准键%s的%s。%s按下，然后立即回到%s键。" % (name, FINGER[finger], home, where, how, home)


def describe_shifted(symbol, base):
    finger = finger_of(base)
    shift = "右" if finger.startswith("L") else "左"
    return "“%s”号：先用%s手小指按住%s边的Shift键，再用%s按“%s”键，然后两个手指都回到基准键。" % (
        symbol, shift, shift, FINGER[finger], base)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "courseware", "english", "keys.txt")
    lines = [key + " " + describe(key, f, where, how) for key, f, where, how in KEYS]
    lines += [s + " " + describe_shifted(s, b) for s, b in SHIFTED.items()]
    lines.append("32 空格键：拇指。键盘最下方的长键，用右手（或左手）拇指轻轻敲下，其余手指仍停在基准键上。")
    lines.append("13 回车键：右手小指。在基准键;的右边再过一格的位置。小指向右伸出按下，然后立即回到;键。")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
