#pragma once

// Materials are named by their shader; nothing is drawn, so a material is the
// record of which shader a renderer was asked to use. Copies share one
// material (as renderers sharing a material do); equality is identity.
//
//   renderer.SetMaterial(engine::Material("UI/Default"));

#include <memory>
#include <string>

namespace engine {

class Material {
public:
    Material() = default;  // none
    explicit Material(std::string shaderName);

    explicit operator bool() const { return data_ != nullptr; }
    friend bool operator==(const Material& a, const Material& b) { return a.data_ == b.data_; }

    // Empty for no material.
    const std::string& shaderName() const;

private:
    struct Data {
        std::string shaderName;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
