#include "Generators.h"
namespace resgen {
void makeCursors(const QDir&) {}
}
