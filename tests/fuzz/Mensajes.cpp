/*
 * Loads the input as the message table and looks up a few ids, checking no result.
 */
#include <QTemporaryFile>

#include "Entradas.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace fuzz {

int Mensajes(const std::uint8_t* datos, std::size_t tamano)
{
    static QTemporaryFile* fichero = [] {
        auto* f = new QTemporaryFile;
        f->open();
        return f;
    }();
    // The file outlives the call, so without this a shorter input would keep the tail of a longer
    // one.
    fichero->resize(0);
    fichero->seek(0);
    fichero->write(reinterpret_cast<const char*>(datos), static_cast<qint64>(tamano));
    // The file stays open, so buffered bytes must be pushed out before it is loaded by name.
    fichero->flush();
    LoadMessageTable(PathFromQ(fichero->fileName()));
    for (int id : {0, 1, 53, 400, 6604, 24900, -1})
        LoadStr(id);
    // The program's own table again for whatever runs next.
    ResetMessageTable();
    return 0;
}

} // namespace fuzz
