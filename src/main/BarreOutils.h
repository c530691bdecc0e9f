// The pictures of the main window's image list, shared by its tool bar and its menus.
#pragma once

#include <QIcon>
#include <array>
#include <string_view>

// The place of a picture in ImageList1, from its name ("nouveau", "joueur1"...).
int ImageOutil(std::string_view nom);

// The picture of that name in the list, decoded the first time it is asked for: the menus'
// pictures are not decoded before the menu first opens.
const QIcon& ImageChargee(std::array<QIcon, 8>& liste, std::string_view nom);
