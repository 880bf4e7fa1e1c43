#pragma once
// The reactive module in one include.
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/ObjectDisposedError.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Subscription.h"
#include "engine/rx/Timers.h"
#include "engine/rx/Unit.h"
#include "engine/rx/ValueChanged.h"
