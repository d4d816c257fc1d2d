#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TServerState;

// A copy of lesson item id for user (its owner), as the client's copy and paste and the
// variants of a test work need it: the placed objects and the test data (text selections,
// question items) are copied with it; information objects of the knowledge base are shared,
// while a rich text made for the slide (nameless, shown only by placed objects) is the item's
// own and is copied to a new file, its links with it, so that editing the copy never changes
// the original. The copy and every part are the user's objects, never supplied content. It keeps
// the original's lesson and variant; nullopt when the item is gone.
std::optional<std::int32_t> CopyLessonItem(TServerState& state, std::int32_t id, std::int32_t user);

// A copy of lesson id (a victorine, a presentation) for user with everything it holds: its
// variants, its items (those of the variants and the master slide among them, each copied as
// CopyLessonItem copies it) and a victorine's themes with their questions. Everything is the
// user's; the copies belong to the copied lesson. nullopt when the lesson is gone.
std::optional<std::int32_t> CopyLesson(TServerState& state, std::int32_t id, std::int32_t user);

// The files folder path of a media file name as the client fetches it ("lessons\text1.rtf"
// lies in "Media\TE\lessons\text1.rtf"): the first two letters or digits of the name's last part.
std::string MediaServerPath(const std::string& mediaFile);
