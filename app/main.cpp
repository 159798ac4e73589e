#include <cstdio>

int main() {
    std::puts("wildmane: the desktop game is not built yet");
    return 0;
}
