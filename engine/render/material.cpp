/*
 * Creates the immutable record that copies of a material share, and reads the shader name from it.
 */
#include "engine/render/material.hpp"

namespace engine {

Material::Material(std::string shaderName)
    : data_(std::make_shared<const Data>(Data{std::move(shaderName)})) {}

const std::string& Material::shaderName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return data_ ? data_->shaderName : none;
}

}  // namespace engine
