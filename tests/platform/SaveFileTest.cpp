// The atomic writer reports a failed write with the system's own reason and leaves the old
// file as it was.
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/Exception.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// A file-size limit stands for a full disk: the write comes up short with the system's error.
// Both a file larger than the device's buffer and one that fits in it (written only when the
// buffer is flushed) must fail.
TEST(SaveFileTest, ShortWriteNamesTheSystemsReasonAndKeepsTheOldFile)
{
    for (const std::size_t tamano : {std::size_t{100000}, std::size_t{6000}}) {
        SCOPED_TRACE(tamano);
        QTemporaryDir dir;
        const std::string fichero = FromQ(dir.filePath("proyecto.PCS"));
        SaveFile(fichero, std::vector<std::uint8_t>(100, 7));

        rlimit anterior{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
        const auto senal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = anterior;
        limite.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        std::string mensaje;
        try {
            SaveFile(fichero, std::vector<std::uint8_t>(tamano, 9));
        } catch (const Exception& e) {
            mensaje = e.Message();
        }
        setrlimit(RLIMIT_FSIZE, &anterior);
        std::signal(SIGXFSZ, senal);

        EXPECT_NE(mensaje.find(std::strerror(EFBIG)), std::string::npos) << mensaje;
        EXPECT_EQ(mensaje.find("Unknown error"), std::string::npos) << mensaje;
        QFile f(ToQ(fichero));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(100, 7));
    }
}

} // namespace
