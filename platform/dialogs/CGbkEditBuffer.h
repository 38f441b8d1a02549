#pragma once
// The text of a one-line edit field with its caret and selection, in GBK
// bytes. Every position it hands out or accepts lies on a character boundary,
// so a double-byte character is inserted, deleted and stepped over whole.
#include <string>
#include <string_view>

class CGbkEditBuffer {
 public:
  const std::string& GetText() const { return m_strText; }
  // Replaces the text; the caret goes to the end, nothing is selected.
  void SetText(std::string_view gbk);

  // Byte offset of the caret; the selection runs between it and the anchor.
  int GetCaret() const { return m_nCaret; }
  int GetAnchor() const { return m_nAnchor; }
  bool HasSelection() const { return m_nCaret != m_nAnchor; }
  int SelectionStart() const;
  int SelectionEnd() const;

  // Moves the caret; bExtend keeps the anchor (a selection grows).
  void MoveLeft(bool bExtend = false);
  void MoveRight(bool bExtend = false);
  void MoveHome(bool bExtend = false);
  void MoveEnd(bool bExtend = false);
  // Puts the caret at the boundary at or before nByte.
  void SetCaret(int nByte, bool bExtend = false);
  void SelectAll();

  // Replaces the selection with what of gbk can be typed: ASCII from space
  // to '~' and whole double-byte characters (a lead byte with a trail byte
  // after it); every other byte is dropped.
  void Insert(std::string_view gbk);
  // Deletes the selection, or else the character before (Backspace) or
  // after (Delete) the caret. False when there was nothing to delete.
  bool Backspace();
  bool Delete();

  // The boundary before / after byte offset nByte.
  int PrevBoundary(int nByte) const;
  int NextBoundary(int nByte) const;
  // The boundary at or before nByte.
  int BoundaryAtOrBefore(int nByte) const;

 private:
  void DeleteSelection();

  std::string m_strText;
  int m_nCaret = 0;
  int m_nAnchor = 0;
};
