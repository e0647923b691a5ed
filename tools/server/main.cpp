// Stands for all of the maker's hosts on this machine. Prints the value for the game's --server and answers
// until it is ended.

#include "server/HouseRoutes.h"
#include "server/LoopbackServer.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

int main() {
    try {
        const tobuna::LoopbackServer server(tobuna::addHouseRoutes);
        std::cout << server.host() << '\n' << std::flush;
        pause();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
