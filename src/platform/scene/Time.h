#pragma once

namespace Platform {

// The frame's clocks. Scaled time follows TimeScale; unscaled time is the real time at the start of each
// frame; RealtimeSinceStartup reads the clock at the moment of the call. All in seconds. Main thread only.
class Time {
public:
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static double ScaledTime() { return _scaledTime; }
    static double UnscaledTime() { return _unscaledTime; }
    static double RealtimeSinceStartup();
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    static long FrameCount() { return _frameCount; }
    // Frames a second that the loop aims for; 0 lets it run as fast as drawing allows.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    friend class Scene;
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline double _scaledTime = 0;
    static inline double _unscaledTime = 0;
    static inline double _startSeconds = 0;
    static inline float _fixedDeltaTime = 0.02f;
    static inline float _timeScale = 1;
    static inline long _frameCount = 0;
    static inline int _targetFrameRate = 60;
};

} // namespace Platform
