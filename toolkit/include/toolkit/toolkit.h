// The form toolkit: one include for forms, controls, menus, timers and common dialogs.
#pragma once

#include "toolkit/base.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/controls.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"
#include "toolkit/drawing.h"
#include "toolkit/dialogs.h"
#include "toolkit/printing.h"
#include "toolkit/held_windows.h"
