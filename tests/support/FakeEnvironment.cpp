#include "FakeEnvironment.h"
