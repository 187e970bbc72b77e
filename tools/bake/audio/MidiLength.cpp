/*
 * Works out how long a MIDI tune lasts from its longest track, rounded to whole beats, and its
 * single tempo. Each `take` cuts a slice off the front of a reader, so readers nest from file to
 * chunk to event, and reading past the end of a slice fails.
 */
#include "bake/audio/MidiLength.h"

#include "bake/Error.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace bake {
namespace {

constexpr unsigned kMetaEvent = 0xFF;
constexpr unsigned kSetTempo = 0x51;

/// Reads the numbers of a MIDI file from left to right.
struct Reader {
    std::string_view rest;

    Reader take(size_t count) {
        if (count > rest.size()) fail("its MIDI file is cut short");
        const Reader taken{rest.substr(0, count)};
        rest.remove_prefix(count);
        return taken;
    }

    unsigned number(size_t bytes) {
        unsigned value = 0;
        for (char byte : take(bytes).rest) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    // Seven bits a byte, with the high bit set on all but the last: 0x81 0x48 is 1 * 128 + 72 =
    // 200.
    unsigned varyingNumber() {
        for (unsigned value = 0;;) {
            const unsigned byte = number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    Reader chunk() {
        take(4);
        return take(number(4));
    }
};

/// abc2midi spells out the status of every event, so there is no running status to follow.
unsigned ticksOfTrack(Reader events, std::set<unsigned>& microsecondsPerBeat) {
    unsigned ticks = 0;
    while (!events.rest.empty()) {
        ticks += events.varyingNumber();
        const unsigned status = events.number(1);
        if (status == kMetaEvent) {
            const unsigned type = events.number(1);
            Reader data = events.take(events.varyingNumber());
            if (type == kSetTempo) microsecondsPerBeat.insert(data.number(3));
        } else {
            const unsigned command = status >> 4;
            // Program changes and channel pressure carry one data byte, the other channel events
            // two.
            events.take(command == 0xC || command == 0xD ? 1 : 2);
        }
    }
    return ticks;
}

}  // namespace

double midiSeconds(std::string_view midi) {
    Reader file{midi};
    Reader header = file.chunk();
    // Skips the format and the number of tracks, which are not needed, as the chunks are read
    // until the file ends.
    header.take(4);
    const double ticksPerBeat = header.number(2);

    std::set<unsigned> microsecondsPerBeat;
    unsigned ticks = 0;
    while (!file.rest.empty()) ticks = std::max(ticks, ticksOfTrack(file.chunk(), microsecondsPerBeat));
    // abc2midi ends each track a few ticks late.
    const double beats = std::round(ticks / ticksPerBeat);
    if (beats == 0) fail("it is silent");
    // A set, so repeating the same tempo is fine, while a second tempo or none at all fails.
    if (microsecondsPerBeat.size() != 1) fail("a tune keeps one tempo");
    // With 480 ticks to a beat, 1925 ticks round to 4 beats; at 500000 microseconds each, that is
    // 2 seconds.
    return beats * *microsecondsPerBeat.begin() / 1e6;
}

}  // namespace bake
