// The entry of the warning sound's player library (see kSoundPlayerLibrary).
#include "common/ui/media/player/MediaSound.h"

extern "C" Q_DECL_EXPORT qv::Sound* qv_new_media_sound() { return new qv::MediaSound; }
