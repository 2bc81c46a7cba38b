#pragma once

// Audio clips are shared handles with a name and a length in seconds. A
// default handle is "no clip"; equality is identity, as for sprites.

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip() = default;
    // A negative length is taken as 0.
    static AudioClip Create(std::string name, float lengthSeconds);

    explicit operator bool() const { return data_ != nullptr; }
    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

    const std::string& name() const;
    float length() const;

private:
    struct Data {
        std::string name;
        float length;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
