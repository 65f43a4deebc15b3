#include <cstdio>

int main()
{
    std::puts("vexonc: the windows are not built yet; the drawing engine is exercised by ./test.");
    return 0;
}
