/*
 * Runs what the command line asks for: help, the monkey or a playthrough. Exceptions from parsing
 * or playing end here, as a message on the error stream and a failing exit code.
 */
#include "autoplay/Playthrough.h"
#include "autoplay/Request.h"
#include "autoplay/monkey/Rampage.h"

#include <iostream>

int main(int count, char** values) {
    try {
        const autoplay::Request request = autoplay::parseRequest({values + 1, values + count});
        if (request.help)
            std::cout << autoplay::usage();
        else if (request.monkey)
            autoplay::rampage(request, std::cout);
        else
            autoplay::playThrough(request, std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bosunvale-autoplay: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
