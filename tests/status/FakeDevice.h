#pragma once

#include "platform/device/JavaBridge.h"
#include "platform/linux/device/JavaStandIn.h"

#include <optional>
#include <vector>

// A device behind the Java bridge whose audio manager, Wi-Fi and telephony the test sets and watches:
// installed for as long as it lives.
class FakeDevice : public Platform::IJavaBridge {
public:
    // An aggregate filled in member order, so {true, 2} is a registered cell at level 2.
    struct Cell {
        bool registered;
        int level;
    };

    // The device counts volume in whole steps from 0 to maxVolume; with these defaults a reader
    // sees 5 of 15.
    int maxVolume = 15;
    int volumeStep = 5;
    bool audioFails = false;     // every audio call throws
    // Read when the service is looked up, so clearing it does not disable a manager that a caller
    // already holds.
    bool hasAudioManager = true; // the context knows the audio service
    std::vector<int> writes;     // the steps written, in order
    std::vector<int> flags;
    // At the default, (-127 + 100) / 15 is -1 in integer division, which calculateSignalLevel
    // raises to 0.
    int rssi = -127;
    bool hasTelephony = true;
    // Unset means that getAllCellInfo returns a null object; an empty vector means a list whose
    // size is 0.
    std::optional<std::vector<Cell>> cells = std::vector<Cell>{};
    bool telephonyFails = false;
    // Counts failed queries too, so a test can tell whether the caller asked at all.
    int cellQueries = 0;

    FakeDevice() { Platform::JavaBridge::Install(this); }
    ~FakeDevice() override { Platform::JavaBridge::Install(nullptr); }

    // The constants must match the names that Service compares against, or the lookup there yields
    // a null object. A class not listed here throws, so newly used classes have to be added.
    Platform::JavaObject FindClass(std::string_view name) override {
        auto reference = std::make_shared<Platform::JavaStandIn>();
        if (name == "android.media.AudioManager")
            reference->Static("STREAM_MUSIC", 3);
        else if (name == "android.content.Context")
            reference->Static("AUDIO_SERVICE", std::string("audio"))
                .Static("WIFI_SERVICE", std::string("wifi"))
                .Static("TELEPHONY_SERVICE", std::string("phone"));
        else if (name == "android.net.wifi.WifiManager")
            reference->Method("calculateSignalLevel", [](const Arguments& a) -> Platform::JavaValue {
                // Argument 0 is the signal strength and argument 1 the number of levels. Strength
                // -60 gives 40 / 15 = 2, while -40 gives 4 and is then capped at the number of
                // levels minus one. The number of levels must be at least 1, since clamp needs its
                // lower bound not to exceed the upper.
                return std::clamp((Platform::JavaStandIn::Argument<int>(a, 0) + 100) / 15, 0,
                                  Platform::JavaStandIn::Argument<int>(a, 1) - 1);
            });
        else
            throw Platform::JavaException("no class");
        return Platform::JavaObject(reference);
    }

    Platform::JavaObject CurrentActivity() override {
        auto activity = std::make_shared<Platform::JavaStandIn>();
        // One lambda serves both the activity and the application context, so the two find the
        // same services.
        auto lookup = [this](const Arguments& a) -> Platform::JavaValue {
            return Service(Platform::JavaStandIn::Argument<std::string>(a, 0));
        };
        auto context = std::make_shared<Platform::JavaStandIn>();
        context->Method("getSystemService", lookup);
        activity->Method("getSystemService", lookup).Method("getApplicationContext", [context](const Arguments&) {
            return Platform::JavaValue(Platform::JavaObject(context));
        });
        return Platform::JavaObject(activity);
    }

private:
    using Arguments = std::vector<Platform::JavaValue>;

    // Called first in each audio method, so a failing write leaves volumeStep, writes and flags as
    // they were.
    void FailAudio() const {
        if (audioFails) throw Platform::JavaException("audio service died");
    }

    Platform::JavaObject Service(const std::string& name) {
        auto service = std::make_shared<Platform::JavaStandIn>();
        if (name == "audio" && hasAudioManager) {
            service
                ->Method("getStreamVolume",
                         [this](const Arguments&) -> Platform::JavaValue {
                             FailAudio();
                             return volumeStep;
                         })
                .Method("getStreamMaxVolume",
                        [this](const Arguments&) -> Platform::JavaValue {
                            FailAudio();
                            return maxVolume;
                        })
                .Method("setStreamVolume", [this](const Arguments& a) -> Platform::JavaValue {
                    FailAudio();
                    // Argument 0, the stream, is not looked at. The step is stored unclamped, so a
                    // caller's out-of-range value shows up in writes.
                    volumeStep = Platform::JavaStandIn::Argument<int>(a, 1);
                    writes.push_back(volumeStep);
                    flags.push_back(Platform::JavaStandIn::Argument<int>(a, 2));
                    return {};
                });
        } else if (name == "wifi") {
            service->Method("getConnectionInfo", [this](const Arguments&) -> Platform::JavaValue {
                auto info = std::make_shared<Platform::JavaStandIn>();
                info->Method("getRssi", [this](const Arguments&) -> Platform::JavaValue { return rssi; });
                return Platform::JavaObject(info);
            });
        } else if (name == "phone" && hasTelephony) {
            service->Method("getAllCellInfo", [this](const Arguments&) -> Platform::JavaValue {
                // Counted before the failure check, so that a throwing query is counted as well.
                ++cellQueries;
                if (telephonyFails) throw Platform::JavaException("telephony died");
                if (!cells) return Platform::JavaObject();
                auto list = std::make_shared<Platform::JavaStandIn>();
                // The list works on its own copy, so its size and elements stay consistent if the
                // test replaces cells while a caller still holds the list.
                const auto snapshot = *cells;
                list->Method("size",
                             [snapshot](const Arguments&) -> Platform::JavaValue {
                                 return static_cast<int>(snapshot.size());
                             })
                    .Method("get", [snapshot](const Arguments& a) -> Platform::JavaValue {
                        // A bad index throws std::out_of_range: at() checks the bound, and a
                        // negative int becomes a huge size_t.
                        const Cell cell =
                            snapshot.at(static_cast<std::size_t>(Platform::JavaStandIn::Argument<int>(a, 0)));
                        auto strength = std::make_shared<Platform::JavaStandIn>();
                        strength->Method("getLevel",
                                         [cell](const Arguments&) -> Platform::JavaValue { return cell.level; });
                        auto info = std::make_shared<Platform::JavaStandIn>();
                        info->Method("isRegistered",
                                     [cell](const Arguments&) -> Platform::JavaValue { return cell.registered; })
                            .Method("getCellSignalStrength", [strength](const Arguments&) -> Platform::JavaValue {
                                return Platform::JavaObject(strength);
                            });
                        return Platform::JavaObject(info);
                    });
                return Platform::JavaObject(list);
            });
        } else {
            return {};
        }
        return Platform::JavaObject(service);
    }
};
