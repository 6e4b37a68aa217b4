#pragma once

namespace Platform {

// The play state of a decoder. Seeking and stalling are not states of their own: they happen within
// Paused and Playing, and are asked for apart.
//
//   Closed --Open--> Opening --ready--> Paused <--Play/Pause--> Playing --end--> Finished
//   any open state --failure--> Failed;   any state --Close--> Closed
//   Finished --Seek--> Paused; Finished --Play--> Playing from the start
enum class VideoPlayState {
    Closed,  // no medium
    Opening, // the medium is being opened; play and seek requests wait for it
    Paused,  // ready, holding a picture
    Playing,
    Finished, // the end was reached; holds the last picture
    Failed,   // an error was reported; only Close or another Open leave it
};

// What the decoder is to show of a medium.
enum class DecoderRole {
    Picture,   // a video: a medium without a picture fails
    SoundOnly, // a separate sound track: the picture, if any, is not decoded
};

// How exactly a seek lands.
enum class SeekAccuracy {
    Exact,   // on the frame at the time asked for, decoding from the key frame before it
    KeyFrame // on the nearest key frame: quicker, and the clock runs on while it is under way
};

// Whether Rewind leaves the medium paused.
enum class RewindPause { Keep, Pause };

} // namespace Platform
