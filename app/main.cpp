#include <cstdio>

int main() {
    std::puts("The playable game is not assembled yet: the engine and the game logic are");
    std::puts("being built first. Run `make test` to exercise what exists.");
    return 0;
}
