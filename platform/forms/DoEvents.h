#pragma once
// Lets pending window events run, as long operations do between steps.
namespace platform {

void DoEvents();
// How many times DoEvents ran since the last reset (tests count yields).
int DoEventsCount();
void ResetDoEventsCount();

} // namespace platform
