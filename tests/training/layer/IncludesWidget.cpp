// Must not compile: the training library sees no widget (ctest training_sees_no_widget).
#include "platform/widgets/Panel.h"

#include <QWidget>
