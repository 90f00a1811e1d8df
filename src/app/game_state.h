#pragma once

// What the screens hand on to each other. None of it is stored: a new process starts from these values.
namespace lf {

inline int MainLOpen = 1;  // the current world, 1..6
inline int LEVEL_NO = 1;   // the current sub-level of that world, from 1
inline int RSCENENO = 1;   // the vehicle's number in the vehicle scenes, the step's number on a building site

// For worlds 1 to 6, the sub-level that comes next.
inline int OpenLevel = 1, Open2Level = 1, Open3Level = 1, Open4Level = 1, Open5Level = 1, Open6Level = 1;

inline bool iPhone5 = true;  // wide screen: every screen is squeezed so that more of it shows
inline int ToolPosI5 = 0;    // how far that moves the back button and the assembly panel to the left
inline int MUSIC = 1;        // sound on (1) or off (0)

}  // namespace lf
