#include "support/logging.h"

Q_LOGGING_CATEGORY(lcHandlers, "tovrin.handlers", QtWarningMsg)
