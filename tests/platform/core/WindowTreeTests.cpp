// Creation, destruction and the queue's handling of windows that are gone.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

using Log = std::vector<std::string>;

TEST(WindowTree, CreationPaintsOnceBeforeReturning) {
  CHeadlessSession s;
  Log log;
  CProbe top("top", log), child("child", log);
  ASSERT_TRUE(top.CreatePopup({0, 0, 200, 100}, nullptr));
  EXPECT_EQ(top.m_nPaints, 1);
  ASSERT_TRUE(child.CreateChild(&top, {10, 10, 50, 50}, 7));
  EXPECT_EQ(child.m_nPaints, 1);
  EXPECT_EQ(child.GetDlgCtrlId(), 7);
  EXPECT_EQ(child.GetScreenRect(), (Rect{10, 10, 50, 50}));
  // The point (20, 20) lies inside both windows, so finding the child's colour there shows that it
  // was painted over its parent.
  EXPECT_EQ(s.Pixel(20, 20), child.m_color);
  // Nothing is left to paint: running the loop paints neither again.
  s.Run();
  EXPECT_EQ(top.m_nPaints, 1);
  EXPECT_EQ(child.m_nPaints, 1);
}

TEST(WindowTree, CreatingTwiceOrUnderNoParentFails) {
  CHeadlessSession s;
  Log log;
  CProbe top("top", log), orphan("orphan", log), never("never", log);
  ASSERT_TRUE(top.CreatePopup({0, 0, 10, 10}, nullptr));
  EXPECT_FALSE(top.CreatePopup({0, 0, 10, 10}, nullptr));
  // The parent object exists but never got a window, and that is what makes the creation fail.
  EXPECT_FALSE(orphan.CreateChild(&never, {0, 0, 5, 5}, 1));
  EXPECT_FALSE(orphan.IsWindow());
  // Operations on a window that does not exist are harmless.
  orphan.Invalidate();
  orphan.PostCommand(1);
  EXPECT_FALSE(orphan.SetTimer(1, 100));
  orphan.DestroyWindow();
}

