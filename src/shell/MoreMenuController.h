// MoreMenuController: the more screen, a plain window whose buttons lead out of the program (web
// site, support e-mail, store page, recommendation, developer page) through the application root's
// handlers, and back through its own Close. The scene connects them.
#pragma once

#include "windows/EscHandlerWindow.h"

class MoreMenuController : public EscHandlerWindow {};
