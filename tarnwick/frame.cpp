#include "tarnwick/tarnwick.h"
