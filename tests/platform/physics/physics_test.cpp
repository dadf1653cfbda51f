/*
 * Drives the 2D trigger contacts through whole frames and compares what the objects were told with
 * an expected list. Each object made by the fixture carries a recorder, and all recorders of a
 * test append to one journal, so the order of calls across objects can be checked. Contacts are
 * worked out in the physics step, so a test changes positions or components first, then steps,
 * then reads the journal or asks the current physics world. The last test calls the overlap
 * function directly on bare shapes, without a world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Overlap.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerHandler2D.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"

namespace {

using namespace platform::physics;
using platform::GameObject;
using platform::ui::RectOf;
using platform::ui::Vector2;
using platform::ui::Vector3;

using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes "<object> enter <other object>" and "... exit ..." into a shared journal.
class Recorder : public platform::Component, public TriggerHandler2D {
public:
  explicit Recorder(Journal j) : journal_(std::move(j)) {}
  void OnTriggerEnter2D(Collider2D *other) override { Note("enter", other); }
  void OnTriggerExit2D(Collider2D *other) override { Note("exit", other); }
  // Optional extra action for a test. It runs on enter only and may destroy objects or throw.
  std::function<void(Collider2D *)> on_enter;

private:
  void Note(const char *what, Collider2D *other) {
    // The line is written before the action runs, so the entry exists even if the action throws or
    // destroys the other object.
    journal_->push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name());
    if (on_enter && std::string(what) == "enter")
      on_enter(other);
  }
  Journal journal_;
};

struct Fixture {
  TestWorld world;
  Journal journal = std::make_shared<std::vector<std::string>>();

  // Gives every object a recorder, so both sides of a contact show up in the journal.
  GameObject *Object(const std::string &name, Vector2 at, GameObject *parent = nullptr) {
    GameObject *go = platform::ui::CreateUIObject(name, parent);
    RectOf(go)->set_position(Vector3(at));
    go->AddComponent<Recorder>(journal);
    return go;
  }
  BoxCollider2D *Box(GameObject *go, Vector2 size, bool trigger) {
    auto *c = go->AddComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
  }
  // A die: a dynamic body with a 50 x 50 box; a wall: a 20 x 400 trigger box with no body.
  GameObject *Die(const std::string &name, Vector2 at) {
    GameObject *go = Object(name, at);
    go->AddComponent<Rigidbody2D>();
    // The die's own box is no trigger, so two dice lying on each other write nothing; a contact
    // needs a trigger on the other side.
    Box(go, {50, 50}, false);
    return go;
  }
  GameObject *Wall(const std::string &name, Vector2 at) {
    GameObject *go = Object(name, at);
    Box(go, {20, 400}, true);
    return go;
  }
  void Step() { world.Frame(); } // one 0.02 s frame holds exactly one physics step
};

TEST(Trigger, EnterAndExitFollowTheTweenedPositionAtThePhysicsSteps) {
  Fixture f;
  GameObject *die = f.Die("die", {0, 0});
  f.Wall("wall", {200, 0});
  platform::tween::DOMove(RectOf(die), {400, 0, 0}, 0.2).SetEase(platform::tween::Ease::Linear);
  std::vector<int> enter_frames, exit_frames;
  while (f.world.GameTime() < 0.4) {
    // Entries from this index on were written by the coming step, which is how each one gets its
    // frame number.
    const std::size_t before = f.journal->size();
    f.Step();
    // The time after a step is a multiple of 0.02 s. Times 50 plus 0.5, cut to an integer, gives
    // the nearest frame: 0.12 s becomes 6.5 and then 6, whatever the rounding error of the sum.
    for (std::size_t i = before; i < f.journal->size(); ++i)
      ((*f.journal)[i].find("enter") != std::string::npos ? enter_frames : exit_frames)
          .push_back(static_cast<int>(f.world.GameTime() * 50 + 0.5));
  }
  // The die moves 40 a frame: at frame 5 (x 200) it overlaps the wall (x 190 to 210), at frame 6
  // (x 240) it has left. The tween writes after the frame's physics step, so each is seen a frame later.
  EXPECT_EQ(enter_frames, (std::vector<int>{6, 6}));
  // There are two entries per change because die and wall each hear of it. With a half width of 25
  // the die's neighbouring positions miss the wall: at x 160 its box ends at 185, at x 240 it
  // begins at 215.
  EXPECT_EQ(exit_frames, (std::vector<int>{7, 7}));
  EXPECT_EQ(*f.journal,
            (std::vector<std::string>{"die enter wall", "wall enter die", "die exit wall", "wall exit die"}));
}

// A pair counts if at least one collider is a trigger and at least one belongs to a simulated
// body, both colliders are enabled on active objects, and they do not share one body. A collider
// without a body of its own belongs to the body of a parent, which is why putting a under b
// silences the pair.
TEST(Trigger, WhichPairsAreChecked) {
  struct Case {
    const char *name;
    bool a_trigger, b_trigger;
    bool a_body, b_body;
    bool enters;
    // Runs after both objects are complete and before the only step, so the step sees just the
    // final state.
    std::function<void(Fixture &, GameObject *, GameObject *)> tweak;
  };
  // A do-nothing function, because calling an empty std::function would throw.
  const auto nothing = [](Fixture &, GameObject *, GameObject *) {};
  const Case cases[] = {
      {"trigger and body", true, false, false, true, true, nothing},
      {"both triggers, one body", true, true, true, false, true, nothing},
      {"kinematic body", true, false, false, true, true,
       [](Fixture &, GameObject *, GameObject *b) {
         // A kinematic body makes the pair count just as a dynamic one does.
         b->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
       }},
      {"no trigger", false, false, true, true, false, nothing},
      {"no body", true, true, false, false, false, nothing},
      {"body not simulated", true, false, false, true, false,
       [](Fixture &, GameObject *, GameObject *b) { b->GetComponent<Rigidbody2D>()->simulated = false; }},
      {"collider disabled", true, false, false, true, false,
       [](Fixture &, GameObject *a, GameObject *) { a->GetComponent<BoxCollider2D>()->set_enabled(false); }},
      {"object inactive", true, false, false, true, false,
       [](Fixture &, GameObject *a, GameObject *) { a->SetActive(false); }},
      {"same body", true, false, false, true, false,
       [](Fixture &, GameObject *a, GameObject *b) { a->SetParent(b); }},
      {"body on a parent", true, false, false, false, true,
       [](Fixture &f, GameObject *, GameObject *b) {
         // The holder comes from Object(), so it has a recorder too and can show that the body's
         // object is told along with the collider's.
         GameObject *holder = f.Object("holder", {0, 0});
         holder->AddComponent<Rigidbody2D>();
         b->SetParent(holder);
       }},
  };
  for (const auto &c : cases) {
    Fixture f;
    GameObject *a = f.Object("a", {0, 0});
    // The boxes span -25 to 25 and 5 to 55 and so overlap by 20. Whether an enter arrives depends
    // on the settings alone, never on the distance.
    GameObject *b = f.Object("b", {30, 0});
    f.Box(a, {50, 50}, c.a_trigger);
    f.Box(b, {50, 50}, c.b_trigger);
    if (c.a_body)
      a->AddComponent<Rigidbody2D>();
    if (c.b_body)
      b->AddComponent<Rigidbody2D>();
    c.tweak(f, a, b);
    f.Step();
    // Only this one entry is looked for, so the order of the calls and the other entries do not
    // matter here.
    const bool entered = std::find(f.journal->begin(), f.journal->end(), "b enter a") != f.journal->end();
    EXPECT_EQ(entered, c.enters) << c.name;
    if (std::string(c.name) == "body on a parent") { // the body's object hears it too
      EXPECT_NE(std::find(f.journal->begin(), f.journal->end(), "holder enter a"), f.journal->end());
    }
  }
}

TEST(Trigger, APairThatStopsQualifyingLeaves) {
  struct Case {
    const char *name;
    std::function<void(GameObject *die, GameObject *wall)> change;
    // What the journal holds after the change. A hidden die is not told itself though its partner
    // is, and when either object is destroyed neither side gets an exit.
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"wall made solid",
       [](GameObject *, GameObject *w) { w->GetComponent<BoxCollider2D>()->isTrigger = false; },
       {"die exit wall", "wall exit die"}},
      {"die collider off",
       [](GameObject *d, GameObject *) { d->GetComponent<BoxCollider2D>()->set_enabled(false); },
       {"die exit wall", "wall exit die"}},
      {"die hidden", [](GameObject *d, GameObject *) { d->SetActive(false); }, {"wall exit die"}},
      {"die destroyed", [](GameObject *d, GameObject *) { platform::Destroy(d); }, {}},
      {"wall destroyed at once", [](GameObject *, GameObject *w) { platform::DestroyImmediate(w); }, {}},
  };
  for (const auto &c : cases) {
    Fixture f;
    GameObject *die = f.Die("die", {200, 0});
    GameObject *wall = f.Wall("wall", {200, 0});
    f.Step();
    ASSERT_EQ(f.journal->size(), 2u) << c.name;
    // Drops the two enter entries, so that only the results of the change are compared.
    f.journal->clear();
    c.change(die, wall);
    // The first step may deliver the exits; the second shows that they are not repeated and that
    // nothing stale is left of a destroyed object.
    f.Step();
    f.Step();
    EXPECT_EQ(*f.journal, c.after) << c.name;
    EXPECT_TRUE(f.world.Errors().empty()) << c.name;
  }
}

TEST(Trigger, AnEnteringDieTurnsTheWallSolid) {
  Fixture f;
  GameObject *wall = f.Wall("wall", {200, 0});
  // The wall is made before the die and is told first. In the tests that make the die first, the
  // die comes first.
  GameObject *die = f.Die("die", {0, 0});
  auto *recorder = wall->GetComponent<Recorder>();
  // The wall stops being a trigger in the middle of the step. The die still gets its enter, and
  // the next step finds that the pair no longer counts and sends both exits.
  recorder->on_enter = [wall](Collider2D *) { wall->GetComponent<BoxCollider2D>()->isTrigger = false; };
  RectOf(die)->set_position({200, 0, 0});
  f.Step();
  f.Step();
  EXPECT_EQ(*f.journal,
            (std::vector<std::string>{"wall enter die", "die enter wall", "wall exit die", "die exit wall"}));
  EXPECT_EQ(PhysicsWorld2D::Current()->ContactCount(), 0u);
}

TEST(Trigger, HandlersThatDestroyOrThrowLeaveTheStepRunning) {
  Fixture f;
  GameObject *wall = f.Wall("wall", {200, 0});
  GameObject *die = f.Die("die", {200, 0});
  f.Die("other", {200, 0});
  // The first call destroys the die, so the die's own enter is skipped. The second throws after
  // its entry is written, and the other die is still told.
  wall->GetComponent<Recorder>()->on_enter = [&](Collider2D *c) {
    if (c->gameObject() == die)
      platform::DestroyImmediate(die); // its own handler is never called
    else
      throw std::runtime_error("boom");
  };
  f.Step();
  EXPECT_EQ(*f.journal, (std::vector<std::string>{"wall enter die", "wall enter other", "other enter wall"}));
  // The exception is caught and listed by the world, and destroying an object inside a handler
  // adds no error of its own.
  ASSERT_EQ(f.world.Errors().size(), 1u);
  EXPECT_NE(f.world.Errors()[0].find("boom"), std::string::npos);
}

TEST(Trigger, ShapesArePlacedInCanvasSpaceUnderScaledParents) {
  Fixture f;
  GameObject *board = f.Object("board", {0, 0});
  RectOf(board)->set_localScale({2, 2, 1});
  GameObject *spot = f.Object("spot", {300, 0}, board); // canvas position, set after the parent
  auto *circle = spot->AddComponent<CircleCollider2D>();
  circle->radius = 30; // 60 in canvas units
  circle->isTrigger = true;
  GameObject *die = f.Die("die", {225, 0}); // its box reaches x 250: 50 from the circle's centre
  f.Step();
  EXPECT_TRUE(PhysicsWorld2D::Current()->IsTouching(circle, die->GetComponent<BoxCollider2D>()));
  // The centre moves to x 340, which is 90 from the box edge at 250 and beyond the radius of 60.
  // The contact changes only with the following step.
  circle->offset = {20, 0}; // 40 canvas units further right: out of reach
  f.Step();
  EXPECT_FALSE(PhysicsWorld2D::Current()->IsTouching(circle, die->GetComponent<BoxCollider2D>()));
}

TEST(Overlap, ShapesTouchingAtTheirEdgesOverlap) {
  using Shape = Collider2D::WorldShape;
  // x and y are the lower corner of the box, not its centre, so a box at 10 begins where one at 0
  // with width 10 ends.
  const auto box = [](float x, float y, float w, float h) {
    Shape s;
    s.box = platform::ui::Rect(x, y, w, h);
    return s;
  };
  const auto circle = [](float x, float y, float r) {
    Shape s;
    s.circle = true;
    s.center = {x, y};
    s.radius = r;
    return s;
  };
  struct Case {
    Shape a, b;
    bool overlaps;
  };
  // Exact contact counts as overlap. Circles at (0, 0) and (10, 1) are about 10.05 apart, just
  // over their radii of 5 + 5. Against the box corner at (10, 10), a centre at (14, 14) is about
  // 5.66 away and misses, while (13, 13) is about 4.24 away and hits. Circle and box appear in
  // both orders.
  const Case cases[] = {
      {box(0, 0, 10, 10), box(10, 0, 10, 10), true}, {box(0, 0, 10, 10), box(10.01f, 0, 10, 10), false},
      {box(0, 0, 10, 10), box(2, 2, 2, 2), true},    {circle(0, 0, 5), circle(10, 0, 5), true},
      {circle(0, 0, 5), circle(10, 1, 5), false},    {circle(15, 5, 5), box(0, 0, 10, 10), true},
      {circle(14, 14, 5), box(0, 0, 10, 10), false}, // beyond the corner
      {box(0, 0, 10, 10), circle(13, 13, 5), true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Overlaps(cases[i].a, cases[i].b), cases[i].overlaps) << i;
}

} // namespace
