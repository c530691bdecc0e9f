#include "Generators.h"
namespace resgen {
void makeUiPictures(const QDir&) {}
}
