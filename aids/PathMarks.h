#pragma once
// How the items of an adaptive path show on its keyboard or radical chart:
// locked in grey, unlocked but not yet practised in a pale blue, unlocked
// and practised tinted from red (far from the target) through yellow to
// green (at it), the focus framed. The page gives the colours.
#include "platform/gfx/Geometry.h"

enum class PathLook { kHidden, kLocked, kWaiting, kUnlocked };

struct CPathMark {
  PathLook m_look = PathLook::kHidden;
  double m_dLevel = 0;  // unlocked: 0 never typed ... 1 at the target
  bool m_bFocus = false;
};

struct CPathColours {
  Color m_locked;      // a locked item's ground
  Color m_lockedInk;   // and its ink
  Color m_waiting;     // unlocked, nothing of it can be practised yet
  Color m_far;         // level 0
  Color m_half;        // level 0.5
  Color m_near;        // level 1
  Color m_focus;       // the frame around the focus
  Color m_ink;         // an unlocked item's ink

  // The tint of a level, from m_far through m_half to m_near.
  Color LevelTint(double dLevel) const;
  // The ground of a mark (m_locked, m_waiting or its level's tint).
  Color Ground(const CPathMark& mark) const;
};

// Two colours mixed, t of the second.
Color MixColours(Color a, Color b, double t);
