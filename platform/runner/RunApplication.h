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
//   --scale N|auto        draw everything N times as large (1 to 4 in quarter
//                         steps); auto (default): by the display's density
//   --wall-clock DATE     headless: the calendar clock's start (UTC)
//   --content DIR         where the content folders are
//   --data DIR            where user files are kept
//   --version             the program's name and version
//   --import FILE...      the application takes the files in, without a window
// The folders otherwise follow where the program is (CFileLocations).
#include "../core/CApplicationBase.h"

int RunApplication(int argc, char** argv, CApplicationBase& app);
