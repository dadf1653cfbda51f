/*
 * Checks the life of scene objects: activation, destruction, prefab building, single-instance
 * slots, scene reloads and the order of roots. Most tests attach Probe components that write their
 * callbacks to a shared journal, and then compare the journal with the expected sequence. Destroy
 * and LoadScene take effect in a later world.Frame(), so the tests look at the state before and
 * after that call. Activation changes, by contrast, reach the journal at once.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Prefab.h"
#include "support/Probe.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;

// Counts exact matches, so the entry needs both the probe's name and the callback, as in
// "c.OnDisable".
int Count(const Journal &j, const std::string &entry) {
  return static_cast<int>(std::count(j->begin(), j->end(), entry));
}

TEST(Activation, AnInactiveParentMakesItsSubtreeInactive) {
  TestWorld world;
  auto journal = NewJournal();
  auto *parent = world.scene().CreateObject("parent");
  auto *child = world.scene().CreateObject("child", parent);
  child->AddComponent<Probe>(journal, "c");

  parent->SetActive(false);
  // activeSelf is the object's own flag and ignores the parent; activeInHierarchy takes the
  // ancestors into account.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  child->SetActive(false);
  parent->SetActive(true); // the child's own flag still holds it back
  EXPECT_FALSE(child->activeInHierarchy());
  child->SetActive(true);
  // Adding the probe gives Awake and OnEnable, hiding the parent gives OnDisable. Showing the
  // parent while the child is off adds nothing, and the last SetActive gives the second OnEnable.
  // Awake does not repeat.
  EXPECT_EQ(*journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST(Activation, AwakeWaitsForTheFirstActivationAndEnableFollowsTheComponentFlag) {
  TestWorld world;
  auto journal = NewJournal();
  auto *go = world.scene().CreateObject("panel");
  go->SetActive(false);
  auto *p = go->AddComponent<Probe>(journal, "p");
  // On an inactive object a new component gets no callback yet, not even Awake.
  EXPECT_TRUE(journal->empty());
  p->set_enabled(false);
  go->SetActive(true);
  // Awake depends on the object being active, OnEnable also on the component's flag, so a disabled
  // component is woken but not enabled.
  EXPECT_EQ(*journal, (std::vector<std::string>{"p.Awake"}));
  p->set_enabled(true);
  // Setting a flag to the value it already has must not call OnEnable again, and the same goes for
  // the object below.
  p->set_enabled(true);
  go->SetActive(true);
  EXPECT_EQ(*journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  EXPECT_TRUE(p->isActiveAndEnabled());
}

TEST(Activation, ReparentingUnderAnInactiveObjectDisables) {
  TestWorld world;
  auto journal = NewJournal();
  auto *hidden = world.scene().CreateObject("hidden");
  hidden->SetActive(false);
  auto *go = world.scene().CreateObject("go");
  go->AddComponent<Probe>(journal, "p");
  // The object's own flag is still on; it turns inactive through its new parent.
  go->SetParent(hidden);
  EXPECT_FALSE(go->activeInHierarchy());
  EXPECT_EQ(Count(journal, "p.OnDisable"), 1);
  hidden->SetParent(go); // a cycle is refused
  // The refused call leaves the parent as it was and logs one error.
  EXPECT_EQ(hidden->parent(), nullptr);
  EXPECT_EQ(world.Errors().size(), 1u);
}

TEST(Destroy, HappensAtTheEndOfTheFrameAndReferencesTurnNull) {
  TestWorld world;
  auto journal = NewJournal();
  auto *parent = world.scene().CreateObject("parent");
  auto *child = world.scene().CreateObject("child", parent);
  auto *probe = child->AddComponent<Probe>(journal, "c");
  // A Ref turns false once its target is destroyed, which a raw pointer cannot show.
  platform::Ref<Probe> ref = probe;
  platform::Ref<GameObject> parent_ref = parent;

  platform::Destroy(parent);
  EXPECT_TRUE(ref); // still there for the rest of the frame
  EXPECT_EQ(world.scene().Find("parent/child"), child);
  // The end of this frame carries out the destruction, taking the child along with its parent.
  world.Frame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(parent_ref);
  EXPECT_EQ(world.scene().Find("parent"), nullptr);
  EXPECT_EQ(Count(journal, "c.OnDisable"), 1);
  EXPECT_EQ(Count(journal, "c.OnDestroy"), 1);
  EXPECT_EQ(world.scene().ObjectCount(), 0u);
}

TEST(Destroy, AComponentAloneLeavesItsObject) {
  TestWorld world;
  auto journal = NewJournal();
  auto *go = world.scene().CreateObject("go");
  auto *a = go->AddComponent<Probe>(journal, "a");
  go->AddComponent<Probe>(journal, "b");
  platform::Destroy(a);
  world.Frame();
  // Destroying a component removes that one alone; its object and the other probe stay.
  EXPECT_EQ(go->components().size(), 1u);
  EXPECT_EQ(Count(journal, "a.OnDestroy"), 1);
  EXPECT_EQ(Count(journal, "b.OnDestroy"), 0);
}

TEST(Destroy, ObjectNeverWokenIsNotToldOfItsDestruction) {
  TestWorld world;
  auto journal = NewJournal();
  auto *go = world.scene().CreateObject("go");
  go->SetActive(false);
  go->AddComponent<Probe>(journal, "p");
  platform::Destroy(go);
  world.Frame();
  // The object was inactive from before the probe was added, so Awake did not run, and neither
  // OnDisable nor OnDestroy may follow.
  EXPECT_TRUE(journal->empty());
}

// A configured component: its fields are set after it is added, as a designed scene sets them.
class Configured : public platform::Component {
public:
  int limit = 0;
  // Starts at -1 so that an Awake that did not run differs from one that saw the default limit of
  // 0.
  int seen_in_awake = -1;
  void Awake() override { seen_in_awake = limit; }
};

TEST(Construction, ObjectsAreWokenOnlyOnceTheWholeBuildIsDone) {
  TestWorld world;
  platform::Prefab prefab = [](GameObject *parent) {
    auto *go = parent->scene().CreateObject("spot", parent);
    auto *c = go->AddComponent<Configured>();
    // Set after AddComponent, so Awake can see 500 only if Instantiate holds it back until the
    // prefab has returned.
    c->limit = 500;
    return go;
  };
  auto *root = world.scene().CreateObject("board");
  auto *spot = platform::Instantiate(prefab, root);
  EXPECT_EQ(spot->GetComponent<Configured>()->seen_in_awake, 500);
}

struct Manager : platform::Component {
  // One slot shared by all Managers and all tests here; each test relies on the one before having
  // left it null.
  static inline Manager *ins = nullptr;
  // The policy comes in through the constructor because, outside a prefab, Awake runs within
  // AddComponent and a field set afterwards would be too late.
  explicit Manager(platform::InstancePolicy p) : policy(p) {}
  void Awake() override { holds = platform::ClaimInstance(ins, this, policy); }
  platform::InstancePolicy policy;
  bool holds = false;
};

TEST(Instance, PoliciesDecideWhoHoldsTheSlot) {
  using P = platform::InstancePolicy;
  struct Case {
    P policy;
    bool second_holds;
    bool first_alive_after_frame;
    bool second_alive_after_frame;
  };
  // The columns are whether the second claimant holds the slot, then whether the first and the
  // second are still alive after a frame. FirstWins and LastWins destroy nobody; the other two
  // destroy the loser.
  const Case cases[] = {
      {P::FirstWins, false, true, true},
      {P::LastWins, true, true, true},
      {P::NewerDestroysOlder, true, false, true},
      {P::DuplicateDestroysItself, false, true, false},
  };
  for (const auto &c : cases) {
    TestWorld world;
    auto *first = world.scene().CreateObject("first")->AddComponent<Manager>(c.policy);
    auto *second = world.scene().CreateObject("second")->AddComponent<Manager>(c.policy);
    // After the frame these Refs tell who survived, since the raw pointer of a destroyed component
    // must not be followed.
    platform::Ref<Manager> a = first, b = second;
    EXPECT_TRUE(first->holds);
    EXPECT_EQ(second->holds, c.second_holds) << static_cast<int>(c.policy);
    world.Frame();
    EXPECT_EQ(static_cast<bool>(a), c.first_alive_after_frame);
    EXPECT_EQ(static_cast<bool>(b), c.second_alive_after_frame);
    EXPECT_EQ(Manager::ins, c.second_holds ? second : first);
  }
  EXPECT_EQ(Manager::ins, nullptr); // cleared with the world that held it
}

TEST(Instance, SlotIsClearedWhenItsHolderIsDestroyed) {
  TestWorld world;
  auto *m = world.scene().CreateObject("m")->AddComponent<Manager>(platform::InstancePolicy::FirstWins);
  EXPECT_EQ(Manager::ins, m);
  // Destroys the whole object, and the slot must be cleared through its component, so that a later
  // FirstWins claimant can take it.
  platform::Destroy(m->gameObject());
  world.Frame();
  EXPECT_EQ(Manager::ins, nullptr);
  auto *next = world.scene().CreateObject("next")->AddComponent<Manager>(platform::InstancePolicy::FirstWins);
  EXPECT_EQ(Manager::ins, next);
}

TEST(Reload, DestroysWhatDoesNotSurviveRebuildsAndTellsTheSurvivors) {
  auto journal = NewJournal();
  // The counters and the journal are declared before the world because its build function refers
  // to them and may run again on a reload.
  int builds = 0;
  int late_calls = 0;
  TestWorld world([&](platform::Scene &scene) {
    ++builds;
    auto *menu = scene.CreateObject("menu");
    // The build number goes into the probe's name, so the journal tells the old menu from the new
    // one.
    menu->AddComponent<Probe>(journal, "menu" + std::to_string(builds));
  });
  auto *keeper = world.scene().CreateObject("socket");
  keeper->AddComponent<Probe>(journal, "socket");
  platform::DontDestroyOnLoad(keeper);

  auto *old_menu = world.scene().Find("menu")->GetComponent<Probe>();
  // The coroutine reaches late_calls through the lambda object, which therefore has to stay alive
  // in a variable while the routine may run.
  auto late = [&]() -> platform::Routine {
    co_await platform::WaitForSeconds(0.5);
    ++late_calls;
  };
  old_menu->StartRoutine(late());
  old_menu->Invoke("Late", 0.5, [&] { ++late_calls; });
  world.Frame();
  // Drops the entries from the first build and frame, so what follows comes from the reload alone.
  journal->clear();

  // Only asks for the reload; the rebuild takes place in the next frame.
  world.scene().LoadScene();
  EXPECT_TRUE(world.scene().ReloadPending());
  world.Frame();
  EXPECT_EQ(builds, 2);
  // The old menu is torn down before the new one is built, and the survivor is told last. The new
  // menu's Start is not among these entries; it comes in a later frame.
  EXPECT_EQ(*journal, (std::vector<std::string>{"menu1.OnDisable", "menu1.OnDestroy", "menu2.Awake",
                                                "menu2.OnEnable", "socket.OnSceneLoaded"}));
  EXPECT_EQ(world.scene().Roots().size(), 2u);
  // Two seconds go well past the half-second delays, so a routine or timer that outlived its menu
  // would have counted.
  world.RunFor(2);
  EXPECT_EQ(late_calls, 0);
  EXPECT_EQ(Count(journal, "menu2.Start"), 1);
}

// Roots leave the list wherever they stand without disturbing the others' order, and ordering them
// afterwards still sees only the living ones.
TEST(Roots, KeepTheirOrderAsOthersGo) {
  TestWorld world;
  auto &scene = world.scene();
  auto names = [&scene] {
    std::string out;
    for (const GameObject *r : scene.Roots())
      out += r->name();
    return out;
  };
  GameObject *roots[5];
  for (int i = 0; i < 5; ++i)
    roots[i] = scene.CreateObject(std::string(1, char('A' + i)));
  platform::Destroy(roots[1]);
  platform::Destroy(roots[3]);
  world.Frame();
  // B and D are gone from A B C D E, so C moves from index 2 to 1.
  EXPECT_EQ(names(), "ACE");
  EXPECT_EQ(roots[2]->GetSiblingIndex(), 1);
  // The order becomes E A C, then F joins at the end; removing A leaves E C F.
  roots[4]->SetAsFirstSibling();
  scene.CreateObject("F");
  // Takes effect at once, so no frame is needed before the check.
  scene.DestroyImmediate(roots[0]);
  EXPECT_EQ(names(), "ECF");
  EXPECT_EQ(scene.Find("C"), roots[2]);
  // A root that gets a parent leaves the list of roots and is then found by its path.
  roots[2]->SetParent(scene.Find("F"));
  EXPECT_EQ(names(), "EF");
  EXPECT_EQ(scene.Find("F/C"), roots[2]);
}

} // namespace
