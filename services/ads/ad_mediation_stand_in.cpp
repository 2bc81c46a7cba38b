/*
 * Plays the ad SDK from scripts: it logs each service call, then posts the scripted outcome to the
 * main loop instead of calling the handler on the spot. Starts, loads and shows share one supply
 * record per format, and no ad counts as available until initialisation has finished. Click and
 * paid notifications take the same posted route and look up their listeners on delivery. Scripts
 * are read when the call they govern is made, so set them beforehand.
 */
#include "services/ads/ad_mediation_stand_in.hpp"

#include <algorithm>
#include <thread>

namespace services {

AdMediationStandIn::AdMediationStandIn(engine::MainThreadQueue& queue) : poster_(queue) {}

void AdMediationStandIn::SetNetworkAMetaData(const std::string& key, bool value) {
    RecordConsent({AdNetwork::NetworkA, ConsentFlag::MetaData, value, key});
}

void AdMediationStandIn::SetNetworkBUserConsent(bool value) {
    RecordConsent({AdNetwork::NetworkB, ConsentFlag::UserConsent, value});
}

void AdMediationStandIn::SetNetworkBDoNotSell(bool value) {
    RecordConsent({AdNetwork::NetworkB, ConsentFlag::DoNotSell, value});
}

void AdMediationStandIn::SetNetworkCConsent(bool value) {
    RecordConsent({AdNetwork::NetworkC, ConsentFlag::Consent, value});
}

void AdMediationStandIn::SetNetworkCMetaData(const std::string& key, const std::string& value) {
    RecordConsent({AdNetwork::NetworkC, ConsentFlag::MetaData, value, key});
}

void AdMediationStandIn::SetNetworkDGdprStatus(bool value, const std::string& consentMessageVersion) {
    // The {} leaves the key empty so that the version lands in its own field.
    RecordConsent({AdNetwork::NetworkD, ConsentFlag::GdprStatus, value, {}, consentMessageVersion});
}

void AdMediationStandIn::SetNetworkDCcpaStatus(bool value) {
    RecordConsent({AdNetwork::NetworkD, ConsentFlag::CcpaStatus, value});
}

void AdMediationStandIn::SetNetworkEGdprConsent(int value) {
    RecordConsent({AdNetwork::NetworkE, ConsentFlag::GdprConsent, value});
}

void AdMediationStandIn::SetNetworkEPersonalisedAdsConsent(int value) {
    RecordConsent({AdNetwork::NetworkE, ConsentFlag::PersonalisedAdsConsent, value});
}

void AdMediationStandIn::SetNetworkFConsentStatus(bool value) {
    RecordConsent({AdNetwork::NetworkF, ConsentFlag::ConsentStatus, value});
}

void AdMediationStandIn::SetNetworkFDoNotTrackStatus(bool value) {
    RecordConsent({AdNetwork::NetworkF, ConsentFlag::DoNotTrackStatus, value});
}

// Every start is counted and queued, but only the one whose number equals completingStart sets the
// timer. With completingStart 2, the first start just waits, the second begins initialisation, and
// both are answered together in call order. A start made during the delay joins the same list.
void AdMediationStandIn::Initialize(StartCompletion onInitialized) {
    log_.Record(StartRequested{});
    ++starts_;
    waitingStarts_.push_back(std::move(onInitialized));
    if (initialized_)
        poster_.Post([this] { AnswerWaitingStarts(); });
    else if (startScript_.completingStart > 0 && starts_ == startScript_.completingStart)
        poster_.PostAfter(startScript_.delaySeconds, [this] { FinishInitialization(); });
}

void AdMediationStandIn::FinishInitialization() {
    initialized_ = true;
    AnswerWaitingStarts();
}

void AdMediationStandIn::AnswerWaitingStarts() {
    // The list is emptied before any completion runs, because a completion may call Initialize
    // again and append to waitingStarts_ during the loop. Such a start gets its own posted answer,
    // since initialized_ is already true. If several starts share one drain, the first answer
    // takes them all and later ones find nothing.
    auto waiting = std::move(waitingStarts_);
    waitingStarts_.clear();
    for (auto& completion : waiting)
        if (completion) completion();
}

bool AdMediationStandIn::IsInitialized() const {
    log_.Record(InitializedQueried{initialized_});
    return initialized_;
}

bool AdMediationStandIn::QueryAvailability(AdFormat format) const {
    // Game queries pass through here and are logged; internal checks call Available directly and
    // leave no trace in the log.
    bool answer = Available(format);
    log_.Record(AvailabilityQueried{format, answer});
    return answer;
}

bool AdMediationStandIn::IsAppOpenAdAvailable() const {
    return QueryAvailability(AdFormat::AppOpen);
}

bool AdMediationStandIn::IsRewardedVideoAvailable() const {
    return QueryAvailability(AdFormat::Rewarded);
}

bool AdMediationStandIn::IsInterstitialLoaded() const {
    return QueryAvailability(AdFormat::Interstitial);
}

void AdMediationStandIn::ShowAppOpenAd(AppOpenClosed onClosed) {
    log_.Record(ShowRequested{AdFormat::AppOpen});
    // An app-open ad has no completed flag to pass on, so the argument is dropped.
    ScheduleShowReport(AdFormat::AppOpen, [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
}

void AdMediationStandIn::ShowRewardedVideo(RewardedClosed onClosed) {
    log_.Record(ShowRequested{AdFormat::Rewarded});
    ScheduleShowReport(AdFormat::Rewarded, [onClosed = std::move(onClosed)](bool completed) {
        if (onClosed) onClosed(completed);
    });
}

void AdMediationStandIn::ScheduleShowReport(AdFormat format, std::function<void(bool)> report) {
    // An SDK that holds no ad after all drops the request without a word; the game has to
    // notice that itself.
    if (!Available(format)) return;
    Supply& supply = supplies_[Index(format)];
    // The held ad is used up before the script is looked at, so a show that is scripted as dropped
    // or failing to present still costs it.
    if (!supply.endless) supply.held = false;
    const ShowScript& script = showScripts_[Index(format)];
    if (script.result == ShowResult::Dropped) return;
    // Completed gives completed and full screen, Skipped only full screen, FailedToPresent
    // neither; the last therefore moves no focus and earns nothing, but still reports its close.
    const bool completed = script.result == ShowResult::Completed;
    const bool fullScreen = script.result != ShowResult::FailedToPresent;
    if (fullScreen) poster_.Post([this] { TellFocus(false); });
    if (const auto& revenue = showRevenues_[Index(format)]; fullScreen && revenue)
        FirePaidOnSdkThread(format, revenue->value, revenue->source);
    // The outcome and delay are fixed now, so a script set while the ad is showing affects only
    // later shows. Focus returns before the report, so the close handler already runs with it
    // back.
    poster_.PostAfter(script.closeAfterSeconds, [this, report = std::move(report), completed, fullScreen] {
        if (fullScreen) TellFocus(true);
        report(completed);
    });
}

void AdMediationStandIn::TellFocus(bool hasFocus) const {
    if (focusTarget_) focusTarget_(hasFocus);
}

void AdMediationStandIn::LoadRewardedVideo(const std::string& adUnitId) {
    Load(AdFormat::Rewarded, adUnitId);
}

void AdMediationStandIn::LoadInterstitial(const std::string& adUnitId) {
    Load(AdFormat::Interstitial, adUnitId);
}

void AdMediationStandIn::Load(AdFormat format, const std::string& adUnitId) {
    log_.Record(LoadRequested{format, adUnitId});
    // The request is logged before the throw, so refused loads show up in Calls too, and the
    // supply stays untouched.
    if (const auto& failure = loadFailures_[Index(format)]) throw AdLoadError(*failure);
    Supply& supply = supplies_[Index(format)];
    // At most one ad is held or on its way. After HoldOneAd with 2 seconds and none held, two
    // quick loads bring a single ad, 2 seconds after the first. Without a load time the request is
    // logged and brings nothing.
    if (!supply.loadSeconds || supply.endless || supply.held || supply.loading) return;
    supply.loading = true;
    poster_.PostAfter(*supply.loadSeconds, [this, format] {
        Supply& loaded = supplies_[Index(format)];
        // Scripted otherwise meanwhile: the new script says what the SDK holds.
        if (!loaded.loading) return;
        loaded.loading = false;
        loaded.held = true;
    });
}

AdMediationService::ListenerId AdMediationStandIn::AddClickListener(AdFormat format, ClickHandler handler) {
    // Ids count up from 1 and are not reused after removal, so an old id cannot hit a newer
    // listener.
    ListenerId id = nextListenerId_++;
    listeners_.push_back({id, AdNotification::Click, format, std::move(handler), {}});
    log_.Record(ListenerAdded{AdNotification::Click, format, id});
    return id;
}

AdMediationService::ListenerId AdMediationStandIn::AddPaidListener(AdFormat format, PaidHandler handler) {
    ListenerId id = nextListenerId_++;
    listeners_.push_back({id, AdNotification::Paid, format, {}, std::move(handler)});
    log_.Record(ListenerAdded{AdNotification::Paid, format, id});
    return id;
}

void AdMediationStandIn::RemoveListener(ListenerId id) {
    log_.Record(ListenerRemoved{id});
    // An unknown or already removed id is logged and otherwise ignored.
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void AdMediationStandIn::SetAvailable(AdFormat format, bool available) {
    // Starting from a fresh Supply also drops a held ad, the load time and any load under way,
    // whose timer then finds loading false.
    Supply supply;
    supply.endless = available;
    supplies_[Index(format)] = supply;
}

void AdMediationStandIn::HoldOneAd(AdFormat format, double loadSeconds, bool heldNow) {
    Supply supply;
    supply.held = heldNow;
    supply.loadSeconds = loadSeconds;
    supplies_[Index(format)] = supply;
}

// When the time comes this replaces the whole supply, including one set by HoldOneAd in the
// meantime.
void AdMediationStandIn::SetAvailableAfter(AdFormat format, double realSeconds, bool available) {
    poster_.PostAfter(realSeconds, [this, format, available] { SetAvailable(format, available); });
}

void AdMediationStandIn::SetShowScript(AdFormat format, ShowScript script) {
    showScripts_[Index(format)] = script;
}

void AdMediationStandIn::SetShowRevenue(AdFormat format, std::optional<PaidReport> revenue) {
    showRevenues_[Index(format)] = std::move(revenue);
}

void AdMediationStandIn::SetLoadFailure(AdFormat format, std::optional<std::string> errorText) {
    loadFailures_[Index(format)] = std::move(errorText);
}

void AdMediationStandIn::FireClick(AdFormat format) const {
    // Listeners are looked up when the post runs, so one added between the firing and the drain is
    // still called.
    poster_.Post([this, format] { DeliverClick(format); });
}

void AdMediationStandIn::FirePaid(AdFormat format, AdValue value, std::optional<AdSourceInfo> source) const {
    poster_.Post([this, format, value, source = std::move(source)] { DeliverPaid(format, value, source); });
}

void AdMediationStandIn::FireClickOnSdkThread(AdFormat format) const {
    // Only the posting happens on the new thread; the handlers still run on the main loop. Joining
    // at once means the post has been made by the time this returns.
    std::thread([this, format] { FireClick(format); }).join();
}

void AdMediationStandIn::FirePaidOnSdkThread(AdFormat format, AdValue value,
                                             std::optional<AdSourceInfo> source) const {
    // Capturing the parameters by reference relies on the join in the same statement, which keeps
    // them alive until the thread ends.
    std::thread([&] { FirePaid(format, value, std::move(source)); }).join();
}

std::vector<AdMediationService::ListenerId> AdMediationStandIn::ListenersFor(AdNotification notification,
                                                                             AdFormat format) const {
    // Ids are copied rather than pointers, since a handler that adds or removes a listener can
    // move the vector's elements.
    std::vector<ListenerId> ids;
    for (const auto& l : listeners_)
        if (l.notification == notification && l.format == format) ids.push_back(l.id);
    return ids;
}

const AdMediationStandIn::Listener* AdMediationStandIn::Find(ListenerId id) const {
    auto it =
        std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    // The pointer holds only until listeners_ next changes, so callers look the id up afresh each
    // turn.
    return it == listeners_.end() ? nullptr : &*it;
}

// Handlers may add or remove listeners while a notification is delivered: those present when it
// arrived are called unless removed before their turn.
void AdMediationStandIn::DeliverClick(AdFormat format) const {
    // With listeners 1, 2 and 3, if 1 removes 2 and adds 4, then 3 is called next; 2 is no longer
    // found and 4 was not in the id list.
    for (ListenerId id : ListenersFor(AdNotification::Click, format)) {
        const Listener* listener = Find(id);
        if (!listener || !listener->onClick) continue;
        // The handler is copied because it may remove its own listener, which would destroy the
        // function while it is running.
        auto handler = listener->onClick;
        handler();
    }
}

void AdMediationStandIn::DeliverPaid(AdFormat format, const AdValue& value,
                                     const std::optional<AdSourceInfo>& source) const {
    for (ListenerId id : ListenersFor(AdNotification::Paid, format)) {
        // Same scheme as DeliverClick: a fresh lookup each turn and a copied handler, here given
        // the value and its optional source.
        const Listener* listener = Find(id);
        if (!listener || !listener->onPaid) continue;
        auto handler = listener->onPaid;
        handler(value, source);
    }
}

}  // namespace services
