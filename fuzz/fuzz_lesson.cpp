// The lesson reader: any bytes are read or refused with a message, never a crash;
// a lesson read writes bytes that read back to the same lesson and write the same
// bytes again.
#include "FuzzSupport.h"
#include "core/Lesson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace sinuet;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const LessonRead read = readLesson(bytes);
    if (!read.lesson) {
        fuzz::check(!read.error.isEmpty());
        return 0;
    }
    const QByteArray written = writeLesson(*read.lesson);
    const LessonRead again = readLesson(written);
    fuzz::check(again.lesson.has_value());
    fuzz::check(again.lesson->module == read.lesson->module && again.lesson->controls == read.lesson->controls
                && again.lesson->probes == read.lesson->probes && again.lesson->time == read.lesson->time);
    fuzz::check(writeLesson(*again.lesson) == written);
    return 0;
}
