#pragma once
// Everything the element windows, the converter and the state-file windows
// call of the element data files.
#include "core/elementfiles/ElementFileState.h"
#include "core/elementfiles/ElementOps.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/elementfiles/FormStateTab.h"
