// Controls the stand-in for RoZoduri, which reports each call as text and does no imaging.
#pragma once

#include "RoZoduriImports.h"

#include <cstdio>
#include <functional>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

// How the stand-in behaves. As it starts out, it prints every call and every call succeeds.
struct StandIn {
    std::function<void(const std::string& call)> report = [](const std::string& call) {
        std::printf("  RoZoduri stand-in: %s\n", call.c_str());
    };

    bool storesFactory = true;
    bool storesImage = true;
    bool storesGraphics = true;
    bool storesBlock = true;

    bool createResult = true;      // of QxCreateImageFactory and QxCreateGraphics
    bool createImageResult = true; // of CreateImage
    int32_t status = 0;            // of encoding, saving and drawing

    // What Lock puts in the descriptor; with no value, it leaves the descriptor alone.
    std::optional<SQxMemLock> lock = SQxMemLock{"not an image", 12};

    // Set by the stand-in: where the latest circle or ellipse had its centre.
    const SQxPoint* lastCentre = nullptr;
};

#ifdef StandIn_EXPORTS
#define STAND_IN_API __declspec(dllexport)
#else
#define STAND_IN_API
#endif

// The one instance, and the one export that the real RoZoduri does not have.
STAND_IN_API StandIn* TheStandIn();

inline std::ostream& operator<<(std::ostream& out, const SQxPoint& point)
{
    return out << '{' << point.nAt00 << ' ' << point.nAt04 << '}';
}

// A string argument, shown by both its address and its characters.
inline std::string Text(const char* text)
{
    std::ostringstream out;
    out << static_cast<const void*>(text) << ' ' << std::quoted(text != nullptr ? text : "");
    return out.str();
}

// The line that reports a call: Call("f", 1, 2) is "f(1, 2)".
template <typename... Arguments> std::string Call(const char* name, const Arguments&... arguments)
{
    std::ostringstream out;
    out << std::setprecision(17) << name << '('; // enough digits to tell any two doubles apart
    [[maybe_unused]] const char* separator = "";
    ((out << separator << arguments, separator = ", "), ...);
    out << ')';
    return out.str();
}
