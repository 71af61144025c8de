#pragma once

#include <string>
#include <vector>

// The pictures the game's own screens, status bar, cursor and hero load by
// name. An image is shared by name and freed for every holder, so a level or
// save record that names one of them would take it from the screens when the
// level goes (or lose its own when a screen closes): the readers refuse them.
const std::vector<std::string>& SharedPictureNames();
// True for a name of that list, compared without regard to case.
bool IsSharedPictureName(const std::string& name);
// What a refused file says: "level2.lvl names the game's own picture
// "milk.png" and cannot be loaded."
std::string SharedPictureRefusal(const std::string& path, const std::string& picture);
