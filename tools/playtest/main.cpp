/*
 * Hands the playtest runner a component registration function; its result becomes the exit code.
 */
#include "GameComponents.h"
#include "PlaytestRunner.h"

int main(int argc, char** argv) { return wm::playtestMain(argc, argv, wm::registerGameComponents); }
