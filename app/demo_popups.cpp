#include "app/demo_popups.hpp"

#include <algorithm>

#include "game/screens/store_page.hpp"
#include "game/screens/templates.hpp"

namespace app::demo {

void ScriptStoreAndRevenue(services::StandInServices& services) {
    StorePage::settings().prefix = "https://store.example.com/apps/";
    services.device.SetPackageIdentifier("com.example.restoration");
    const services::AdSourceInfo network{"demo-network-unit", "Demo Network"};
    services.ads.SetShowRevenue(services::AdFormat::Rewarded,
                                services::PaidReport{{12'500, services::AdPrecision::Precise}, network});
    services.ads.SetShowRevenue(services::AdFormat::AppOpen,
                                services::PaidReport{{2'500, services::AdPrecision::Estimated}, network});
}

int StageButtonsFor(const std::vector<DemoVehicle>& vehicles) {
    // Starting from the template's count makes it the floor: an empty table, or one whose vehicles
    // have fewer stages, returns it unchanged.
    std::size_t most = ScreenTemplates::kStageButtons;
    for (const DemoVehicle& vehicle : vehicles) most = std::max(most, vehicle.car.listCarStage.size());
    return static_cast<int>(most);
}

}  // namespace app::demo
