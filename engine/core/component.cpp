/*
 * Gives components their link to the owning object and scene, and forwards timed work to the
 * scene's runners. Sequences go to one runner and delayed calls by name to another, while the
 * operations those names refer to are stored here in a list per component. Most calls look up the
 * scene first, since a component may have none.
 */
#include "engine/core/component.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

#include "engine/core/internal/invoke_runner.hpp"
#include "engine/core/internal/sequence_runner.hpp"

namespace engine {

// The owner comes from the construction context, not a parameter, so derived constructors need not
// pass it on.
Component::Component() : gameObject_(detail::ConstructingOwnerNow()) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

Scene* Component::scene() const {
    return gameObject_ ? gameObject_->scene() : nullptr;
}

bool Component::IsDestroyPending() const {
    return destroyQueued_ || destroying_ || (gameObject_ && gameObject_->IsDestroyPendingInHierarchy());
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again stops here and causes no reconciling.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored before this call, so the scene sees the new value; without a scene,
    // storing it is all that happens.
    if (Scene* s = scene()) s->Reconcile(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    Scene* s = scene();
    // A non-null scene implies an owner, as scene() goes through it, so the object can be used
    // here unchecked. The component's own enabled flag is not consulted: a disabled component on
    // an active object can start sequences.
    if (!s || !gameObject_->activeInHierarchy() || destroying_) {
        Log::Error("StartSequence: \"" + (gameObject_ ? gameObject_->name() : std::string("?")) +
                   "\" is inactive; the sequence was not started");
        return {};
    }
    return s->sequences_->Start(*this, std::move(sequence));
}

void Component::StopSequence(const SequenceHandle& handle) {
    if (Scene* s = scene()) s->sequences_->Stop(*this, handle);
}

void Component::StopAllSequences() {
    // The count spares the runner a search when this component has no sequences.
    if (Scene* s = scene(); s && sequenceCount_ > 0) s->sequences_->StopAll(*this);
}

void Component::AddOperation(std::string name, decltype(Operation::call) call, const void* member,
                             std::size_t size) {
    Operation op{std::move(name), call, {}};
    // Stores the member pointer as raw bytes; the matching call function copies them back into the
    // exact pointer type. RegisterOperation checks at compile time that the pointer fits the
    // buffer.
    std::memcpy(op.member, member, size);
    for (auto& existing : operations_)
        if (existing.name == op.name) {
            // Replacing in place keeps names unique, so FindOperation can stop at the first match.
            existing = std::move(op);
            return;
        }
    operations_.push_back(std::move(op));
}

const Component::Operation* Component::FindOperation(std::string_view name) const {
    for (const auto& op : operations_)
        if (op.name == name) return &op;
    return nullptr;
}

bool Component::HasOperation(std::string_view name) const {
    return FindOperation(name) != nullptr;
}

bool Component::CallOperation(std::string_view name, const OperationArg& arg) {
    const Operation* op = FindOperation(name);
    if (!op) return false;
    // Copy out: the operation may register more operations and move the list.
    Operation local = *op;
    local.call(*this, local.member, arg);
    return true;
}

void Component::WarnUnknownOperation(std::string_view name) const {
    Log::Warning("call by name: \"" + std::string(name) + "\" is not an operation of a component on \"" +
                 (gameObject_ ? gameObject_->name() : std::string("?")) + "\"");
}

void Component::Invoke(std::string_view name, double seconds) {
    Scene* s = scene();
    // The name must be registered before it is scheduled. A component outside a scene gets the
    // same warning as an unknown name.
    if (!s || !HasOperation(name)) return WarnUnknownOperation(name);
    // Runners take an absolute due time: 2 seconds asked at game time 10 falls due at 12.
    s->invokes_->Schedule(*this, name, s->clock_.time + seconds, 0.0, false);
}

void Component::InvokeRepeating(std::string_view name, double delay, double rate) {
    Scene* s = scene();
    if (!s || !HasOperation(name)) return WarnUnknownOperation(name);
    // The delay sets only the first due time; the rate is passed on separately for the repeats.
    s->invokes_->Schedule(*this, name, s->clock_.time + delay, rate, true);
}

void Component::CancelInvoke() {
    if (Scene* s = scene(); s && invokeCount_ > 0) s->invokes_->Cancel(*this);
}

void Component::CancelInvoke(std::string_view name) {
    if (Scene* s = scene(); s && invokeCount_ > 0) s->invokes_->Cancel(*this, name);
}

bool Component::IsInvoking() const {
    return invokeCount_ > 0;
}

bool Component::IsInvoking(std::string_view name) const {
    Scene* s = scene();
    // The count answers the common idle case before the runner is asked about the name.
    return s && invokeCount_ > 0 && s->invokes_->IsPending(*this, name);
}

}  // namespace engine
