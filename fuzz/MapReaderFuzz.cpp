// libFuzzer: the map reader on any text. It must refuse or read every input without a crash,
// a sanitizer report, or a hang (see scripts/fuzz).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/level/MapData.h"
#include "game/level/MapReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    static game::MapReader reader;
    game::MapData data;
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    reader.Read("levelfuzz", text, data);
    return 0;
}