TEST(WindowTree, DestroyRunsOwnerFirstWhileChildrenStillExist) {
  CHeadlessSession s;
  Log log;
  CProbe top("top", log), a("a", log), a1("a1", log), b("b", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  a.CreateChild(&top, {0, 0, 50, 50}, 1);
  a1.CreateChild(&a, {0, 0, 10, 10}, 2);
  b.CreateChild(&top, {50, 0, 100, 50}, 3);
  bool bChildAliveDuringTopDestroy = false;
  // The handler runs inside the top window's own destroy handling, so it sees whether the
  // children's windows still stand at that moment.
  top.m_onDestroy = [&] { bChildAliveDuringTopDestroy = a.IsWindow() && b.IsWindow(); };
  // Creation and painting have already written to the log; clearing it leaves the destroy order
  // alone to compare.
  log.clear();
  top.DestroyWindow();
  // The order is parent before child and depth first: a1, the child of a, goes before b, the later
  // sibling of a.
  EXPECT_EQ(Filter(log, ""), (Log{"top destroy", "a destroy", "a1 destroy", "b destroy"}));
  EXPECT_TRUE(bChildAliveDuringTopDestroy);
  EXPECT_FALSE(top.IsWindow());
  EXPECT_FALSE(a1.IsWindow());
  EXPECT_TRUE(top.Children().empty());
}

TEST(WindowTree, OwnerClosingChildrenInItsDestroyHandlerIsSafe) {
  CHeadlessSession s;
  Log log;
  CProbe top("top", log);
  // The two children are on the heap because the destroy handler below deletes them; nothing else
  // in the test frees them.
  auto* pKid = new CProbe("kid", log);
  auto* pKid2 = new CProbe("kid2", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  pKid->CreateChild(&top, {0, 0, 10, 10}, 1);
  pKid2->CreateChild(&top, {10, 0, 20, 10}, 2);
  // The owner frees what it owns from its own destroy handling.
  top.m_onDestroy = [&] {
    delete pKid;
    delete pKid2;
  };
  // This object outlives its parent object, which is deleted during the destruction. Its window
  // must go then, and its own handler must still run because the object itself is intact.
  CProbe grandKid("grandkid", log);
  grandKid.CreateChild(pKid2, {0, 0, 5, 5}, 1);
  top.DestroyWindow();
  // The freed objects' own handlers are gone; what they held still hears of it.
  EXPECT_EQ(Having(log, "destroy"), (Log{"top destroy", "grandkid destroy"}));
  EXPECT_FALSE(grandKid.IsWindow());
  EXPECT_FALSE(top.IsWindow());
}

TEST(WindowTree, DeletingAWindowObjectDestroysItsWindow) {
  CHeadlessSession s;
  Log log;
  CProbe top("top", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  auto* pKid = new CProbe("kid", log);
  CProbe grandKid("grandkid", log);
  pKid->CreateChild(&top, {0, 0, 50, 50}, 1);
  grandKid.CreateChild(pKid, {0, 0, 5, 5}, 1);
  // Nobody calls DestroyWindow here: the deletion alone has to take the window, and the
  // grandchild's window below it, out of the tree.
  delete pKid;
  EXPECT_FALSE(grandKid.IsWindow());
  EXPECT_EQ(Filter(log, "grandkid destroy").size(), 1u);
  EXPECT_TRUE(top.Children().empty());
}

TEST(WindowTree, MessagesForADestroyedWindowAreDropped) {
  CHeadlessSession s("wait 200");
  Log log;
  CProbe top("top", log), kid("kid", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  kid.CreateChild(&top, {0, 0, 10, 10}, 1);
  // Both commands are queued before the loop runs, so the child's is still waiting when its window
  // is destroyed. The top window's command, posted after it, must come through all the same.
  kid.PostCommand(5);
  top.PostCommand(6);
  // At 50 ms this timer would fire within the script's 200 ms wait if it outlived the window.
  kid.SetTimer(1, 50);
  kid.DestroyWindow();
  // The object is reused for a new window: the old messages still do not reach it.
  kid.CreateChild(&top, {0, 0, 10, 10}, 1);
  s.Run();
  EXPECT_EQ(Filter(log, "kid command"), Log{});
  EXPECT_EQ(Filter(log, "kid timer"), Log{});
  EXPECT_EQ(Filter(log, "top command"), Log{"top command 6"});
}

TEST(WindowTree, DestroyingTheMainWindowEndsTheLoop) {
  CHeadlessSession s("wait 1000\nwait 1000");
  Log log;
  CProbe main("main", log);
  main.CreatePopup({0, 0, 100, 100}, nullptr);
  s.Desk().SetMainWindow(&main);
  main.SetTimer(1, 300);
  // The window is destroyed from inside its own timer handler, so the loop must cope with its
  // target vanishing during the call.
  main.m_onTimer = [&](int) { main.DestroyWindow(); };
  s.Run();
  // The script would run for 2000 ms; stopping at 300 shows that the loop ended with the first
  // tick.
  EXPECT_EQ(s.Now(), 300);
  EXPECT_TRUE(s.Desk().IsQuitting());
  EXPECT_EQ(s.Desk().GetMainWindow(), nullptr);
}

TEST(WindowTree, WindowsLeftAtTheEndAreDestroyedWithTheDesktop) {
  Log log;
  // The probes are declared outside the session's block so that they outlive the desktop and can
  // be asked afterwards whether their windows are gone.
  CProbe top("top", log), kid("kid", log);
  {
    CHeadlessSession s;
    top.CreatePopup({0, 0, 100, 100}, nullptr);
    kid.CreateChild(&top, {0, 0, 10, 10}, 1);
  }
  EXPECT_FALSE(top.IsWindow());
  EXPECT_EQ(Filter(log, "kid destroy").size(), 1u);
}

TEST(WindowTree, PopupsGoBeforeTheWindowThatOwnsThem) {
  CHeadlessSession s;
  Log log;
  CProbe main("main", log), page("page", log), dlg("dlg", log), list("list", log), other("other", log);
  main.CreatePopup({0, 0, 300, 300}, nullptr);
  page.CreateChild(&main, {0, 0, 300, 300}, 134);
  // The dialog is owned by the page, a child of the main window, and the list by the dialog, so
  // destroying the main window has to find popups through its whole tree.
  dlg.CreatePopup({50, 50, 150, 150}, &page);
  list.CreatePopup({60, 60, 80, 120}, &dlg, true, true);
  // This popup has no owner, so the main window's end must not touch it.
  other.CreatePopup({200, 200, 250, 250}, nullptr);
  log.clear();
  main.DestroyWindow();
  // Popups go innermost first, before the main window's own handler. The page is an ordinary child
  // and so follows its parent.
  EXPECT_EQ(Having(log, "destroy"), (Log{"list destroy", "dlg destroy", "main destroy", "page destroy"}));
  EXPECT_TRUE(other.IsWindow());
}
