#pragma once
// The start-up log switch: run once, after the first scene has loaded. It writes
// "Setting up logs", then switches the script log off, so that no later line of
// the game (the raisers' information lines among them) is written.
namespace stackshot {

void RunLogController();

}  // namespace stackshot
