#include "bosses/BossType.h"
