#pragma once

#include "provider/zeichnen/BefehlsStapel.h"
#include "provider/zeichnen/CanvasCommand.h"

// The canvas's history of its commands.
class CommandStack : public BefehlsStapel<CanvasCommand, ZeichenZustandNotifier>
{};
