#pragma once
// Every kind of control of the window layer.
#include "platform/forms/BasicControls.h"
#include "platform/forms/BrowseControls.h"
#include "platform/forms/ListControls.h"
#include "platform/forms/OtherControls.h"
#include "platform/forms/PictureControls.h"
