#pragma once

namespace wm {

// The number of mission levels, the rows of the table in LevelRules.cpp; levels are
// numbered 1 to kLevelCount.
extern const int kLevelCount;

// How a level begins. The character who starts it meets the level's volumes: the horse
// alone, the rider on foot while the horse waits hidden (until she mounts it), or the
// rider in the saddle, where the horse meets them.
enum class LevelStart {
    HorseAlone,
    OnFoot,
    Riding,
};

// What touching an "Apple" volume does in a story level.
enum class PickUps {
    None,    // nothing: the pick-up is only noted
    Collect, // the character gathers it: it goes, is counted, and enough of them end the level
    Wood,    // a load of wood for the rider to carry to the drop place
    Eat,     // the horse eats it, standing still while it chews; enough of them end the level
};

// Which of the story's brushes a "Brush" volume takes away (the rider's own brush shows
// in any level).
enum class BrushPickUp {
    None,
    Brush,  // the washing brush by the barn
    Brush2, // the brush of the hay store
};

// What follows the horse-naming dialog.
enum class AfterHorseName {
    Nothing,  // the dialog only closes
    CutScene, // the naming scene plays and completes the level
    Gameplay, // the controls come back and the level goes on
};

// What one mission level does differently from the others. The mission components and
// the movement stick read these columns instead of comparing level numbers.
struct LevelRules {
    LevelStart start = LevelStart::Riding;
    float positionDelay = 0.3f; // seconds from the scene start to placing horse and rider
    int horseMarker = -1;       // the controller's PlayerPos entry for the horse of a riding level
    // The tutorial: the objective's OK shows the tutorial panel and the training controls
    // and turns the camera to the horse, the run toggle also lights the training controls'
    // highlight, and the movement stick drops its tutorial trigger at the first drag.
    bool tutorial = false;
    bool whistle = false; // the objective's OK swaps the riding buttons for the whistle
    // The race against the enemy rider: the objective's OK starts its 3-2-1 countdown,
    // and reaching the goal hides him again.
    bool countdown = false;
    bool opponentAtRidingOk = false; // the riding OK sends the opponent's rider off
    // The horse stands until the riding OK hands it to physics (a race that starts with it).
    bool horseWaitsForRidingOk = false;
    // What completes the level besides its end volumes:
    bool goalVolume = false;     // entering a "Complete" volume
    int goalPickUps = 0;         // this many "Checkpoint" pick-ups (0: pick-ups only pay)
    bool goalPickButton = false; // the pick button
    // The story's events:
    PickUps pickUps = PickUps::None;
    int pickUpsToEnd = 0; // the "Apple" pick-up that ends the level (Collect, Eat)
    BrushPickUp brush = BrushPickUp::None;
    bool finishHidesCourse = false; // a "Level1" finish also takes the course (the enemy's end) away
    bool bubblesByScene = false;    // the bathing bubbles rise high over the back, as deep as the scene says
    AfterHorseName afterHorseName = AfterHorseName::Gameplay;
};

// The level that a stored level number plays: the nearest of 1 to kLevelCount (the
// store holds kLevelCount + 1 once the last level is done, and keeps it).
[[nodiscard]] int playedLevel(int level);

// The highest unlocked level that a stored "totalLevels" stands for: the nearest of 1 to
// kLevelCount (a save may hold 0 or a number above the last level; it is kept as it is).
[[nodiscard]] int unlockedLevels(int stored);

// The rules of the level that `level` plays (see playedLevel).
[[nodiscard]] const LevelRules& levelRules(int level);

} // namespace wm
