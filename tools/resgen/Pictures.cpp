#include "Generators.h"
namespace resgen {
void makeTrophy(const QDir&) {}
}
namespace resgen { void makeStrategy(const QDir&) {} }
