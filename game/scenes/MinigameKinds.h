#pragma once
// The amphora and minigame track kinds that level layouts place:
//   "AmphoraStack"  a column of breakable jars whose hits raise the capacity
//                   (fields: health, jars 1..3, piecesPerJar, breakForce);
//   "MinigameArea"  a gateway tagged "Minigame" with its sign, a grinder beside
//                   the track and the conveyor band leading to it from behind
//                   (fields: header, bandLength).
// The first area of a level also brings the level's MinigameManager (which
// collects the level's areas, nearest first) and its BandManager (the band's
// line, shared by every area of the level).
namespace engine {
class PhysicsWorld;
}

namespace stackshot {

void RegisterMinigameTrackKinds();

// Broken amphora pieces ride tweens and rest on the ground plane; they need no
// contacts, so their layer (16, "AmphoraPiece") meets no other layer.
void ConfigureAmphoraPieceLayer(engine::PhysicsWorld& physics);

}  // namespace stackshot
