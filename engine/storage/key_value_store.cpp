/*
 * Detaches a dying store from Prefs; Release ignores one that is not current.
 */
#include "engine/storage/key_value_store.hpp"

#include "engine/storage/prefs.hpp"

namespace engine {

KeyValueStore::~KeyValueStore() {
    Prefs::Release(*this);
}

}  // namespace engine
