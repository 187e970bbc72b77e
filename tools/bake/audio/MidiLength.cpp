#include "bake/audio/MidiLength.h"

#include "bake/Error.h"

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

struct Track {
    unsigned ticks = 0;
    bool plays = false;
};

/// abc2midi spells out the status of every event, so there is no running status to follow.
Track readTrack(Reader events, std::set<unsigned>& microsecondsPerBeat) {
    Track track;
    while (!events.rest.empty()) {
        track.ticks += events.varyingNumber();
        const unsigned status = events.number(1);
        if (status == kMetaEvent) {
            const unsigned type = events.number(1);
            Reader data = events.take(events.varyingNumber());
            if (type == kSetTempo) microsecondsPerBeat.insert(data.number(3));
        } else {
            const unsigned command = status >> 4;
            track.plays |= command == 0x9;
            events.take(command == 0xC || command == 0xD ? 1 : 2);
        }
    }
    return track;
}

}  // namespace

double midiSeconds(std::string_view midi) {
    Reader file{midi};
    Reader header = file.chunk();
    header.take(4);
    const double ticksPerBeat = header.number(2);

    std::set<unsigned> microsecondsPerBeat;
    std::set<long> beats;
    while (!file.rest.empty()) {
        const Track track = readTrack(file.chunk(), microsecondsPerBeat);
        if (track.plays) beats.insert(std::lround(track.ticks / ticksPerBeat));
    }
    if (beats.empty() || *beats.begin() == 0) fail("it is silent");
    if (microsecondsPerBeat.size() != 1) fail("a tune keeps one tempo");
    if (beats.size() > 1) fail("one voice lasts {} beats and another {}", *beats.begin(), *beats.rbegin());
    return static_cast<double>(*beats.begin()) * *microsecondsPerBeat.begin() / 1e6;
}

}  // namespace bake
