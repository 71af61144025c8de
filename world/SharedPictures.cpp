#include "world/SharedPictures.h"

#include <algorithm>

#include "platform/Files.h"

// "loading.jpg" is not here: it is loaded afresh each time it is shown and
// nothing draws it afterwards, so a level may share it.
const std::vector<std::string>& SharedPictureNames() {
    static const std::vector<std::string> names = {
        // set-up, status bar, cursor, banner, action menu
        "hand.png", "icon.png", "qmark.png", "action_menu.jpg", "itempicked_back.jpg", "mtitle.jpg",
        "mtitle_elements.png", "select.png", "ok.png", "goback.png", "entering_level.png", "milk.png", "cake.png",
        "hamburger.png",
        // main menu, credits, controls
        "main_menu.jpg", "mm_newgame.png", "mm_loadgame.png", "mm_controls.png", "mm_credits.png", "mm_exit.png",
        "credits.jpg", "control_config.jpg", "ctrlcfghot.png",
        // inventory
        "inventory.jpg", "hot_view.png", "hot_use.png", "hot_com.png", "inv_arrow_up.png", "inv_arrow_down.png",
        "inv_nums.png",
        // load and save window
        "loadsave.jpg", "loadgame.bmp", "savegame.bmp", "ls_pointer.png",
        // end screens
        "congratulations.bmp", "gameover.bmp", "demoinfo.jpg",
        // the hero
        "mopsel.png",
    };
    return names;
}

bool IsSharedPictureName(const std::string& name) {
    const std::vector<std::string>& names = SharedPictureNames();
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& shared) { return plat::EqualsNoCase(shared, name); });
}

std::string SharedPictureRefusal(const std::string& path, const std::string& picture) {
    const std::string file = path.substr(path.rfind('/') + 1);
    return file + " names the game's own picture \"" + picture + "\" and cannot be loaded.";
}
