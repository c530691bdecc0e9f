// The pictures of the main window's image list, shared by its tool bar and its menus.
#pragma once

#include <string_view>

// The place of a picture in ImageList1, from its name ("nouveau", "joueur1"...).
int ImageOutil(std::string_view nom);
