#include "sirvan_binding.h"

#include <dlfcn.h>

#include <tavelin/interface.h>
#include <tavelin/segmenter_call.h>

namespace sirvan {

// The library stays loaded until the process ends.
bool SirvanBinding::Open(const std::filesystem::path& library, std::string& error) {
    void* handle = dlopen(library.c_str(), RTLD_NOW);
    if (!handle) {
        error = dlerror();
        return false;
    }
    ld_ = reinterpret_cast<void (*)(std::int32_t)>(dlsym(handle, "ld"));
    tc_ = reinterpret_cast<void (*)(char*)>(dlsym(handle, "tc"));
    if (!ld_ || !tc_) {
        error = library.string() + " lacks ld or tc";
        return false;
    }
    return true;
}

void SirvanBinding::LoadModels() const { ld_(tavelin::kGuardValue); }

std::string SirvanBinding::Segment(const std::string& piece) const { return tavelin::callSegmenter(tc_, piece); }

}  // namespace sirvan
