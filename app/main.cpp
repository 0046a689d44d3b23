#include <cstdio>
#include "engine/core/Engine.h"
int main() { engine::Loop loop; loop.Run(1); std::puts("grocella"); return 0; }
