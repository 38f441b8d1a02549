#pragma once
// Entry of the program: parses the platform's options, sets up a backend and
// the desktop, and runs the application object.
//
//   --help                this text
//   --script FILE         headless: run a script against the program
//   --headless            headless without a script (the program ends at once)
//   --screen WxH          headless screen size (default 1024x768)
//   --trace FILE          write message boxes, sounds and shell opens to FILE
//   --window WxH          real window of that size instead of full screen
//   --scale N             enlarge every pixel N times
//   --content DIR         where the content folders are (default: working directory)
//   --wall-clock DATE     headless: the calendar clock's start (UTC)
#include "../core/CApplicationBase.h"

int RunApplication(int argc, char** argv, CApplicationBase& app);
