#pragma once

#include "platform/SceneRefs.h"

namespace wm::layout {

// The children that the mission's and the story's rules reach by position, each named
// once. A level file's head comment names the slots its content fills, a character's
// prefab the slots of its children; tests/gameplay/SceneLayoutTest.cpp pins every slot in
// every file whose content a rule reaches, by the names below.

// --- A level object (levels/LevelN.yaml) ------------------------------------------------
inline constexpr ChildSlot Course{0, "Course"}; // shown when the objective is confirmed
inline constexpr ChildSlot Map{1, "Map"};       // the level's own scenery
// A "Level1Cont" band shows the level's next part.
inline constexpr ChildSlot NextPart{2, "Continue"};
// The trick ring's gate ("Level9") opens the trick view.
inline constexpr ChildSlot TrickRing{2, "TrickRing"};
// A drop at the woodshed shows one of the stacks of wood at random.
inline constexpr ChildSlot WoodStacks{2, "Stack"};
// The last drop's end scene: the full woodshed.
inline constexpr ChildSlot WoodDone{4, "Done"};
// The care levels' OK ends the level on its end view (PlayerScript.okbtnclicked).
inline constexpr ChildSlot CareEnd{2, "CareEnd"};

// Of the horse the care level's whistle calls (PlayerScript.Horse): it comes.
inline constexpr ChildSlot CuddleView{0, "CuddleView"};

// Of a level's Course:
inline constexpr ChildSlot HorseSpot{2, "HorseSpot"};     // shown when the brush is taken ("Brush")
inline constexpr ChildSlot BathingView{3, "BathingView"}; // opened by the horse with the brush ("Level4")

// Of a level's Map:
inline constexpr ChildSlot MapReveal{1, "Reveal"};      // shown by a "map" volume, with its child 2
inline constexpr ChildSlot MapRevealMore{2, "More"};    // of the reveal: shown with it
inline constexpr ChildSlot Treat{2, "Treat"};           // the end scene of the gathered apples
inline constexpr ChildSlot Tutorial{3, "Tutorial"};     // the tutorial's power step shows it
inline constexpr ChildSlot TutorialPieces{0, "Pieces"}; // of the tutorial: made dynamic by the power step

// --- The characters (prefabs/Horse.yaml, prefabs/Rider.yaml) --------------------------
inline constexpr ChildSlot HorseSaddle{1, "Saddle"};            // shown with the rider (HorseItems 0)
inline constexpr ChildSlot HorseMouthApple{2, "MouthApple"};    // shown while the horse eats
inline constexpr ChildSlot HorseRideCamera{6, "RideCamTarget"}; // the riding camera's target
inline constexpr ChildSlot RiderBody{0, "Body"};
inline constexpr ChildSlot RiderGear{1, "Gear"}; // of the body: the riding helmet, shown when play begins

// --- The rivals (Gameplay.yaml's Opponent, the countdown race's Enemy) ---------------------
inline constexpr ChildSlot OpponentRider{0, "Rival"};          // rides for the finish once shown
inline constexpr ChildSlot EnemyRiderFigure{0, "RiderFigure"}; // shown as the countdown ends

} // namespace wm::layout
