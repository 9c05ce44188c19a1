// The position store the game uses, as the program's entry installed it.
#include "saves/position_store.h"

namespace {

// Before any store is installed: no position is found, none is kept.
class NoPositionStore : public PositionStore {
public:
    WriteOutcome Write(const std::string&, const PositionBytes&) override { return WriteOutcome::Failed; }
    ReadOutcome Read(const std::string&, PositionBytes&) override { return ReadOutcome::NotFound; }
};

NoPositionStore noStore;
PositionStore* installedStore = &noStore;

}  // namespace

void InstallPositionStore(PositionStore* store) { installedStore = store != nullptr ? store : &noStore; }

PositionStore& InstalledPositionStore() { return *installedStore; }
