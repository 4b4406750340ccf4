#pragma once
// Every kind of control of the window layer.
#include "platform/forms/BasicControls.h"
#include "platform/forms/ListControls.h"
